#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ColorTransform.h"
#include "engine/core/Geometry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/raster/BlendMode.h"
#include "engine/raster/Filters.h"

namespace engine {

class Broadcaster;
class Context;
class DisplayObjectContainer;
class MovieClip;
class Stage;
class RenderContext;

// Anything that can stand in the display tree. Held by shared_ptr; a container owns its
// children and a child knows its container by a plain pointer that the container clears.
class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Position, turn (degrees, kept in -180..180) and scale in the parent's coordinates.
  double x() const { return x_; }
  double y() const { return y_; }
  double rotation() const { return rotation_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setX(double v);
  void setY(double v);
  void setRotation(double degrees);
  void setScaleX(double v);
  void setScaleY(double v);
  // Size of the bounds in the parent's coordinates; setting it changes the scale.
  double width() const;
  double height() const;
  void setWidth(double v);
  void setHeight(double v);

  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct);
  // Filters are read and written as a whole list of values: a list read and changed does not
  // change the object until it is set again.
  std::vector<Filter> filters() const { return filters_; }
  void setFilters(std::vector<Filter> filters);
  // The filter list without a copy, for the renderer.
  const std::vector<Filter>& appliedFilters() const { return filters_; }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode m);
  // An object whose drawn pixels clip this one. The mask itself is not drawn.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> mask);
  bool isMask() const { return maskedCount_ > 0; }
  // Keeps a rendered copy of this object (and its children) while nothing inside changes.
  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool v);

  // Whether the pointer can pick this object as an event target.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }

  // The local transform (scale, then turn, then move) and its inverse decomposition.
  Matrix matrix() const;
  void setMatrix(const Matrix& m);
  // Transform from this object's coordinates to the stage's (or to the root's when off stage).
  Matrix concatenatedMatrix() const;

  DisplayObjectContainer* parent() const { return parent_; }
  // The stage when this object is on it, else null.
  Stage* stage() const;
  // The topmost ancestor (the stage when on stage).
  DisplayObject* root();
  bool isOnStage() const { return stage() != nullptr; }

  // Bounds of this object and its children in targetSpace's coordinates (null: own space);
  // getRect leaves out strokes.
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  Rectangle getRect(const DisplayObject* targetSpace) const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Whether the stage bounds of the two objects overlap.
  bool hitTestObject(const DisplayObject& other) const;
  // Whether the stage point lies in this object's bounds, or with shapeFlag on its drawn
  // pixels (pixel-exact; alpha of fills does not matter, hidden objects do not count).
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

  // --- for the engine and subclasses ---
  // Bounds of what this object itself draws (children excluded), in its own coordinates.
  virtual Rectangle contentBounds(bool withStrokes) const { return {}; }
  // The box of every pixel this object's own content may touch, which can reach past
  // contentBounds (a picture's SVG filters): what a redraw of it must cover.
  virtual Rectangle drawnBounds() const { return contentBounds(true); }
  // The device box of those pixels shown through toDevice: drawnBounds taken through it, or
  // less where the object knows the shape of its ink (a round picture turning).
  virtual Rectangle drawnBoundsThrough(const Matrix& toDevice) const {
    Rectangle own = drawnBounds();
    return own.isEmpty() ? own : toDevice.transformRect(own);
  }
  // Draws this object's own content (children excluded) into the context.
  virtual void drawContent(RenderContext& ctx) const {}
  // Whether a pointer over this object can make it the target on its own (containers and text
  // fields can; plain shapes and pictures hand the press to their container).
  virtual bool isInteractive() const { return false; }
  // This object as a container of children, or null: a dynamic_cast's answer at a call's cost,
  // for the walks over the whole tree every frame.
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
  // The same for a clip with a timeline, and for the stage.
  virtual MovieClip* asMovieClip() { return nullptr; }
  virtual bool isStage() const { return false; }
  // Bumped whenever what this object draws (with its children) changes; caches compare it.
  uint64_t contentVersion() const { return contentVersion_; }
  // Bumped whenever what this object itself draws changes (its children excluded).
  uint64_t ownVersion() const { return ownVersion_; }
  // Marks this object's drawing as changed, and so every ancestor's.
  void invalidate();

  EventDispatcher* dispatchParent() const override;
  std::string describe() const override { return EventDispatcher::describe() + " \"" + name_ + "\""; }
  Point stageToLocal(Point stagePoint) const override { return globalToLocal(stagePoint); }

  // The engine this object belongs to: given when it was made by class lookup, else taken from
  // the first container it was added to; null while it belongs to none (or its engine is gone).
  // Frame listeners of an object that belongs to no engine yet start hearing frames when it
  // comes to belong to one.
  Context* context() const { return context_.lock().get(); }
  // Whether the object belongs to a running engine (cheaper than context() on per-frame paths).
  bool belongsToEngine() const { return !context_.expired(); }
  // Makes this object, and each of its descendants that belongs to none, belong to context. An
  // object keeps the first context it is given.
  void adoptContext(Context* context);

  // Display objects alive in this process (a leak check for tests).
  static size_t liveObjects();
  // While on, the objects made from then on are also kept track of one by one, so that they can
  // be counted by kind (a leak hunt's tool: off unless asked, it costs a set insert per object).
  static void trackLiveObjects(bool on);
  // The tracked objects alive, counted by kind: the class and the instance name, as
  // `engine::MovieClip "body"`.
  static std::map<std::string, size_t> liveObjectsByKind();

  // The owning pointer to this object (null while it is being constructed).
  std::shared_ptr<DisplayObject> self() { return std::static_pointer_cast<DisplayObject>(weak_from_this().lock()); }

 protected:
  void listenersChanged(const std::string& type, bool hasListeners) override;
  // Called once, when the object first belongs to a context.
  virtual void contextAdopted() {}
  // Marks a change among the children (added, removed, reordered): the subtree's drawing
  // changed, this object's own did not.
  void childrenChanged();

 private:
  friend class DisplayObjectContainer;
  void invalidateParent();
  void followFrames(const std::string& type, bool listening);

  std::string name_;
  double x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
  double alpha_ = 1;
  bool visible_ = true;
  ColorTransform colorTransform_;
  std::vector<Filter> filters_;
  BlendMode blendMode_ = BlendMode::Normal;
  std::shared_ptr<DisplayObject> mask_;
  int maskedCount_ = 0;
  bool cacheAsBitmap_ = false;
  bool mouseEnabled_ = true;
  DisplayObjectContainer* parent_ = nullptr;
  uint64_t contentVersion_ = 1;
  uint64_t ownVersion_ = 1;
  std::weak_ptr<Context> context_;
  std::weak_ptr<Broadcaster> enterFrameVia_, exitFrameVia_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace engine
