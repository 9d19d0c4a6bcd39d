#pragma once
#include <string>

namespace engine {
class Config;
}

namespace shell {

// Where adverts appear: drawn above the app, or only counted (headless runs).
enum class AdDisplay { Overlay, None };

// The advertising settings (config keys ads.*), read afresh at each start-up; their defaults
// are the settings table's.
struct AdSettings {
  bool enabled = false;                 // ads.enabled: false switches the whole layer off
  AdDisplay display = AdDisplay::None;  // ads.display
  bool videoSupported = false;          // ads.video.supported
  bool videoAvailable = false;          // ads.video.available
  bool videoCompletes = false;          // ads.video.completes
  std::string videoAppId;               // ads.video.app_id: three letters + 18 hex digits
  std::string videoZoneId;              // ads.video.zone_id: two letters + 18 hex digits
  std::string fullscreenAppId;          // ads.fullscreen.app_id: 24 hex digits

  // The settings in config.
  static AdSettings fromConfig(const engine::Config& config);
};

// The interval between two adverts: 2500 × 60 ms, two and a half minutes.
inline constexpr double kAdIntervalMs = 2500.0 * 60.0;
// The version text the video client is configured with.
inline constexpr const char* kVideoAdVersion = "3.0";
// How long a simulated video plays before it reports its end.
inline constexpr double kVideoAdMs = 5000;
// How long after its creation the full-screen client reports that it is ready.
inline constexpr double kFullscreenConnectMs = 500;

}  // namespace shell
