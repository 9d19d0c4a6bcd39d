#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/events/Connection.h"
#include "parent/PlayTime.h"
#include "parent/SettingsChanges.h"

namespace engine {
class Config;
class Context;
class MovieClip;
class Probes;
}  // namespace engine

namespace promo {
class GrownUpGate;
}

namespace parent {

class HoldButton;
class ParentScreen;

// Everything a parent has in a run: the settings changes saved to the user's file, the day's
// play time, and, with parent.corner, the grown-ups' button in a corner of the phone's start and
// home screens (above the phone, not in its screens) that opens the parent's screen after a
// two-second hold and the gate.
class ParentCorner {
 public:
  struct Options {
    bool window = false;
    std::filesystem::path settingsFile;  // empty: changes last for this run only
    FixedSettings fixed;                 // settings the parent may not change
    PlayTime::Today today;               // the local date
    std::shared_ptr<engine::MovieClip> phone;  // the phone, whose screens the button stands on
    std::string version;
  };

  ParentCorner(engine::Context& context, engine::Config& settings, std::shared_ptr<promo::GrownUpGate> gate,
               Options options);
  ~ParentCorner();

  // Starts counting play time and, with parent.corner, watching for the start and home screens.
  void start();
  PlayTime& playTime() { return playTime_; }
  SettingsChanges& changes() { return changes_; }
  // The grown-ups' button (null without parent.corner) and the parent's screen (made on first use).
  HoldButton* button() { return button_.get(); }
  ParentScreen& screen();
  // What the hold leads to: the gate, then the parent's screen.
  void open();

  // The script probes @play.minutesToday, @play.limit (the setting: "off", "15"...),
  // @play.goodnight (whether the goodnight screen is up), @parent.shown and @parent.saved (the
  // text of the file the changes go to; nothing without one).
  void registerProbes(engine::Probes& probes);

 private:
  void watch();
  void startOver();

  engine::Context& ctx_;
  std::shared_ptr<promo::GrownUpGate> gate_;
  Options options_;
  SettingsChanges changes_;
  PlayTime playTime_;
  std::shared_ptr<HoldButton> button_;
  std::shared_ptr<ParentScreen> screen_;
  engine::Connection watching_;
};


}  // namespace parent
