#pragma once
#include <string>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/events/EventDispatcher.h"

namespace promo {

// The rate prompt (the shell's child `feedback`): a rate button `feedbackButton` that opens the
// menu `feedbackMenu`, whose `yes` opens the app's review page in the device's store and whose
// `no` just closes it. Built on the art's timeline of the same name.
class feedbackcopy_38 : public engine::MovieClip {
 public:
  // Start of the Android store page address.
  static constexpr const char* PLAY_STORE_BASE_URI = "market://details?id=air.";
  // End of the Android store page address.
  static constexpr const char* PLAY_REVIEW = "&reviewId=0";
  // The app's id in the Android store less its "air." prefix.
  static constexpr const char* PLAY_APP_ID = "android.Velmora";
  // The iOS review page's path and query, between the store's host and the numeric id.
  static constexpr const char* APP_STORE_REVIEW_PATH =
      "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=air.";

  // Reads the iOS store's id and host from the current engine's config (store.ios.*).
  explicit feedbackcopy_38(engine::Context& context);

  std::string APPLE_APP_ID;        // store.ios.id: the numeric iOS store id
  std::string APP_STORE_BASE_URI;  // "itms-apps://" + store.ios.host + the review path

  // Press on feedbackButton: shows the menu.
  void openMenu(engine::Event& e);
  // Press on yes: opens the review page, then hides the menu.
  void yesHandler(engine::Event& e);
  // Press on no: hides the menu.
  void noHandler(engine::Event& e);
  // Opens the store page of this device's store.
  void openRatePage();
  // The address openRatePage opens.
  std::string ratePageAddress() const;
  // Whether the device maker's name contains "Android".
  bool isAndroid() const;
  // Whether the device reports itself as a desktop (device.maker "desktop").
  bool isDesktop() const;

 private:
  void frame1();
  void setMenuVisible(bool v);
  engine::Context& ctx_;
  engine::ConnectionSet own_;
};

}  // namespace promo
