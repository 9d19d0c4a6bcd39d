#include "promo/Symbol109_37.h"

#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/events/MouseEvent.h"

namespace promo {

Symbol109_37::Symbol109_37() : engine::MovieClip(engine::Engine::current().art().timeline("Symbol109_37")) {
  addFrameScript(1, [this] { frame1(); });
}

std::string Symbol109_37::pageAddress() {
  return engine::Engine::current().config().getString("social.page");
}

void Symbol109_37::frame1() {
  if (wired_) return;
  wired_ = true;
  setButtonMode(true);
  addEventListener(engine::MouseEvent::MOUSE_DOWN,
                   [](engine::Event&) { engine::Engine::current().device().openURL(pageAddress()); });
}

}  // namespace promo
