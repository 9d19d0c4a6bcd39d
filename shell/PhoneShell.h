#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/driver/Inspectable.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/time/Timer.h"

namespace engine {
class Sound;
class SoundChannel;
}  // namespace engine

namespace shell {

class VideoAdClient;       // shell/ads/VideoAdClient.h
class FullscreenAdClient;  // shell/ads/FullscreenAdClient.h

// The toy phone itself: one clip of 27 screens, holding all of the run's progress in plain
// fields. Lists are indexed from 1; index 0 is never used.
class PhoneShell : public engine::MovieClip, public engine::Inspectable {
 public:
  PhoneShell();
  ~PhoneShell() override;

  // --- progress (reset by the start-up screen) ---
  int gm = 0;                           // contact chosen on the home screen
  int gm1 = 0;                          // last unlocked contact, or 4/5 once an invitation is accepted
  std::vector<int> BBArr = std::vector<int>(7, 0);   // contact n unlocked
  int bn1 = 0, bn2 = 0, bn3 = 0;        // messages revealed in each chat
  int vcc1 = 0, vcc2 = 0, vcc3 = 0;     // extra reply bubbles shown in each chat
  std::vector<double> vc1 = std::vector<double>(5, 0.0);  // saved column x, y, thumb y
  std::vector<double> vc2 = std::vector<double>(5, 0.0);
  std::vector<double> vc3 = std::vector<double>(5, 0.0);
  std::vector<double> DS1 = std::vector<double>(9, 0.0);  // scroll-thumb targets (chats 1, 2)
  std::vector<double> DS2 = std::vector<double>(9, 0.0);  // scroll-thumb targets (chat 3)
  int ic = 1, ic1 = 1, ic2 = 1;         // link bubbles revealed after chat 3, 2, 1
  unsigned km = 0;                      // pending link-reveal delay
  std::vector<double> mSA = std::vector<double>(3, 0.0);   // saved link column x, y
  std::vector<double> mSA1 = std::vector<double>(3, 0.0);
  std::vector<double> mSA2 = std::vector<double>(3, 0.0);
  std::vector<int> BBNm = std::vector<int>(6, 0);    // first reveal phase done
  std::vector<int> BBArr1 = std::vector<int>(7, 0);  // games played to the end; follow-ups started
  std::vector<int> ENT = std::vector<int>(4, 0);     // game screens entered
  bool outFin = false;                  // a game was entered; home restores the sound
  bool pauseSound = false;              // the shell's own sound is off
  int cuD = 0;                          // the mute button's saved frame

  // --- sound ---
  std::shared_ptr<engine::Sound> bgSndObj;
  std::shared_ptr<engine::SoundChannel> bgChannel;
  std::shared_ptr<engine::SoundChannel> subSoundChannel;

  // --- advertising ---
  engine::TimerPtr _timer;
  std::shared_ptr<VideoAdClient> videoAdClient;
  std::shared_ptr<FullscreenAdClient> fullscreenAdClient;

  // Start-up step: the ad timer and the two ad clients.
  void setupAdvertising();
  // Each tick of the ad timer.
  void timerHandler(engine::Event& e);
  // A status event of the video client.
  void handleVideoAdEvent(engine::Event& e);
  // The full-screen client's ready event.
  void onAdsEvent(engine::Event& e);

  // --- lifecycle ---
  void handleDeactivate(engine::Event& e);
  void handleActivate(engine::Event& e);

  // --- inspection ---
  std::optional<engine::Value> stateField(const std::string& name) const override;
  std::vector<std::string> stateFieldNames() const override;
};

}  // namespace shell
