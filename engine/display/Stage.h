#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

class Sprite;

// The root of the display tree: a fixed-size canvas in stage coordinates, the target of key
// events, and the keeper of the pointer's state (what is pressed, hovered and dragged).
class Stage : public DisplayObjectContainer {
 public:
  Stage(double width, double height, double frameRate);
  bool isStage() const override { return true; }

  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps) { frameRate_ = fps; }
  // The stage's background colour (0xRRGGBB).
  uint32_t color() const { return color_; }
  void setColor(uint32_t c) { color_ = c; }

  // Pointer input in stage coordinates, from a mouse or a finger alike.
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void pointerMove(double x, double y);
  Point pointer() const { return pointer_; }
  bool isPointerDown() const { return pointerDown_; }
  // Key input with the stage's key codes (engine/events/MouseEvent.h); the events go to the stage.
  void keyDown(unsigned code);
  void keyUp(unsigned code);

  // The object a press at this stage point goes to (the deepest one that takes pointer
  // events), or the stage itself when nothing is there.
  DisplayObject* hitTarget(double x, double y);
  // The object in branch (an object on this stage) that a press at this point would go to if
  // nothing above branch took it first; null when branch would not take it, or when one of its
  // ancestors keeps presses from its children. Tests branch alone, not the whole stage.
  DisplayObject* takerWithin(DisplayObject& branch, double x, double y);
  // Whether the pointer over the current target should show a hand.
  bool wantsHandCursor() const;

  // Dragging, driven by Sprite::startDrag.
  void beginDrag(Sprite* sprite, bool lockCenter, std::optional<Rectangle> bounds);
  void endDrag(Sprite* sprite);
  Sprite* dragged() const;

  // Whether the system pointer is shown over the stage (showPointer / hidePointer below);
  // a game that draws its own pointer hides it.
  bool isPointerVisible() const { return pointerVisible_; }
  void showPointer() { pointerVisible_ = true; }
  void hidePointer() { pointerVisible_ = false; }

  // How far (degrees clockwise: 0, 90, 180 or 270) a window should turn its view of the stage,
  // so that content lying turned on the stage stands upright for the viewer. Only a hint: the
  // stage's own coordinates never change, and windows that cannot turn ignore it.
  int viewTurn() const { return viewTurn_; }
  void setViewTurn(int degrees) { viewTurn_ = ((degrees % 360) + 360) % 360; }

  // Tells the stage that tree will soon stand under parent (a screen to be shown at the end of
  // a fade): the engine rasterizes its pictures ahead, on its raster thread while the frames
  // before go on, so that the frame that first shows it does not make them all. Only what tree
  // holds now is looked at, at the scale parent stands at now.
  void showSoon(std::shared_ptr<const DisplayObject> tree, std::weak_ptr<const DisplayObject> parent) {
    shownSoon_.emplace_back(std::move(tree), std::move(parent));
  }
  using ShownSoon = std::vector<std::pair<std::shared_ptr<const DisplayObject>, std::weak_ptr<const DisplayObject>>>;
  ShownSoon takeShownSoon() { return std::exchange(shownSoon_, {}); }

  // While a modal object stands on the stage, it alone takes input: pointer events reach only
  // it and what lies inside it, and keys reach nobody. An advertisement over the game uses it.
  void setModal(const std::shared_ptr<DisplayObject>& modal) { modal_ = modal; }
  void clearModal() { modal_.reset(); }
  DisplayObject* modal() const;

 private:
  void updateDrag();
  void updateOver(DisplayObject* target);
  void sendPointer(DisplayObject* target, const char* type, bool bubbles);
  bool letsThrough(double x, double y);

  double width_, height_, frameRate_;
  uint32_t color_ = 0xFFFFFF;
  int viewTurn_ = 0;
  ShownSoon shownSoon_;
  bool pointerVisible_ = true;
  Point pointer_;
  bool pointerDown_ = false;
  std::weak_ptr<DisplayObject> pressed_;
  std::weak_ptr<DisplayObject> over_;
  std::weak_ptr<Sprite> dragged_;
  bool dragLockCenter_ = false;
  Point dragOffset_;
  std::optional<Rectangle> dragBounds_;
  std::weak_ptr<DisplayObject> modal_;
};

}  // namespace engine
