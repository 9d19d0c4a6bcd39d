/*
 * Reads the ads.* keys of the configuration into an AdSettings value, one key per field, with no
 * checks on the id texts.
 */
#include "shell/ads/AdSettings.h"

#include "engine/device/Config.h"

namespace shell {

AdSettings AdSettings::fromConfig(const engine::Config& config) {
  AdSettings s;
  s.enabled = config.getBool("ads.enabled");
  // Only the exact text "none" turns drawing off; any other value, an empty one too, gives
  // Overlay.
  s.display = config.getString("ads.display") == "none" ? AdDisplay::None : AdDisplay::Overlay;
  s.videoSupported = config.getBool("ads.video.supported");
  s.videoAvailable = config.getBool("ads.video.available");
  s.videoCompletes = config.getBool("ads.video.completes");
  s.videoAppId = config.getString("ads.video.app_id");
  s.videoZoneId = config.getString("ads.video.zone_id");
  s.fullscreenAppId = config.getString("ads.fullscreen.app_id");
  return s;
}

}  // namespace shell
