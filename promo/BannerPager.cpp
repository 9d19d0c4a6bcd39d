#include "promo/BannerPager.h"

#include "engine/art/ArtLibrary.h"
#include "engine/events/MouseEvent.h"

namespace promo {

BannerPager::BannerPager(engine::Context& context) : engine::MovieClip(context, context.art().timeline("BannerPager")) {
  addFrameScript(1, [this] { stop(); });
  // The buttons stand on every frame as the same instances, so wiring them once is enough;
  // frame 1's script runs again on each return to it.
  auto wire = [this](const char* name, void (BannerPager::*handler)(engine::Event&)) {
    auto button = getChild<engine::Sprite>(name);
    if (!button) return;
    button->setButtonMode(true);
    own_ += button->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, handler);
  };
  wire("pre_btn", &BannerPager::prePage);
  wire("next_btn", &BannerPager::nextPage);
}

void BannerPager::prePage(engine::Event&) {
  if (currentFrame() > 1) gotoAndStop(currentFrame() - 1);
}

void BannerPager::nextPage(engine::Event&) {
  if (currentFrame() < totalFrames()) gotoAndStop(currentFrame() + 1);
}

}  // namespace promo
