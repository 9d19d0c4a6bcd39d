#pragma once
#include "engine/Context.h"
#include "engine/display/MovieClip.h"

namespace promo {

// A strip of banners, one per frame, with `pre_btn` and `next_btn`. It stands at frame 1;
// pre steps one banner back, next one on, and neither does anything at its end.
class BannerPager : public engine::MovieClip {
 public:
  explicit BannerPager(engine::Context& context);

  // Press on pre_btn: the banner before, if any.
  void prePage(engine::Event& e);
  // Press on next_btn: the banner after, if any.
  void nextPage(engine::Event& e);

 private:
  engine::ConnectionSet own_;
};

}  // namespace promo
