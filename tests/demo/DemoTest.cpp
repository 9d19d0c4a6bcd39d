/*
 * Runs the demo screen on an engine without a window and checks what a press, by pointer or by
 * key, does to the counter, the button's size, the started sounds and the state that scripts read.
 * Each DemoTest case runs twice, with the art folder and without it, so both ways of building the
 * screen must behave alike. The constructor puts the demo on the stage and runs one frame; after
 * that, time passes only when a test calls advance or runFrames. The last test stands apart and
 * accepts either demo that makeDemo may return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "demo/Demos.h"
#include "engine/Engine.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/sound/SoundMixer.h"

namespace demo {
namespace {

// The demo on a headless engine, with the project's art (true) or without it (false).
class DemoTest : public ::testing::TestWithParam<bool> {
 protected:
  DemoTest() : engine_(options()) {
    demo_ = EngineDemo::create(engine_);
    engine_.stage().addChild(demo_);
    engine_.runFrames(1);
  }
  // Static because the constructor calls it to build engine_, before any member exists.
  static engine::EngineOptions options() {
    engine::EngineOptions o;
    if (GetParam()) o.artRoot = std::filesystem::path(TOYPHONE_SOURCE_DIR) / "art";
    o.soundRoot = std::filesystem::path(TOYPHONE_BUILD_DIR) / "sounds";
    return o;
  }
  // Asked for in stage coordinates, which is what the pointer calls take: a box at x 100 and 80
  // wide gives 140.
  engine::Point buttonCentre() {
    engine::Rectangle r = demo_->button()->getBounds(&engine_.stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void tap(engine::Point p) {
    engine_.stage().pointerDown(p.x, p.y);
    engine_.stage().pointerUp(p.x, p.y);
  }
  // The list is read and not cleared, so this can't tell a second start of a sound from the first.
  bool started(const std::string& name) {
    auto& names = engine_.mixer().startedNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  // Declared before demo_, so it is ready when the demo is created on it and is destroyed after
  // demo_ has dropped its reference.
  engine::Engine engine_;
  std::shared_ptr<EngineDemo> demo_;
};

TEST_P(DemoTest, ButtonChimesPopsAndCounts) {
  ASSERT_EQ(demo_->usesArt(), GetParam()) << "the art should register DemoScreen";
  EXPECT_EQ(demo_->counter()->text(), "0");
  tap(buttonCentre());
  EXPECT_EQ(demo_->presses(), 1);
  EXPECT_EQ(demo_->counter()->text(), "1");
  EXPECT_TRUE(started("sk2"));

  // Caught at 80 the scale must have passed 1.1; at 1080 in all it must be back at 1, so the
  // second tap meets a button at rest.
  engine_.advance(80);
  EXPECT_GT(demo_->button()->scaleX(), 1.1) << "the button swells";
  engine_.advance(1000);
  EXPECT_NEAR(demo_->button()->scaleX(), 1, 1e-6) << "and settles back";

  tap(buttonCentre());
  EXPECT_EQ(demo_->counter()->text(), "2");
}

TEST_P(DemoTest, PressesAwayFromTheButtonDoNothing) {
  tap({40, 400});
  tap({240, 300});
  EXPECT_EQ(demo_->presses(), 0);
  EXPECT_FALSE(started("sk2"));
}

TEST_P(DemoTest, HandOverTheButtonOnly) {
  engine::Point c = buttonCentre();
  engine_.stage().pointerMove(c.x, c.y);
  EXPECT_TRUE(engine_.stage().wantsHandCursor());
  engine_.stage().pointerMove(40, 300);
  EXPECT_FALSE(engine_.stage().wantsHandCursor());
}

TEST_P(DemoTest, SpaceAndEnterPressTooOtherKeysDoNot) {
  // Space is 32, Enter 13 and A 65. No key is released, so a press has to count on the way down.
  engine_.stage().keyDown(32);
  engine_.stage().keyDown(13);
  engine_.stage().keyDown(65);
  EXPECT_EQ(demo_->presses(), 2);
}

TEST_P(DemoTest, TheFriendHopsOnItsTimeline) {
  auto clip = demo_->bouncer();
  ASSERT_TRUE(clip);
  EXPECT_NO_THROW(clip->frameOfLabel("up"));
  EXPECT_NO_THROW(clip->frameOfLabel("down"));
  // Somewhere in one hop the clip's children leave the ground and come back.
  double highest = 0;
  // One step for each frame of the timeline covers a whole hop wherever the clip stands now. Y
  // grows downwards, so the smallest y is the highest point.
  int frames = clip->totalFrames();
  for (int i = 0; i < frames; i++) {
    engine_.runFrames(1);
    for (const auto& child : clip->children()) highest = std::min(highest, child->y());
  }
  EXPECT_LT(highest, -100);
}

TEST_P(DemoTest, ScriptsReadPressesByName) {
  // A missing field becomes an empty Value, so the comparison fails with a readable text.
  auto presses = [&] { return demo_->stateField("presses").value_or(engine::Value()).format(); };
  EXPECT_EQ(presses(), "0");
  tap(buttonCentre());
  EXPECT_EQ(presses(), "1");
  EXPECT_FALSE(demo_->stateField("nope").has_value());
  EXPECT_EQ(demo_->getChildByName("button"), demo_->button());
}

INSTANTIATE_TEST_SUITE_P(ArtAndCode, DemoTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithArt" : "DrawnInCode"; });

TEST(MakeDemo, ToolkitDemoOrAClearFallback) {
  engine::Engine engine;
  std::ostringstream err;
  auto root = makeDemo(engine, "toolkit", err);
  ASSERT_TRUE(root);
  // Only the fallback has to explain itself in err; a real toolkit demo skips this branch and need
  // only exist.
  if (std::dynamic_pointer_cast<EngineDemo>(root)) {
    EXPECT_NE(err.str().find("no toolkit demo"), std::string::npos);
  }
}

}  // namespace
}  // namespace demo
