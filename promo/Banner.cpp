#include "promo/Banner.h"

#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/events/MouseEvent.h"

namespace promo {

Banner::Banner(std::string className, int family, std::string tag)
    : engine::MovieClip(engine::Engine::current().art().timeline(className)),
      className_(std::move(className)),
      family_(family),
      tag_(std::move(tag)) {
  addFrameScript(1, [this] { frame1(); });
}

void Banner::frame1() {
  stopAll(*this);
  if (wired_) return;
  wired_ = true;
  setButtonMode(true);
  addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event& e) { iconLogoClickFunc(e); });
}

std::string Banner::address() const {
  return engine::Engine::current().config().getString("promo.banner." + className_);
}

void Banner::iconLogoClickFunc(engine::Event&) {
  if (family_ == 1)
    addStat(address(), tag_);
  else
    engine::Engine::current().device().openURL(address());
}

void Banner::addStat(const std::string& address, const std::string&) {
  engine::Engine::current().device().openURL(address);
}

void stopAll(engine::DisplayObjectContainer& clip) {
  if (auto* mc = dynamic_cast<engine::MovieClip*>(&clip)) mc->stop();
  for (const auto& child : clip.children())
    if (auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(child)) stopAll(*c);
}

}  // namespace promo
