#pragma once
#include "engine/display/DisplayObject.h"
#include "engine/display/Graphics.h"

namespace engine {

// A vector drawing with no children. A press on it goes to its container.
class Shape : public DisplayObject {
 public:
  Shape() : graphics_(this) {}
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  Rectangle contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }
  void drawContent(RenderContext& ctx) const override;

 private:
  Graphics graphics_;
};

}  // namespace engine
