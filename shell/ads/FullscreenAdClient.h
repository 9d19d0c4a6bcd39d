#pragma once
#include <memory>
#include <string>

#include "engine/Context.h"
#include "engine/events/EventDispatcher.h"
#include "shell/ads/AdSettings.h"

namespace shell {

class AdPanel;

// The full-screen advertising client, simulated: it "connects" by itself shortly after it is
// created and then sends READY with one advert loaded. Its adverts are full-screen panels in
// the app's own style promoting the phone's own mini-games in turn (the story at the ancient
// court, the gym, the dress-up shop), each closed by its big close button.
class FullscreenAdClient : public engine::EventDispatcher {
 public:
  // The event sent once the client is connected and has its first advert.
  static constexpr const char* READY = "fullscreenAdReady";

  // A client for this application id, with the current engine's ad settings.
  static std::shared_ptr<FullscreenAdClient> create(engine::Context& context, const std::string& appId);
  static std::shared_ptr<FullscreenAdClient> create(engine::Context& context, const std::string& appId,
                                                    AdSettings settings);

  FullscreenAdClient(engine::Context& context, std::string appId, AdSettings settings);
  ~FullscreenAdClient() override;

  // Shows the loaded advert; does nothing before the client is ready, when the advert was
  // already shown and no next one was created, or while another advert is up.
  void show();
  // Loads the next advert, so that the next show() has one.
  void create();

  const std::string& appId() const { return appId_; }
  bool isConnected() const { return connected_; }
  bool isLoaded() const { return loaded_; }
  // The advert up now, or null.
  const std::shared_ptr<AdPanel>& panel() const { return panel_; }

 private:
  void connect();

  std::string appId_;
  AdSettings settings_;
  bool connected_ = false;
  bool loaded_ = false;
  engine::Context& ctx_;
  engine::Connection connecting_;
  std::shared_ptr<AdPanel> panel_;
};

}  // namespace shell
