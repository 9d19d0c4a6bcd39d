// Every control a child presses in the games, measured in the art at the size it has in the
// default window: at least 48 window pixels each way, about the width of a small fingertip.
// Controls the code presses by their drawn pixels are measured along the row and the column
// through their middle (a ring, a thin stick or a hole in the middle falls short); things the
// code finds by their box (the story's objects to find, its tools) by their measured box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/HitTest.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

// The default window is 450 pixels wide for the 480-wide stage.
constexpr double kWindowPerStage = 450.0 / 480.0;
constexpr double kFingertip = 48;

enum class Press { ByPixels, ByBox };

struct Pressable {
  std::string screen;  // the symbol created; its children are named in `child`
  int frame;
  std::string child;  // "" for the symbol itself, "*" for every child named like an item ("dress_3")
  Press press;
  double shownScale = 1;  // a scale the code gives the control itself, at its smallest
};

std::unique_ptr<Engine> artEngine() {
  EngineOptions opts;
  opts.artRoot = TOYPHONE_SOURCE_DIR "/art";
  return std::make_unique<Engine>(opts);
}

// How long the run of pressable pixels through p is, along (dx, dy), in stage pixels.
double pressableRun(const DisplayObject& obj, Point p, double dx, double dy, double reach) {
  const Matrix m = obj.concatenatedMatrix();
  if (!hitTestPixel(obj, m, p)) return 0;
  const double step = 0.5;
  double run = step;
  for (int dir : {-1, 1})
    for (double t = step; t <= reach && hitTestPixel(obj, m, {p.x + dir * t * dx, p.y + dir * t * dy}); t += step)
      run += step;
  return run;
}

struct Measured {
  double width, height;  // window pixels
};

Measured measure(const DisplayObject& obj, Press press, double scale) {
  Rectangle box = obj.getBounds(obj.stage());
  if (press == Press::ByPixels) {
    Point mid{box.x + box.width / 2, box.y + box.height / 2};
    double reach = std::max(box.width, box.height);
    return {pressableRun(obj, mid, 1, 0, reach) * scale, pressableRun(obj, mid, 0, 1, reach) * scale};
  }
  return {box.width * scale, box.height * scale};
}

class FingerSizeTest : public ::testing::Test {
 protected:
  void SetUp() override { e = artEngine(); }

  // Stage pixels per game pixel: the phone's container on its game screen, as the art places it
  // (the code only turns it).
  double gameScale(int frame, const char* container) {
    auto shell = e->classes().create<MovieClip>("PhoneShell");
    if (!shell) return 0;
    shell->gotoAndStop(frame);
    auto c = shell->getChildByName(container);
    return c ? std::abs(c->scaleX()) : 0;
  }

  void expectFingerSized(const std::vector<Pressable>& table, double stageScale) {
    ASSERT_GT(stageScale, 0) << "no game container on the phone's game screen";
    static const std::regex item("[a-z]+_[0-9]+");
    const double scale = stageScale * kWindowPerStage;
    for (const Pressable& row : table) {
      auto screen = e->classes().create<MovieClip>(row.screen);
      ASSERT_TRUE(screen) << row.screen;
      const std::string& which = row.child;
      e->stage().addChild(screen);
      screen->gotoAndStop(row.frame);
      std::vector<std::pair<std::string, DisplayObjectPtr>> controls;
      if (which.empty()) {
        controls.emplace_back(row.screen, screen);
      } else if (which == "*") {
        for (const auto& c : screen->children())
          if (std::regex_match(c->name(), item)) controls.emplace_back(row.screen + "." + c->name(), c);
        EXPECT_FALSE(controls.empty()) << row.screen << " has no items";
      } else {
        auto c = screen->getChildByName(which);
        EXPECT_TRUE(c) << row.screen << " frame " << row.frame << " has no " << which;
        if (c) controls.emplace_back(row.screen + "." + which, c);
      }
      for (const auto& [name, control] : controls) {
        Measured m = measure(*control, row.press, scale * row.shownScale);
        EXPECT_GE(std::min(m.width, m.height), kFingertip)
            << name << " (frame " << row.frame << ") is " << std::lround(m.width) << " x " << std::lround(m.height)
            << " window pixels "
            << (row.press == Press::ByPixels ? "of pressable pixels through its middle" : "of box");
      }
      e->stage().removeChild(screen);
    }
  }

