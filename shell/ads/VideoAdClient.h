#pragma once
#include <memory>
#include <string>

#include "engine/Context.h"
#include "engine/events/EventDispatcher.h"
#include "shell/ads/AdSettings.h"

namespace shell {

class AdPanel;

// The video-advertising client, simulated: no network stands behind it. The settings decide
// whether the device supports it, whether a video is ready and whether a shown video plays to
// its end. A shown video is a short animated panel with a countdown; it reports its progress as
// VideoAdEvent status events ("AdStarted", then "AdFinished|true" or "AdFinished|false").
class VideoAdClient : public engine::EventDispatcher {
 public:
  // The level of the client's own status events.
  static constexpr const char* LEVEL = "VideoAdClient";

  // A client with the current engine's ad settings.
  explicit VideoAdClient(engine::Context& context);
  VideoAdClient(engine::Context& context, AdSettings settings);
  ~VideoAdClient() override;

  // Whether this device can show video adverts at all.
  bool isSupported() const;
  // Sets the client up for one zone; an unsupported client ignores it. Soon after, the client
  // reports "AdAvailabilityChange|true" when a video is ready.
  void configure(const std::string& version, const std::string& appId, const std::string& zoneId);
  // Whether a video can be shown now for the zone (never on an unsupported or unconfigured
  // client, nor while any advert is up).
  bool isAdAvailable(const std::string& zoneId) const;
  // Shows a video for the zone when one is available; otherwise does nothing.
  void showAd(const std::string& zoneId);
  // Whether a video is playing now.
  bool isShowing() const { return showing_; }
  // The settings the client was made with (its zone id among them).
  const AdSettings& settings() const { return settings_; }

 private:
  void tick();
  void finish(bool completed);
  void report(const std::string& code);

  AdSettings settings_;
  bool configured_ = false;
  std::string version_, appId_, zoneId_;
  bool showing_ = false;
  int secondsLeft_ = 0;
  engine::Context& ctx_;
  engine::Connection countdown_;     // the pending countdown step
  engine::Connection availability_;  // the pending availability report
  std::shared_ptr<AdPanel> panel_;
};

}  // namespace shell
