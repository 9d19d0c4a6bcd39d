#include <string>

#include "engine/events/MouseEvent.h"
#include "engine/time/Timer.h"
#include "shell/PhoneShell.h"
#include "shell/ads/AdSettings.h"
#include "shell/ads/FullscreenAdClient.h"
#include "shell/ads/VideoAdClient.h"
#include "shell/ads/VideoAdEvent.h"

namespace shell {

namespace {
void showFullscreenAd(const std::shared_ptr<FullscreenAdClient>& client) {
  if (!client) return;
  client->show();
  client->create();
}
}  // namespace

void PhoneShell::setupAdvertising() {
  // The start-up sequence runs again after the finale: the earlier run's timer and clients are
  // let go first, so that one timer ticks at any time and the one that pauses in the
  // background is the only one there is.
  if (_timer) _timer->stop();
  ads_.clear();
  _timer.reset();
  videoAdClient.reset();
  fullscreenAdClient.reset();

  AdSettings settings = AdSettings::fromConfig(ctx_.settings());
  if (!settings.enabled) return;

  _timer = ctx_.timer(kAdIntervalMs, 0);
  videoAdClient = std::make_shared<VideoAdClient>(ctx_, settings);
  if (videoAdClient->isSupported()) {
    ads_ += videoAdClient->addEventListener(VideoAdEvent::STATUS, this, &PhoneShell::handleVideoAdEvent);
    videoAdClient->configure(kVideoAdVersion, settings.videoAppId, settings.videoZoneId);
  }
  fullscreenAdClient = FullscreenAdClient::create(ctx_, settings.fullscreenAppId, settings);
  ads_ += fullscreenAdClient->addEventListener(FullscreenAdClient::READY, this, &PhoneShell::onAdsEvent);
  ads_ += _timer->addEventListener(engine::TimerEvent::TIMER, this, &PhoneShell::timerHandler);
  _timer->start();
}

void PhoneShell::timerHandler(engine::Event&) {
  if (videoAdClient) {
    const std::string& zone = videoAdClient->settings().videoZoneId;
    if (videoAdClient->isAdAvailable(zone)) {
      videoAdClient->showAd(zone);
      return;
    }
  }
  showFullscreenAd(fullscreenAdClient);
}

void PhoneShell::handleVideoAdEvent(engine::Event& e) {
  auto* status = dynamic_cast<VideoAdEvent*>(&e);
  if (!status || status->level() != VideoAdClient::LEVEL) return;
  const std::string& code = status->code();
  if (code.find("AdFinished") == std::string::npos) return;  // "AdStarted", "AdAvailabilityChange": nothing
  // "AdFinished|true": the video played to its end; anything else is made up for.
  size_t bar = code.find('|');
  std::string played = bar == std::string::npos ? "" : code.substr(bar + 1);
  if (size_t next = played.find('|'); next != std::string::npos) played.resize(next);
  if (played == "true") return;
  showFullscreenAd(fullscreenAdClient);
}

void PhoneShell::onAdsEvent(engine::Event&) { showFullscreenAd(fullscreenAdClient); }

}  // namespace shell