  std::unique_ptr<Engine> e;
};

TEST_F(FingerSizeTest, TheStorysControlsObjectsToFindAndToolsTakeAFingertip) {
  const Press P = Press::ByPixels, B = Press::ByBox;
  expectFingerSized({{"Menu_scr", 1, "play_btn", P},
                     {"Next_btn", 1, "", P},
                     {"Background2_bkg", 2, "hint_btn", P},
                     {"Background2_bkg", 2, "cup_obj", B},
                     {"Background2_bkg", 2, "pounder_obj", B},
                     {"Background2_bkg", 2, "torch_obj", B},
                     {"Background2_bkg", 2, "flower1_obj", B},
                     {"Background2_bkg", 2, "flower2_obj", B},
                     {"Background2_bkg", 2, "flower3_obj", B},
                     {"Background2_bkg", 2, "flower4_obj", B},
                     {"Background2_bkg", 2, "flower5_obj", B},
                     {"Background5_bkg", 1, "hint_btn", P},
                     {"Background5_bkg", 1, "salver_obj", B},
                     {"Background5_bkg", 1, "bag_obj", B},
                     {"Background5_bkg", 1, "cake_obj", B},
                     {"Background5_bkg", 1, "flower_obj", B},
                     {"Background5_bkg", 1, "chicken_obj", B},
                     {"Background5_bkg", 1, "pineapple_obj", B},
                     {"Background5_bkg", 1, "ring_obj", B},
                     {"Background7_bkg", 1, "knife_obj", B},
                     {"Background8_bkg", 1, "playAgain_btn", P},
                     {"Torch_obj", 1, "", B},
                     {"Cup_obj", 1, "", B},
                     {"Gift_obj", 1, "", B},
                     {"Candle_obj", 1, "", B},
                     {"Cloud_obj", 1, "", B},
                     {"Arrow_obj", 1, "", B}},
                    gameScale(15, "mc1"));
}

TEST_F(FingerSizeTest, TheShopsButtonsAndShelfCardsTakeAFingertip) {
  const Press P = Press::ByPixels;
  std::vector<Pressable> table = {{"WelcomeScreen", 1, "play_btn", P},
                                  {"SelectionScreen", 1, "pay_btn", P},
                                  {"ResultScreen", 1, "playAgain_btn", P},
                                  {"SoundBtn", 1, "", P},
                                  {"SoundBtn", 2, "", P}};
  for (const char* name : {"location_1_btn", "location_2_btn", "location_3_btn", "location_4_btn"})
    table.push_back({"SelectionScreen", 1, name, P});
  for (const char* screen : {"LocationScreen_1", "LocationScreen_2", "LocationScreen_3", "LocationScreen_4"}) {
    table.push_back({screen, 1, "next_btn", P});
    table.push_back({screen, 1, "buy_btn", P});
    table.push_back({screen, 1, "*", P});
  }
  expectFingerSized(table, gameScale(18, "mc14"));
}

TEST_F(FingerSizeTest, TheGymsButtonsObjectsKeysAndWardrobeTakeAFingertip) {
  const Press P = Press::ByPixels;
  std::vector<Pressable> table = {{"WelcomeScreen3", 1, "play_btn", P},
                                  {"BeginScreen3", 1, "gotoGym_btn", P},
                                  {"DressupScreen3", 1, "next_btn", P},
                                  {"Wardrobe3", 1, "*", P},
                                  {"ResultScreen3", 1, "playAgain_btn", P},
                                  {"SoundBtn3", 1, "", P},
                                  {"SoundBtn3", 2, "", P}};
  for (const char* screen : {"DocationScreen_1", "DocationScreen_2", "DocationScreen_3"}) {
    for (int frame : {1, 2, 4, 5, 7}) {
      table.push_back({screen, frame, "next_btn", P});
      table.push_back({screen, frame, "object_" + std::to_string(frame), P});
    }
  }
  // The code shows the keys at three quarters of their size while they rest.
  for (const char* key : {"key_37", "key_39"}) table.push_back({"DocationScreen_3", 3, key, P, 0.75});
  for (const char* key : {"key_38", "key_40"}) table.push_back({"DocationScreen_1", 3, key, P, 0.75});
  expectFingerSized(table, gameScale(21, "mc15"));
}

}  // namespace
}  // namespace engine
