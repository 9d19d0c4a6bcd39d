/*
 * Simulates a video advert source driven by timers. configure() stores the zone and may schedule
 * an availability report; showAd() opens the panel, reports the start and begins a countdown in
 * which each tick() schedules the next. The countdown's end and the panel's closing both lead to
 * finish(), which reports the result. showing_ marks a video in progress and keeps that result
 * from being reported twice.
 */
#include "shell/ads/VideoAdClient.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/display/TextField.h"
#include "shell/ads/AdCounts.h"
#include "shell/ads/AdPanel.h"
#include "shell/ads/VideoAdEvent.h"

namespace shell {

namespace {
// How long after configure() the client says that a video is ready.
constexpr double kAvailabilityReportMs = 1000;
}  // namespace

VideoAdClient::VideoAdClient(engine::Context& context)
    : VideoAdClient(context, AdSettings::fromConfig(context.settings())) {}

VideoAdClient::VideoAdClient(engine::Context& context, AdSettings settings)
    : settings_(std::move(settings)), ctx_(context) {}

VideoAdClient::~VideoAdClient() {
  countdown_.disconnect();
  availability_.disconnect();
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
  // A second configure() within the second drops the pending report, so the two calls give one
  // report.
  availability_.disconnect();
  std::weak_ptr<VideoAdClient> weak = shared<VideoAdClient>();
  availability_ = ctx_.after(kAvailabilityReportMs, [weak] {
    if (auto c = weak.lock()) {
      c->report("AdAvailabilityChange|true");
    }
  });
}

// True straight after configure(), without waiting for the availability report. showing_ is tested
// as well as the current panel, because a video that is only counted has no panel.
bool VideoAdClient::isAdAvailable(const std::string& zoneId) const {
  return isSupported() && configured_ && settings_.videoAvailable && zoneId == zoneId_ && !showing_ &&
         !AdPanel::current();
}

void VideoAdClient::showAd(const std::string& zoneId) {
  if (!isAdAvailable(zoneId)) return;
  showing_ = true;
  adCounts().video++;
  // 5000 ms gives 5: the ticks show 5, 4, 3, 2, 1 a second apart, and the sixth finds 0 and
  // finishes.
  secondsLeft_ = static_cast<int>(std::ceil(kVideoAdMs / 1000));
  if (settings_.display == AdDisplay::Overlay) {
    std::weak_ptr<VideoAdClient> weak = shared<VideoAdClient>();
    // Closed by its button, the video has not played to its end.
    panel_ = AdPanel::open(ctx_, AdPanel::VIDEO_SYMBOL, 1, [weak] {
      if (auto c = weak.lock(); c && c->showing_) c->finish(false);
    });
    if (panel_) panel_->content()->gotoAndPlay(1);
  }
  report("AdStarted");
  tick();
}

// One step of the countdown: show the seconds left, then wait a second or end.
void VideoAdClient::tick() {
  // An "AdStarted" listener may already have closed the panel, and so finished the video, before
  // the first tick.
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
  countdown_ = ctx_.after(1000, [weak] {
    if (auto c = weak.lock()) c->tick();
  });
}

void VideoAdClient::finish(bool completed) {
  // Cleared before the panel closes, because closing runs the onClose given in showAd(), which
  // would otherwise call finish(false) again. When the button began the closing, the panel is no
  // longer open and the close() below does nothing.
  showing_ = false;
  countdown_.disconnect();
  if (auto p = std::move(panel_)) p->close();
  report(std::string("AdFinished|") + (completed ? "true" : "false"));
}

void VideoAdClient::report(const std::string& code) {
  // A listener may drop the last outside pointer to the client; keep holds it until the dispatch
  // returns.
  auto keep = shared_from_this();
  VideoAdEvent e(LEVEL, code);
  dispatchEvent(e);
}

}  // namespace shell
