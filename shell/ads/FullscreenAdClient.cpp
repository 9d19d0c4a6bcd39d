/*
 * Simulates a full-screen advert source: a timer makes the client connected and loaded, show()
 * spends the loaded advert, and create() without arguments loads the next. The shared counts pick
 * the promoted game, and AdPanel does the drawing when the display is Overlay.
 */
#include "shell/ads/FullscreenAdClient.h"

#include "engine/Context.h"
#include "shell/ads/AdCounts.h"
#include "shell/ads/AdPanel.h"

namespace shell {

namespace {
// The promoted games, one per frame of the panel, shown in turn.
constexpr int kPromotedGames = 3;
}  // namespace

std::shared_ptr<FullscreenAdClient> FullscreenAdClient::create(engine::Context& context, const std::string& appId) {
  return create(context, appId, AdSettings::fromConfig(context.settings()));
}

std::shared_ptr<FullscreenAdClient> FullscreenAdClient::create(engine::Context& context, const std::string& appId,
                                                               AdSettings settings) {
  // connect() takes a weak pointer to the client, which needs a shared_ptr to own it already, so
  // it cannot run in the constructor.
  auto c = std::make_shared<FullscreenAdClient>(context, appId, std::move(settings));
  c->connect();
  return c;
}

FullscreenAdClient::FullscreenAdClient(engine::Context& context, std::string appId, AdSettings settings)
    : appId_(std::move(appId)), settings_(std::move(settings)), ctx_(context) {}

FullscreenAdClient::~FullscreenAdClient() {
  connecting_.disconnect();
  // The panel's onClose finds its weak pointer expired by now, so it does not touch the dying
  // client.
  if (panel_) panel_->close();
}

void FullscreenAdClient::connect() {
  std::weak_ptr<FullscreenAdClient> weak = shared<FullscreenAdClient>();
  connecting_ = ctx_.after(kFullscreenConnectMs, [weak] {
    auto c = weak.lock();
    if (!c) return;
    c->connected_ = true;
    c->loaded_ = true;
    // Sent after both flags are set, so a READY listener can call show() at once.
    c->dispatchEvent(READY);
  });
}

void FullscreenAdClient::show() {
  if (!connected_ || !loaded_ || AdPanel::current()) return;
  loaded_ = false;
  // The count so far picks the game, so the three take turns across clients too.
  int game = adCounts().fullscreen % kPromotedGames + 1;
  // Raised after the pick: with 4 shown so far the frame is 4 % 3 + 1 = 2, and the next advert
  // gets frame 3.
  adCounts().fullscreen++;
  if (settings_.display != AdDisplay::Overlay) return;
  std::weak_ptr<FullscreenAdClient> weak = shared<FullscreenAdClient>();
  panel_ = AdPanel::open(ctx_, AdPanel::FULLSCREEN_SYMBOL, game, [weak] {
    if (auto c = weak.lock()) c->panel_.reset();
  });
}

void FullscreenAdClient::create() {
  if (connected_) loaded_ = true;
}

}  // namespace shell
