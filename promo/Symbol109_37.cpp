/*
 * Makes the clip a button from its first frame's script. A press reads the address from the
 * settings at that moment and passes it to the device, where the routing set by routeLinks decides
 * whether it opens.
 */
#include "promo/Symbol109_37.h"

#include "engine/art/ArtLibrary.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/events/MouseEvent.h"

namespace promo {

Symbol109_37::Symbol109_37(engine::Context& context)
    : engine::MovieClip(context, context.art().timeline("Symbol109_37")), ctx_(context) {
  addFrameScript(1, [this] { frame1(); });
}

std::string Symbol109_37::pageAddress() const { return ctx_.settings().getString("social.page"); }

void Symbol109_37::frame1() {
  setButtonMode(true);
  own_ += addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &Symbol109_37::openPage);
}

void Symbol109_37::openPage(engine::Event&) { ctx_.device().openURL(pageAddress()); }

}  // namespace promo
