#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "parent/PlayTime.h"
#include "parent/SettingsChanges.h"

namespace engine {
class Config;
class Context;
class Probes;
}  // namespace engine

namespace promo {
class GrownUpGate;
}

namespace parent {

// Everything a parent has in a run: the settings changes saved to the user's file, the day's
// play time, and the grown-ups' gate before them.
class ParentCorner {
 public:
  struct Options {
    std::filesystem::path settingsFile;  // empty: changes last for this run only
    std::set<std::string> fixed;         // settings the household fixed
    PlayTime::Today today;               // the local date
  };

  ParentCorner(engine::Context& context, engine::Config& settings, std::shared_ptr<promo::GrownUpGate> gate,
               Options options);

  // Starts counting play time.
  void start();
  PlayTime& playTime() { return playTime_; }
  SettingsChanges& changes() { return changes_; }

  // The script probes @play.minutesToday, @play.limit (the setting: "off", "15"...) and
  // @play.goodnight (whether the goodnight screen is up).
  void registerProbes(engine::Probes& probes);

 private:
  engine::Context& ctx_;
  std::shared_ptr<promo::GrownUpGate> gate_;
  SettingsChanges changes_;
  PlayTime playTime_;
};

// Fills an empty parent.corner with the run's default: on in the window, off headless.
void resolveParentCorner(engine::Config& config, bool window);

}  // namespace parent
