#include "shell/ads/AdSettings.h"

#include "engine/device/Config.h"

namespace shell {

AdSettings AdSettings::fromConfig(const engine::Config& config) {
  AdSettings s;
  s.enabled = config.getBool("ads.enabled", true);
  // Anything but "none" draws: a misspelt value should not hide adverts silently in the app.
  s.display = config.getString("ads.display") == "none" ? AdDisplay::None : AdDisplay::Overlay;
  s.videoSupported = config.getBool("ads.video.supported", true);
  s.videoAvailable = config.getBool("ads.video.available", true);
  s.videoCompletes = config.getBool("ads.video.completes", true);
  s.videoAppId = config.getString("ads.video.app_id", kPlaceholderVideoAppId);
  s.videoZoneId = config.getString("ads.video.zone_id", kPlaceholderVideoZoneId);
  s.fullscreenAppId = config.getString("ads.fullscreen.app_id", kPlaceholderFullscreenAppId);
  return s;
}


void resolveAdDisplay(engine::Config& config, bool headless) {
  if (!config.getString("ads.display").empty()) return;
  config.set("ads.display", headless ? "none" : "overlay");
}

}  // namespace shell
