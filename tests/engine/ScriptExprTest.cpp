/*
 * Checks how scripts read values, by comparing exact printed text, error text and status with what
 * is expected. The first two tests exercise Value alone, with no engine. The others share a
 * fixture whose run() feeds a script to a ScriptDriver on one engine and root, so a test builds
 * its scene in C++ first and a later run in the same test sees whatever was changed in between. A
 * print of something that cannot be read still leaves the status at 0, while an expect that does
 * not hold and a line that makes no sense end with different statuses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/LocalStore.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/events/MouseEvent.h"
#include "engine/inspect/Inspectable.h"
#include "engine/inspect/Value.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/sound/SoundMixer.h"
#include "tests/support/Shapes.h"

using namespace engine;

namespace {

TEST(ScriptValue, PrintsAndReadsLiterals) {
  struct Case {
    Value value;
    std::string printed;
  };
  // Printing loses detail on purpose: 1e-9 comes out as 0, minus zero drops its sign, and quotes
  // and backslashes inside a text are escaped so that the literal can be read again.
  const std::vector<Case> cases = {
      {3, "3"},
      {0.5, "0.5"},
      {-12.25, "-12.25"},
      {1.0 / 3, "0.333333"},
      {1e-9, "0"},
      {-0.0, "0"},
      {true, "true"},
      {Value(), "null"},
      {"a \"b\"\\", "\"a \\\"b\\\"\\\\\""},
      {Value(std::vector<Value>{1, "a", Value()}), "[1, \"a\", null]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.format(), c.printed);
    if (c.value.kind() == Value::Kind::List) continue;  // scripts write no list literals
    auto back = Value::parseLiteral(c.printed);
    ASSERT_TRUE(back) << c.printed;
    std::string problem;
    // Equality here is the tolerant one scripts use. It has to be, since 1.0 / 3 prints as
    // 0.333333 and reads back about 3.3e-7 away from the original.
    EXPECT_EQ(compareValues(*back, CompareOp::Equal, c.value, &problem), true) << c.printed;
  }
  // The whole text must be one literal: a leading space, an unfinished exponent, an inner
  // unescaped quote or an unknown escape refuses it. So do nan, inf and 0x10, which the C
  // library's strtod would accept.
  for (const char* bad : {"", "abc", "nan", "inf", "0x10", "1e", " 3", "\"open", "\"a\"b\"", "\"\\q\"", "True"})
    EXPECT_FALSE(Value::parseLiteral(bad)) << bad;
  EXPECT_EQ(Value::parseLiteral("1e3")->asNumber(), 1000);
  EXPECT_EQ(Value::parseLiteral("\"line\\nnext\"")->asText(), "line\nnext");
}

TEST(ScriptValue, ComparesNumbersWithinAToleranceAndTextsAsTexts) {
  struct Case {
    Value actual;
    const char* op;
    Value expected;
    bool holds;
  };
  // Mixes a number and a text, so the contains cases below can look for either kind in the same
  // list.
  const std::vector<Value> list = {1, "sk2"};
  // Numbers 5e-7 apart count as equal and numbers 1e-5 apart do not. The ordering operators follow
  // the same rule: 1.0000005 is not less than 1, and 0.9999995 >= 1 holds because the two are
  // equal. A text and a number are simply unequal. On a text, contains looks for a substring; on a
  // list it compares whole elements, so "sk" is not in a list that holds "sk2".
  const std::vector<Case> cases = {
      {1.0000005, "==", 1, true},
      {1.00001, "==", 1, false},
      {1.0000005, "<", 1, false},
      {0.9999995, ">=", 1, true},
      {0.99999, "<", 1, true},
      {2, ">", 1, true},
      {3, "!=", 3.0000001, false},
      {"abc", "<", "abd", true},
      {"b", "<=", "a", false},
      {"1", "==", 1, false},
      {Value(), "==", Value(), true},
      {Value(), "!=", 0, true},
      {true, "!=", false, true},
      {"sk1 sk2", "contains", "sk2", true},
      {"sk1", "contains", "sk2", false},
      {"sk1", "!contains", "sk2", true},
      {"", "contains", "", true},
      {list, "contains", "sk2", true},
      {list, "contains", 1.0000001, true},
      {list, "!contains", "sk", true},
  };
  for (const auto& c : cases) {
    std::string problem;
    auto op = parseCompareOp(c.op);
    ASSERT_TRUE(op) << c.op;
    EXPECT_EQ(compareValues(c.actual, *op, c.expected, &problem), c.holds)
        << c.actual.format() << " " << c.op << " " << c.expected.format() << " " << problem;
  }
  std::string problem;
  // No result is a third outcome beside true and false: the operator does not apply to these
  // kinds. Ordering a text against a number, or two booleans, ends this way, whereas == between
  // different kinds gives a plain false.
  EXPECT_EQ(compareValues(1, CompareOp::Contains, "1", &problem), std::nullopt);
  EXPECT_EQ(problem, "contains needs a text or a list, the value is a number");
  EXPECT_EQ(compareValues("a", CompareOp::Less, 1, &problem), std::nullopt);
  EXPECT_EQ(compareValues(true, CompareOp::Greater, false, &problem), std::nullopt);
  EXPECT_FALSE(parseCompareOp("="));
}

// A root controller with a few state fields of each kind.
class Shell : public Sprite, public Inspectable {
 public:
  // Two kinds of nothing must stay apart: an empty Value is a field that exists and holds null,
  // while nullopt means there is no such field and makes the script line an error.
  std::optional<Value> stateField(const std::string& name) const override {
    if (name == "score") return Value(3);
    if (name == "items") return Value(std::vector<Value>{10, "b"});
    if (name == "nothing") return Value();
    return std::nullopt;
  }
  // The order matters, because the message for an unknown field lists the names as they stand
  // here.
  std::vector<std::string> stateFieldNames() const override { return {"score", "items", "nothing"}; }
};

class ScriptExprTest : public testing::Test {
 protected:
  struct Result {
    int status;
    std::string out, err;
  };
  // Without a driver, the script gets a new one that lasts for this call, while the engine and
  // root carry over from run to run. Pass a driver when something set on it, such as a replaced
  // probe, must still be there.
  Result run(const std::string& script, ScriptDriver* driver = nullptr) {
    ScriptDriver own(engine, root);
    std::istringstream in(script);
    std::ostringstream out, err;
    int status = (driver ? *driver : own).run(in, out, err);
    return {status, out.str(), err.str()};
  }

  static EngineOptions withSounds() {
    EngineOptions o;
    // Joined by literal concatenation, so TOYPHONE_BUILD_DIR has to be defined as a quoted string.
    o.soundRoot = TOYPHONE_BUILD_DIR "/sounds";
    return o;
  }
  // Declared before root, so it is built first and destroyed after the fixture has let go of root.
  Engine engine{withSounds()};
  std::shared_ptr<Shell> root = std::make_shared<Shell>();
};

TEST_F(ScriptExprTest, ReadsTheDisplayPropertiesOfObjects) {
  auto timeline = std::make_shared<Timeline>();
  timeline->totalFrames = 4;
  // Frame 1 lies before the label and so reads as null. After the jump to frame 3 the label is
  // still "go", since a label holds until another one replaces it.
  timeline->labels = {{"go", 2}};
  auto clip = std::make_shared<MovieClip>(timeline);
  clip->setName("clip");
  clip->stop();
  auto w = std::make_shared<Sprite>();
  w->setName("w");
  w->setX(12.5);
  w->setY(-3);
  // Reads back as -170, which is 190 - 360: rotation is reported as the equivalent signed angle.
  w->setRotation(190);
  w->setScaleX(2);
  w->setScaleY(0.25);
  w->setAlpha(0.4);
  w->setVisible(false);
  auto t = std::make_shared<TextField>();
  t->setName("t");
  t->setText("Hi \"you\"");
  w->addChild(clip);
  w->addChild(t);
  root->addChild(w);
  engine.stage().addChild(root);

  auto r =
      run("print w.clip:frame\nprint w.clip:label\nprint w.clip:totalFrames\nprint w:visible\nprint w:x\nprint w:y\n"
          "print w:rotation\nprint w:scaleX\nprint w:scaleY\nprint w:alpha\nprint w.t:text\nprint w:children\n"
          "print w.t:children\nprint w:exists\nprint w.gone:exists\nprint w.gone:x\nprint w:text\nprint :children\n");
  // Status 0 although three of the prints could not be answered: print writes the reason in
  // brackets and goes on. Asking for exists on a missing path is a proper question, answered with
  // false.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "w.clip:frame = 1\nw.clip:label = null\nw.clip:totalFrames = 4\nw:visible = false\nw:x = 12.5\n"
            "w:y = -3\nw:rotation = -170\nw:scaleX = 2\nw:scaleY = 0.25\nw:alpha = 0.4\n"
            "w.t:text = \"Hi \\\"you\\\"\"\nw:children = 2\nw.t:children = 0\nw:exists = true\n"
            "w.gone:exists = false\nw.gone:x = (no object at \"w.gone\")\nw:text = (\"w\" is not a text field)\n"
            ":children = 1\n");
  clip->gotoAndStop(3);
  r = run("expect w.clip:label == \"go\"\nexpect w.gone:exists == false\nexpect w.clip:alpha <= 0.9999995\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(ScriptExprTest, BoundsOnTheStageAndThePathOfWhatIsUnderThePointer) {
  // w (at 100, 50, twice the size) holds b (30 x 40 at 10, 20), a second b and an unnamed box;
  // r is turned a quarter and holds a 30 x 10 box; overlay lies on the stage beside the root.
  auto w = std::make_shared<Sprite>();
  // The position and scale of w carry through to its children: the first b starts at 100 + 2 * 10
  // = 120 across and 50 + 2 * 20 = 90 down, and measures 60 x 80. The children of w span 10 to 90
  // across, hence its width of 160, yet its stageX is its own origin, 100, and not the left edge
  // of what it holds.
  w->setName("w");
  w->setX(100);
  w->setY(50);
  w->setScaleX(2);
  w->setScaleY(2);
  w->addChild(testshapes::box(10, 20, 30, 40, 0xFF0000, "b"));
  w->addChild(testshapes::box(60, 20, 10, 10, 0x00FF00, "b"));
  w->addChild(testshapes::box(80, 20, 10, 10, 0x0000FF));
  auto r = std::make_shared<Sprite>();
  r->setName("r");
  r->setX(300);
  r->setY(300);
  // A quarter turn swaps the sides of the box on the stage, so 30 x 10 reads as width 10 and
  // height 30, while stageX stays at the origin.
  r->setRotation(90);
  r->addChild(testshapes::box(0, 0, 30, 10));
  root->addChild(w);
  root->addChild(r);
  engine.stage().addChild(root);
  engine.stage().addChild(testshapes::box(400, 700, 50, 50, 0, "overlay"));

  // The path under the pointer must lead back to the same object. The name b finds the first of
  // the two, so the second is reported by its child index as w.#1, and the unnamed box as w.#2. A
  // leading slash marks a path from the stage instead of the root, and a bare slash means that
  // nothing but the stage was hit.
  auto result =
      run("print w.b:stageX\nprint w.b:stageY\nprint w.b:width\nprint w.b:height\nprint w:stageX\nprint w:width\n"
          "print w:height\nprint r:stageX\nprint r:width\nprint r:height\n"
          "move w.b\nprint @pointer.over\nmove w.#1\nprint @pointer.over\nmove w.#2\nprint @pointer.over\n"
          "move 425 725\nprint @pointer.over\nmove 5 5\nprint @pointer.over\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "w.b:stageX = 120\nw.b:stageY = 90\nw.b:width = 60\nw.b:height = 80\nw:stageX = 100\nw:width = 160\n"
            "w:height = 80\nr:stageX = 300\nr:width = 10\nr:height = 30\n"
            "@pointer.over = \"w.b\"\n@pointer.over = \"w.#1\"\n@pointer.over = \"w.#2\"\n"
            "@pointer.over = \"/overlay\"\n@pointer.over = \"/\"\n");

  // The path w.b is still found under the root, but stage measures need the object to be on the
  // stage. A print notes this in brackets; an expect counts it as a failure.
  engine.stage().removeChild(root);
  result = run("print w.b:stageX\nexpect w.b:width == 60\n");
  EXPECT_EQ(result.out, "w.b:stageX = (\"w.b\" is not on the stage)\n");
  EXPECT_EQ(result.err, "FAIL line 2: w.b:width: \"w.b\" is not on the stage, expected == 60\n");
}

TEST_F(ScriptExprTest, StateFieldsOfTheRootController) {
  auto r =
      run("print $score\nprint $items\nprint $items[1]\nexpect $items[0] == 10\nexpect $nothing == null\n"
          "expect $items contains \"b\"\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "$score = 3\n$items = [10, \"b\"]\n$items[1] = \"b\"\n");

  // An index past the end depends on the list at that moment, so it is a failed expectation and
  // not a broken line.
  r = run("expect $items[2] == 1\n");
  EXPECT_EQ(r.status, ScriptDriver::kFailed);
  EXPECT_EQ(r.err, "FAIL line 1: $items[2]: $items has 2 elements, so no [2], expected == 1\n");

  struct Case {
    std::string line, err;
  };
  // These lines could not work as written, so they end with kBroken and carry no FAIL prefix. The
  // message says what to write instead.
  for (const Case& c : std::vector<Case>{
           {"print $lives", "line 1: the root controller has no field $lives (fields: $score, $items, $nothing)\n"},
           {"print $score[0]", "line 1: $score is a number, not a list; write it without [0]\n"},
           {"print $items[x]",
            "line 1: bad expression \"$items[x]\": write a field as $NAME or an element of a list field as $NAME[0]\n"},
           {"print $", "line 1: bad expression \"$\": $ must be followed by a field name, as in $score or $items[0]\n"},
       }) {
    r = run(c.line + "\n");
    EXPECT_EQ(r.status, ScriptDriver::kBroken) << c.line;
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(ScriptExprTest, ProbesReadTheEngineAndTheStore) {
  auto& save = engine.store().getLocal("save").data();
  save["level"] = 4;
  save["name"] = "Ann";
  save["stars"] = {1, 2};
  engine.device().openURL("https://a.example");
  engine.device().openURL("https://b.example");
  engine.mixer().setVolume(0.5);
  engine.stage().hidePointer();
  auto first = engine.sounds().create("sk1")->play();
  engine.sounds().create("sk2")->play();
  // Stopping sk1 separates the two sound probes: it leaves @sound.playing but stays in
  // @sound.started.
  first->stop();

  // Made after the sounds were played and the addresses opened, which shows that these probes
  // report what happened before the driver existed.
  ScriptDriver driver(engine, root);
  auto r =
      run("print @store.save.level\nprint @store.save.name\nprint @store.save.stars\nprint @store.save.missing\n"
          "print @store.other.level\nprint @opened\nprint @sound.playing\nprint @sound.started\nprint @sound.volume\n"
          "print @pointer.visible\nprint @ads.fullscreen\nprint @ads.video\n",
          &driver);
  EXPECT_EQ(r.status, 0) << r.err;
  // A field or a whole record that was never saved reads as null and is no error. Several opened
  // addresses or sounds come out as one text with spaces between, which is why contains works on
  // them.
  EXPECT_EQ(r.out,
            "@store.save.level = 4\n@store.save.name = \"Ann\"\n@store.save.stars = [1, 2]\n"
            "@store.save.missing = null\n@store.other.level = null\n"
            "@opened = \"https://a.example https://b.example\"\n@sound.playing = \"sk2\"\n"
            "@sound.started = \"sk1 sk2\"\n@sound.volume = 0.5\n@pointer.visible = false\n"
            "@ads.fullscreen = 0\n@ads.video = 0\n");

  // Whoever owns advertising replaces the default.
  int shown = 0;
  // The probe captures shown by reference and is called when the script reads it, so the 2
  // assigned afterwards is what the script sees. The next run has to be given this same driver.
  driver.probes().setProbe("ads.video", [&] { return Value(shown); });
  shown = 2;
  r = run("expect @ads.video == 2\nexpect @opened contains \"b.example\"\n", &driver);
  EXPECT_EQ(r.status, 0) << r.err;

  // The message lists the known probes in alphabetical order with the store pattern last, so
  // adding or renaming a probe changes this expected text.
  r = run("print @sound.loudness\n", &driver);
  EXPECT_EQ(r.status, ScriptDriver::kBroken);
  EXPECT_EQ(r.err,
            "line 1: unknown probe @sound.loudness (probes: @ads.fullscreen, @ads.video, @engine.channels, "
            "@engine.enterFrame, @engine.listeners, @engine.objects, @engine.rasterBytes, @engine.timers, "
            "@engine.tweens, @opened, "
            "@pointer.over, "
            "@pointer.visible, @sound.playing, @sound.started, @sound.volume, @voice.duck, @voice.speaking, "
            "@voice.spoken, @store.RECORD.FIELD)\n");
  // A store probe needs both a record and a field. Leaving out the field is a malformed
  // expression, unlike naming a field that does not exist.
  r = run("print @store.save\n", &driver);
  EXPECT_EQ(r.err, "line 1: bad expression \"@store.save\": write a store field as @store.RECORD.FIELD\n");
}

TEST_F(ScriptExprTest, EngineProbesCountWhatIsLeftAndFallBackWhenItEnds) {
  // No root controller is needed, since these probes ask the engine and not an object path.
  ScriptDriver driver(engine, nullptr);
  // Returns the printed counts as one text, so a single comparison covers the five of them.
  auto counts = [&] {
    return run("print @engine.listeners\nprint @engine.enterFrame\nprint @engine.timers\nprint @engine.tweens\n"
               "print @engine.objects\n",
               &driver)
        .out;
  };
  // Compared against this starting point and not against zero, so whatever the engine itself keeps
  // registered does not matter.
  std::string before = counts();
  {
    // Declared first in the block and therefore destroyed last. Its end drops the listeners, the
    // delayed call and the tween together. No frames run in between, so nothing can have finished
    // by itself.
    engine::ConnectionSet visit;
    auto s = std::make_shared<Sprite>();
    engine.stage().addChild(s);
    visit += s->addEventListener(Event::ENTER_FRAME, [](Event&) {});
    visit += engine.context().after(1000, [] {});
    auto timer = engine.context().timer(100);
    visit += timer->addEventListener(TimerEvent::TIMER, [](Event&) {});
    timer->start();
    visit += engine.tweens().to(s, 1, {{TweenProperty::X, 10}})->connection();
    EXPECT_NE(counts(), before);
    // The set holds connections, not objects or running timers, so the sprite and the timer are
    // ended by hand.
    engine.stage().removeChild(s.get());
    timer->stop();
  }
  EXPECT_EQ(counts(), before);
}

}  // namespace
