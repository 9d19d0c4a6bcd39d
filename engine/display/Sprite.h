#pragma once
#include <optional>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Graphics.h"

namespace engine {

// A container with a vector drawing of its own beneath its children; it can be dragged.
class Sprite : public DisplayObjectContainer {
 public:
  Sprite() : graphics_(this) {}
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  // Marks the sprite as a button: the pointer shows a hand over it (with useHandCursor).
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }

  // Makes the sprite follow the pointer until stopDrag: with lockCenter its origin sits under
  // the pointer, otherwise it keeps the offset it had; bounds (in the parent's coordinates)
  // limit where its origin may go. Only one object is dragged at a time.
  void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
  void stopDrag();

  Rectangle contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }
  void drawContent(RenderContext& ctx) const override;

 private:
  Graphics graphics_;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
