#pragma once
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tools/monkey/Coverage.h"
#include "tools/monkey/MonkeyOptions.h"
#include "tools/monkey/Session.h"

namespace monkey {

// One seeded random walk over the app: presses on the controls shown now and blind presses,
// drags, moves, keys, the app leaving and coming back, frames and waits; on the phone also
// dialling the friends' numbers, and in a game alone its tasks as a child would do them
// (WalkGames.cpp). Every few hundred events it checks the invariants (WalkChecks.cpp), and all
// along that the screen is not stuck.
// Each line it runs goes to the log first, so the log replays the walk with `toyphone --script`
// (also up to a crash); a check goes there only when it fails, as the expect line that fails.
class Walk {
 public:
  // How a walk ended.
  // kStuck: a screen with nothing to press for kStuckEvents events, or a blank stage; it is no
  // fault a script's expect line can show, so it is reported with the walk's log, not shrunk.
  // kShort: a clean walk that reached less than its mode can, under --expect-coverage.
  enum Outcome { kClean = 0, kFault = 1, kBroken = 2, kStuck = 3, kShort = 4 };
  // A walk fails as stuck after this many events in a row with nothing to press: more than a
  // screen that passes by itself takes (a call, a restart, a finale: a few waits), far less
  // than a walk.
  static constexpr long long kStuckEvents = 400;

  Walk(Session& session, const MonkeyOptions& options, std::ostream& log);

  // Runs options.events events; kFault when an invariant failed (the log's last line is the
  // expect that fails), kBroken when the driver refused a line the walk made (a monkey bug),
  // with *message saying what.
  Outcome run(std::string* message);

  long long events() const { return events_; }
  const Coverage& coverage() const { return coverage_; }
  // The phone's screens reached, by label, and how many times each was entered.
  const std::map<std::string, long long>& screens() const { return screens_; }
  // How many different controls were pressed, and the adverts shown (full-screen, video).
  size_t controlsPressed() const { return pressed_.size(); }
  std::string adverts();

 private:
  // --- the events (Walk.cpp) ---
  void step();
  void pressControl();
  void pressPatiently();
  void pressBlind();
  void drag();
  void pressKey();
  void lifecycle();
  void dialFriend();
  void press(engine::Point p, int heldFrames);
  void notePressed(const engine::DisplayObject& control);
  engine::Point randomPoint();
  int uniform(int lo, int hi);
  bool chance(double p);

  // Runs a line that moves the app on, after writing it to the log; false when it could not run.
  bool emit(const std::string& line);
  void observe();

  // --- a game's tasks (WalkGames.cpp) ---
  // Plays a step of the game alone's own task, now and then; false when it played none.
  bool gameTask();
  void storyTask();
  void shoppingTask();
  void workoutTask();
  // Presses the named object (searched from the root down) when it is shown and reachable.
  bool pressNamed(const std::string& name, int framesAfter);

  // --- the invariants (WalkChecks.cpp) ---
  // Whether something can be pressed now; false, after noting why, past kStuckEvents without.
  bool checkPressable();
  // Whether the stage shows more than one colour; a stage blank for a few seconds is stuck.
  bool checkDrawn();
  bool checkpoint();
  bool stuck(const std::string& why);
  bool checkOwn();
  bool checkCounters();
  bool wayHome();
  bool checkQuietHome();
  bool phoneHearsFrames();
  bool checkLeftovers();
  // Runs an expect that does not hold now, and logs it; always false.
  bool fail(const std::string& expectLine, const std::string& why);
  std::optional<engine::Point> homeControl();

  Session& session_;
  const MonkeyOptions& options_;
  std::ostream& log_;
  std::mt19937_64 random_;
  long long events_ = 0;
  bool active_ = true;
  bool broken_ = false;
  bool gameVisited_ = false;
  bool stuck_ = false;
  long long lastPressable_ = 0, nextLook_ = 0;
  Coverage coverage_;
  std::string brokenMessage_, faultMessage_;
  std::string label_;
  std::map<std::string, long long> screens_;
  std::set<std::string> pressed_;  // by their names from the stage down
  // The highest leftover counts after a game visit, and how often each rose, by the home
  // screen's progress.
  struct LeftoverHigh {
    std::vector<double> counts;
    std::vector<int> rises;
  };
  std::map<std::string, LeftoverHigh> leftoverHighs_;
};

std::string formatPoint(engine::Point p);

}  // namespace monkey
