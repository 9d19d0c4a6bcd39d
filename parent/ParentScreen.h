#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/events/Connection.h"
#include "parent/ChildReport.h"
#include "parent/FixedSettings.h"

namespace toolkit {
class SliderCore;
}

namespace parent {

class SettingsChanges;

// The parent's screen, laid over the whole stage (as its child "parentScreen") after the
// grown-ups' gate: one switch or slider a row for the household's settings, each saved as it
// changes (a fixed setting shows "Fixed" and where it is set, and does not move), a start-over that asks
// twice, what the child did with a bar chart of the last seven days, and the app's version and
// files. It stands upright in every view of the stage, and takes every press while it is up.
class ParentScreen : public engine::Sprite {
 public:
  // What the screen needs from the run.
  struct Hooks {
    std::function<ChildReport()> report;
    std::function<void()> startOver;       // forgets the saved progress
    std::function<void(const std::string& key)> changed;  // after a setting changed
    std::string version;
    std::string settingsFile;  // empty: not saved
    std::string progressFolder;  // empty: kept in memory
  };
  // A row of the screen: its words and the values its switch steps through, or a slider.
  struct Row {
    std::string name;   // the switch's child name ("dial_hint")
    std::string label;
    std::string key;    // the setting, or empty for start over
    std::vector<std::pair<std::string, std::string>> values;  // (setting value, words shown)
    bool slider = false;  // a level from 0 to 1 (the switch's child "slider")
  };

  ParentScreen(engine::Context& context, SettingsChanges& changes, Hooks hooks);

  void show();
  void hide();
  bool shown() const { return parent() != nullptr; }
  // Steps the row's switch to its next value (what a press on it does).
  void step(const std::string& rowName);
  // The words the row's switch shows now ("" for a slider that can move).
  std::string shownValue(const std::string& rowName) const;
  // The line under the row's label saying where a fixed setting is set ("" when it is not).
  std::string shownReason(const std::string& rowName) const;
  // The row's slider (null for a switch).
  toolkit::SliderCore* slider(const std::string& rowName) const;
  const std::vector<Row>& rows() const { return rows_; }

 private:
  void build();
  void refresh();
  void showRows();
  void showReport();
  void drawChart(const ChildReport& report);
  void standUpright();
  void press(engine::Event& e);
  std::string current(const Row& row) const;
  std::optional<FixedBy> fixedBy(const Row& row) const;
  // A slider moved to level: saved at once like a switch.
  void slid(const Row& row, double level);
  // The links row reads and writes two settings at once.
  std::string linksValue() const;

  engine::Context& ctx_;
  SettingsChanges& changes_;
  Hooks hooks_;
  std::vector<Row> rows_;
  std::shared_ptr<engine::Sprite> chart_;
  std::shared_ptr<engine::TextField> did_;
  bool askedToStartOver_ = false;
  bool forgotten_ = false;
  engine::ConnectionSet own_;
};

}  // namespace parent
