#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Context.h"
#include "engine/events/Connection.h"
#include "parent/Goodnight.h"
#include "parent/PlayClock.h"

namespace parent {

class Goodbye;
class SettingsChanges;

// The day's play time on the running phone: once a second of the engine's clock it counts the
// second into today while a child plays (the app in the foreground and nothing laid over the
// phone: no gate, no advert, no grown-ups' screen), keeps the days in the saved progress, and
// holds the day to play.limit: the friends' goodbye two minutes before the end, then the
// goodnight screen, with the music stopped, until a grown-up chooses more time or no limit, or
// the next local day comes.
class PlayTime {
 public:
  // How the day is known: the local date ("2027-01-03") now.
  using Today = std::function<std::string()>;
  static constexpr int64_t kTickMs = 1000;
  static constexpr int kMoreMinutes = 15;

  // changes may be null (no limit can then be switched off from the goodnight screen).
  PlayTime(engine::Context& context, Today today, Goodnight::Ask ask, SettingsChanges* changes);
  ~PlayTime();
  PlayTime(const PlayTime&) = delete;
  PlayTime& operator=(const PlayTime&) = delete;

  // Reads the saved days and starts counting, if the run keeps progress or has a limit.
  void start();
  // Starts counting if it is now needed (after a change of play.limit).
  void wake();
  // What play going on again after the goodnight needs (the phone's music back), run each time
  // the night ends: a grown-up's choice, a limit raised or switched off, a new day.
  void onMorning(std::function<void()> morning) { morning_ = std::move(morning); }
  const PlayClock& clock() const { return clock_; }
  // play.limit in minutes, 0 for off.
  int limitMinutes() const;
  bool goodnightShown() const;
  Goodnight& goodnight();
  bool goodbyeShown() const;

  // A local date so many milliseconds of the engine's clock into a day that starts at 08:00 on
  // 2027-01-01: the virtual clock's calendar for headless runs.
  static std::string virtualDate(int64_t engineMs);

 private:
  void tick();
  bool counting() const;
  void bedtime();
  void chose(Goodnight::Choice c);
  void endNight();
  void save();

  engine::Context& ctx_;
  Today today_;
  Goodnight::Ask ask_;
  SettingsChanges* changes_;
  std::function<void()> morning_;
  PlayClock clock_;
  std::shared_ptr<Goodnight> goodnight_;
  std::shared_ptr<Goodbye> goodbye_;
  engine::Connection ticking_;
  int64_t lastMs_ = 0;
  int savedMinute_ = -1;
};

}  // namespace parent
