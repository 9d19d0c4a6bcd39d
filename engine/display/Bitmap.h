/*
 * Puts shared pixel data on display, taking its bounds from the data's width and height.
 */
#pragma once
#include <memory>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"

namespace engine {

// Shows a BitmapData. A press on it goes to its container.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = true)
      : data_(std::move(data)), smoothing_(smoothing) {}

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> d) {
    data_ = std::move(d);
    invalidate();
  }

  // Without data the bounds are a default Rectangle, matching drawContent(), which then paints
  // nothing.
  Rectangle contentBounds(bool) const override {
    return data_ ? Rectangle{0, 0, double(data_->width()), double(data_->height())} : Rectangle{};
  }
  void drawContent(RenderContext& ctx) const override;

 private:
  std::shared_ptr<BitmapData> data_;
  // When false, drawContent() skips the bilinear path and samples the nearest pixel.
  bool smoothing_;
};

}  // namespace engine
