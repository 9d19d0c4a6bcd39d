/*
 * Ties a still picture to the page it opens: its frame script stops the clips and adds the press
 * listener, and a press reads the address from the settings and passes it to the device, by way of
 * addStat for family 1.
 */
#include "promo/Banner.h"

#include "engine/art/ArtLibrary.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/events/MouseEvent.h"

namespace promo {

Banner::Banner(engine::Context& context, std::string className, int family, std::string tag)
    : engine::MovieClip(context, context.art().timeline(className)),
      className_(std::move(className)),
      family_(family),
      tag_(std::move(tag)),
      ctx_(context) {
  addFrameScript(1, [this] { frame1(); });
}

void Banner::frame1() {
  stopAll(*this);
  setButtonMode(true);
  own_ += addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &Banner::iconLogoClickFunc);
}

std::string Banner::address() const { return ctx_.settings().getString("promo.banner." + className_); }

void Banner::iconLogoClickFunc(engine::Event&) {
  if (family_ == 1)
    addStat(address(), tag_);
  else
    ctx_.device().openURL(address());
}

void Banner::addStat(const std::string& address, const std::string&) { ctx_.device().openURL(address); }

// A container that is not a MovieClip has no timeline to stop, but its children are still visited.
void stopAll(engine::DisplayObjectContainer& clip) {
  if (auto* mc = dynamic_cast<engine::MovieClip*>(&clip)) mc->stop();
  for (const auto& child : clip.children())
    if (auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(child)) stopAll(*c);
}

}  // namespace promo
