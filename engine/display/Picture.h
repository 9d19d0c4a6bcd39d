#pragma once
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"

namespace engine {

class InkHull;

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
  // A picture's raster reaches 10 % beyond the ink box in files with SVG filters (a whole
  // page is cut to the page).
  Rectangle drawnBounds() const override;
  // Turned by other than quarters, no more than its ink turned, once a raster shows where that is.
  Rectangle drawnBoundsThrough(const Matrix& toDevice) const override;
  void drawContent(RenderContext& ctx) const override;

 private:
  std::string file_, elementId_;
  Point registration_;
  mutable bool haveBounds_ = false;
  mutable Rectangle bounds_;
  mutable bool filtered_ = false;
  mutable std::shared_ptr<const InkHull> hull_;
};

}  // namespace engine
