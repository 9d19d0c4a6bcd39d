/*
 * Runs a small menu whose yes button sends the device to a review page. The constructor reads the
 * iOS parts of the address once, frame 1's script hides the menu and wires the buttons, and
 * ratePageAddress picks the address by the device's maker at each press.
 */
#include "promo/feedbackcopy_38.h"

#include "engine/art/ArtLibrary.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/events/MouseEvent.h"

namespace promo {

feedbackcopy_38::feedbackcopy_38(engine::Context& context)
    : engine::MovieClip(context, context.art().timeline("feedbackcopy_38")), ctx_(context) {
  const engine::Config& config = ctx_.settings();
  APPLE_APP_ID = config.getString("store.ios.id");
  // The numeric id is left off here; ratePageAddress appends it.
  APP_STORE_BASE_URI = std::string("itms-apps://") + config.getString("store.ios.host") + APP_STORE_REVIEW_PATH;
  addFrameScript(1, [this] { frame1(); });
}

void feedbackcopy_38::frame1() {
  setMenuVisible(false);
  auto wire = [this](const engine::DisplayObjectPtr& obj, void (feedbackcopy_38::*handler)(engine::Event&)) {
    // A child that is missing or is not a Sprite is skipped, so art without one of the buttons
    // still works.
    auto target = std::dynamic_pointer_cast<engine::Sprite>(obj);
    if (!target) return;
    target->setButtonMode(true);
    own_ += target->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, handler);
  };
  wire(getChildByName("feedbackButton"), &feedbackcopy_38::openMenu);
  // The yes and no buttons are children of the menu, not of this clip, so they are looked up
  // through it.
  if (auto menu = getChild<engine::DisplayObjectContainer>("feedbackMenu")) {
    wire(menu->getChildByName("yes"), &feedbackcopy_38::yesHandler);
    wire(menu->getChildByName("no"), &feedbackcopy_38::noHandler);
  }
}

void feedbackcopy_38::setMenuVisible(bool v) {
  if (auto menu = getChildByName("feedbackMenu")) menu->setVisible(v);
}

void feedbackcopy_38::openMenu(engine::Event&) { setMenuVisible(true); }

void feedbackcopy_38::yesHandler(engine::Event&) {
  // With the gate in force this only asks the question; the menu closes at once, whatever the
  // answer turns out to be.
  openRatePage();
  setMenuVisible(false);
}

void feedbackcopy_38::noHandler(engine::Event&) { setMenuVisible(false); }

std::string feedbackcopy_38::ratePageAddress() const {
  // The iOS address is the default for a maker that is neither Android nor desktop; a later match
  // replaces it.
  std::string address = APP_STORE_BASE_URI + APPLE_APP_ID;
  if (isAndroid()) address = std::string(PLAY_STORE_BASE_URI) + PLAY_APP_ID + PLAY_REVIEW;
  // No store app on a desktop: its browser opens the configured review page.
  if (isDesktop()) address = ctx_.settings().getString("store.desktop.page");
  return address;
}

void feedbackcopy_38::openRatePage() { ctx_.device().openURL(ratePageAddress()); }

// This needs the exact name, while isAndroid accepts "Android" anywhere in it, with that capital
// A.
bool feedbackcopy_38::isDesktop() const { return ctx_.device().maker() == "desktop"; }

bool feedbackcopy_38::isAndroid() const { return ctx_.device().maker().find("Android") != std::string::npos; }

}  // namespace promo
