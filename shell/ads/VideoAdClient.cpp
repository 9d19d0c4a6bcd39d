#include "shell/ads/VideoAdClient.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/display/TextField.h"
#include "shell/ads/AdCounts.h"
#include "shell/ads/AdPanel.h"
#include "shell/ads/VideoAdEvent.h"

namespace shell {

namespace {
// How long after configure() the client says that a video is ready.
constexpr double kAvailabilityReportMs = 1000;
}  // namespace

VideoAdClient::VideoAdClient() : VideoAdClient(AdSettings::current()) {}

VideoAdClient::VideoAdClient(AdSettings settings) : settings_(std::move(settings)) {}

VideoAdClient::~VideoAdClient() {
  engine::clearTimeout(countdown_);
  engine::clearTimeout(availability_);
  if (panel_) panel_->close();
}

bool VideoAdClient::isSupported() const { return settings_.videoSupported; }

void VideoAdClient::configure(const std::string& version, const std::string& appId, const std::string& zoneId) {
  if (!isSupported()) return;
  configured_ = true;
  version_ = version;
  appId_ = appId;
  zoneId_ = zoneId;
  if (!settings_.videoAvailable) return;
  engine::clearTimeout(availability_);
  std::weak_ptr<VideoAdClient> weak = shared<VideoAdClient>();
  availability_ = engine::setTimeout([weak] {
    if (auto c = weak.lock()) {
      c->availability_ = 0;
      c->report("AdAvailabilityChange|true");
    }
  }, kAvailabilityReportMs);
}

bool VideoAdClient::isAdAvailable(const std::string& zoneId) const {
  return isSupported() && configured_ && settings_.videoAvailable && zoneId == zoneId_ && !showing_ &&
         !AdPanel::current();
}

void VideoAdClient::showAd(const std::string& zoneId) {
  if (!isAdAvailable(zoneId)) return;
  showing_ = true;
  adCounts().video++;
  secondsLeft_ = static_cast<int>(std::ceil(kVideoAdMs / 1000));
  if (settings_.display == AdDisplay::Overlay) {
    std::weak_ptr<VideoAdClient> weak = shared<VideoAdClient>();
    // Closed by its button, the video has not played to its end.
    panel_ = AdPanel::open(AdPanel::VIDEO_SYMBOL, 1, [weak] {
      if (auto c = weak.lock(); c && c->showing_) c->finish(false);
    });
    if (panel_) panel_->content()->gotoAndPlay(1);
  }
  report("AdStarted");
  tick();
}

// One step of the countdown: show the seconds left, then wait a second or end.
void VideoAdClient::tick() {
  countdown_ = 0;
  if (!showing_) return;
  if (secondsLeft_ <= 0) {
    finish(settings_.videoCompletes);
    return;
  }
  if (panel_)
    if (auto count = panel_->content()->getChild<engine::TextField>("count"))
      count->setText(std::to_string(secondsLeft_));
  secondsLeft_--;
  std::weak_ptr<VideoAdClient> weak = shared<VideoAdClient>();
  countdown_ = engine::setTimeout([weak] {
    if (auto c = weak.lock()) c->tick();
  }, 1000);
}

void VideoAdClient::finish(bool completed) {
  showing_ = false;
  engine::clearTimeout(countdown_);
  countdown_ = 0;
  if (auto p = std::move(panel_)) p->close();
  report(std::string("AdFinished|") + (completed ? "true" : "false"));
}

void VideoAdClient::report(const std::string& code) {
  auto keep = shared_from_this();
  VideoAdEvent e(LEVEL, code);
  dispatchEvent(e);
}

}  // namespace shell
