#pragma once
#include <string>

#include "engine/display/DisplayObject.h"

namespace engine {

// A still picture from the art's SVG files: a whole file or one element of it. The picture's
// SVG point `registration` stands at the object's origin. It is rasterized at the size it is
// shown and the raster is reused, so showing it costs a blit. A press on it goes to its
// container.
class Picture : public DisplayObject {
 public:
  Picture(std::string file, std::string elementId = {}, Point registration = {});

  const std::string& file() const { return file_; }
  const std::string& elementId() const { return elementId_; }

  Rectangle contentBounds(bool withStrokes) const override;
  // A picture's raster reaches 10 % beyond the ink box in files with SVG filters.
  Rectangle drawnBounds() const override;
  void drawContent(RenderContext& ctx) const override;

 private:
  std::string file_, elementId_;
  Point registration_;
  mutable bool haveBounds_ = false;
  mutable Rectangle bounds_;
};

}  // namespace engine
