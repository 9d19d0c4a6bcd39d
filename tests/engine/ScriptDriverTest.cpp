/*
 * Feeds scripts to the driver over a fixed scene of a clip, a text field and two buttons, one half
 * covered and one wholly, then compares status, output and error text. The helper run() makes a
 * new ScriptDriver for each script, but the engine, the scene and the click records belong to the
 * fixture and last for the whole test. Frames and clock time therefore add up across the runs of
 * one test, and some checks rely on that sum. Scripts from a file or from standard input go
 * through runScriptFile, which takes the same engine and root.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/events/MouseEvent.h"
#include "engine/inspect/Inspectable.h"
#include "tests/support/Shapes.h"

using namespace engine;

namespace {

// A root controller with one state field: how often btn was clicked.
class CountingRoot : public Sprite, public Inspectable {
 public:
  int clicks = 0;
  // An empty result means there is no such field; a script asking for $score gets that as an error
  // naming the field, not as a null value.
  std::optional<Value> stateField(const std::string& name) const override {
    if (name == "clicks") return Value(clicks);
    return std::nullopt;
  }
};

// Puts the name first, so that the scene below reads by object; the shared helper takes it last.
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h, uint32_t color) {
  return testshapes::box(x, y, w, h, color, name);
}

// The root holds: clip (10 frames, "middle" from frame 3), title (a text field), btn (80 x 40
// at 300, 300) with cover over its left half, and btn2 (at 300, 500) under a cover of its size.
class ScriptDriverTest : public testing::Test {
 protected:
  struct Result {
    int status;
    std::string out, err;
  };

  // The order of the addChild calls matters: each cover is added after its button and so lies
  // above it, taking the pointer where they overlap.
  void SetUp() override {
    auto timeline = std::make_shared<Timeline>();
    timeline->totalFrames = 10;
    timeline->labels = {{"middle", 3}};
    auto clip = std::make_shared<MovieClip>(timeline);
    clip->setName("clip");
    root->addChild(clip);
    auto title = std::make_shared<TextField>();
    title->setName("title");
    title->setText("Hello");
    root->addChild(title);
    btn = box("btn", 300, 300, 80, 40, 0x00FF00);
    root->addChild(btn);
    // Covers x from 300 to 340, which leaves btn free from 340 to 380.
    cover = box("cover", 300, 300, 40, 40, 0x0000FF);
    root->addChild(cover);
    btn2 = box("btn2", 300, 500, 80, 40, 0x00FF00);
    root->addChild(btn2);
    cover2 = box("cover2", 300, 500, 80, 40, 0x0000FF);
    root->addChild(cover2);
    // Each click adds one entry to both lists, so clicked[i] and clickX[i] describe the same
    // click. The loop's pointer is captured by value, as it changes with each round.
    for (auto* s : {btn.get(), cover.get(), btn2.get(), cover2.get()}) {
      s->addEventListener(MouseEvent::CLICK, [this, s](Event& e) {
         clicked.push_back(s->name());
         clickX.push_back(e.as<MouseEvent>().stageX());
       }).detach();
    }
    // A count of its own for btn, kept on the root where stateField can give it out.
    btn->addEventListener(MouseEvent::CLICK, [this](Event&) { root->clicks++; }).detach();
    engine.stage().addChild(root);
  }

  // Output and errors are collected apart for each call, while time, the clip's frame and the
  // click lists go on from the call before.
  Result run(const std::string& script) {
    ScriptDriver driver(engine, root);
    std::istringstream in(script);
    std::ostringstream out, err;
    int status = driver.run(in, out, err);
    return {status, out.str(), err.str()};
  }

  Engine engine;
  std::shared_ptr<CountingRoot> root = std::make_shared<CountingRoot>();
  std::shared_ptr<Sprite> btn, cover, btn2, cover2;
  std::vector<std::string> clicked;
  std::vector<double> clickX;
};

TEST_F(ScriptDriverTest, RunsAPassingScriptFileLineByLine) {
  std::vector<std::string> heard;
  engine.stage()
      .addEventListener(KeyboardEvent::KEY_DOWN,
                        [&](Event& e) { heard.push_back("down " + std::to_string(e.as<KeyboardEvent>().keyCode())); })
      .detach();
  engine.stage()
      .addEventListener(KeyboardEvent::KEY_UP,
                        [&](Event& e) { heard.push_back("up " + std::to_string(e.as<KeyboardEvent>().keyCode())); })
      .detach();
  engine.device().addEventListener(Event::DEACTIVATE, [&](Event&) { heard.push_back("deactivate"); }).detach();
  engine.device().addEventListener(Event::ACTIVATE, [&](Event&) { heard.push_back("activate"); }).detach();
  std::ostringstream out, err;
  int status = runScriptFile(engine, root, TOYPHONE_SOURCE_DIR "/tests/data/scripts/passing.txt", out, err);
  EXPECT_EQ(status, ScriptDriver::kPassed) << err.str();
  EXPECT_EQ(out.str(), "clip:frame = 2\ntitle:text = \"Hello\"\n");
  EXPECT_EQ(err.str(), "");
  // Each key line gives a down and an up with the same code, and the device events follow in
  // script order.
  EXPECT_EQ(heard, (std::vector<std::string>{"down 37", "up 37", "down 77", "up 77", "deactivate", "activate"}));
  EXPECT_EQ(engine.stage().pointer(), (Point{5, 5}));
  // 2 frames, then 100 ms at 30 fps holds 3 more frame times.
  EXPECT_EQ(engine.frameCount(), 5);
  // Two frames take 66667 microseconds and the wait adds 100000, which ends right on the fifth
  // frame; that frame still counts.
  EXPECT_EQ(engine.clock().nowMicros(), 166667);
}

TEST_F(ScriptDriverTest, WaitRunsTimersBetweenFramesInTimeOrder) {
  std::vector<std::string> order;
  root->addEventListener(Event::ENTER_FRAME,
                         [&](Event&) { order.push_back("frame " + std::to_string(engine.frameCount())); })
      .detach();
  // Due at 50 ms, between the frames at 33.3 and 66.7 ms. It would come after both if the wait ran
  // its frames first and its timers later.
  engine.context().setTimeout([&] { order.push_back("timer"); }, 50);
  auto r = run("wait 70\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(order, (std::vector<std::string>{"frame 1", "timer", "frame 2"}));
  // The clock stops at the 70 ms asked for, not at the last frame before it or the next one after.
  EXPECT_EQ(engine.clock().nowMicros(), 70000);
}

TEST_F(ScriptDriverTest, AFailedExpectStopsTheScriptWithItsValueAndWhatWasExpected) {
  struct Case {
    std::string line, err;
  };
  // No case runs a frame, so the clip stays on frame 1 although all cases share one engine. A
  // missing object, a property its object lacks and two values that cannot be ordered all count as
  // a failed expectation here, not as a broken script.
  const std::vector<Case> cases = {
      {"expect clip:frame == 2", "FAIL line 2: clip:frame = 1, expected == 2\n"},
      {"expect title:text !contains \"ell\"", "FAIL line 2: title:text = \"Hello\", expected !contains \"ell\"\n"},
      {"expect gone:x == 0", "FAIL line 2: gone:x: no object at \"gone\", expected == 0\n"},
      {"expect btn:frame == 1",
       "FAIL line 2: btn:frame: \"btn\" is not a MovieClip, so it has no frame, expected == 1\n"},
      {"expect title:text < 3",
       "FAIL line 2: title:text = \"Hello\", expected < 3 (cannot order a text against a number; ordering needs two "
       "numbers or two texts)\n"},
  };
  for (const auto& c : cases) {
    // The line under test stands between two prints: the first shows that the script got that far,
    // the second that it went no further.
    auto r = run("print clip:frame\n" + c.line + "\nprint clip:totalFrames\n");
    EXPECT_EQ(r.status, ScriptDriver::kFailed) << c.line;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "clip:frame = 1\n") << "the lines after a failure do not run";
  }
}

TEST_F(ScriptDriverTest, ALineThatCannotRunExitsWith2AndSaysWhatToWrite) {
  struct Case {
    std::string line, err;
  };
  // A target of one number is no point, so "click 10" looks for an object named 10, whereas "down
  // 10 y" starts as a point and fails on its second number. An unknown property is a broken line,
  // unlike a known one asked of the wrong object, which fails the expectation.
  const std::vector<Case> cases = {
      {"clik btn",
       "line 2: unknown command \"clik\" (commands: frames, wait, down, up, move, click, drag, rub, hold, keydown, "
       "keyup, key, deactivate, activate, view, screenshot, print, expect, until, repeat, end, done)\n"},
      {"frames 1.5",
       "line 2: frames needs a whole number of frames from 0 up to 2592000 (a day), as in \"frames 30\"\n"},
      {"wait", "line 2: wait needs a number of milliseconds from 0 up to 86400000 (a day), as in \"wait 500\"\n"},
      {"click 10", "line 2: no object at \"10\" to click on\n"},
      {"click nothing.here", "line 2: no object at \"nothing.here\" to click on\n"},
      {"down 10 y", "line 2: down at a point needs two numbers, as in \"down 240 400\"\n"},
      {"key left", "line 2: key needs a key code, as in \"key 37\" (left arrow)\n"},
      {"activate now", "line 2: activate takes nothing after it\n"},
      {"expect clip:frame = 1",
       "line 2: unknown comparison \"=\" (comparisons: ==, !=, <, <=, >, >=, contains, !contains)\n"},
      {"expect clip:frame ==",
       "line 2: expect needs EXPR OP VALUE, as in \"expect w1.d:x == 10\" (OP: ==, !=, <, <=, >, >=, contains, "
       "!contains; write texts in double quotes)\n"},
      {"expect clip:label == middle",
       "line 2: the value middle is not a number, true, false, null or a \"quoted text\"\n"},
      {"expect clip:label == \"middle", "line 2: a text is not closed: end it with a double quote\n"},
      {"print clip:colour",
       "line 2: bad expression \"clip:colour\": unknown property \"colour\" (properties: frame, label, totalFrames, "
       "visible, x, y, rotation, scaleX, scaleY, alpha, text, stageX, stageY, width, height, children, exists)\n"},
      {"print clip",
       "line 2: bad expression \"clip\": an expression is PATH:PROPERTY (w1.d:x, :frame), $NAME, "
       "$NAME[I] or @NAME\n"},
      {"expect $score == 1", "line 2: the root controller has no field $score\n"},
  };
  for (const auto& c : cases) {
    auto r = run("frames 1\n" + c.line + "\nframes 1\n");
    EXPECT_EQ(r.status, ScriptDriver::kBroken) << c.line;
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_EQ(engine.frameCount(), static_cast<int64_t>(cases.size())) << "nothing after the broken line runs";

  std::ostringstream out, err;
  // A script that cannot be opened gives the same status as a line that cannot run, and the
  // message must hold the path.
  EXPECT_EQ(runScriptFile(engine, root, "/nonexistent/script.txt", out, err), ScriptDriver::kBroken);
  EXPECT_NE(err.str().find("/nonexistent/script.txt"), std::string::npos);
}

TEST_F(ScriptDriverTest, WaitAndFramesPastADayOfPlayAreRefusedAndMoveNoTime) {
  const std::string waitCap =
      "line 1: wait needs a number of milliseconds from 0 up to 86400000 (a day), as in "
      "\"wait 500\"\n";
  const std::string framesCap =
      "line 1: frames needs a whole number of frames from 0 up to 2592000 (a day), as in "
      "\"frames 30\"\n";
  // A day is 24 x 60 x 60 x 1000 = 86400000 ms, or 86400 x 30 = 2592000 frames, and 86400001 and
  // 2592001 are one past. The first two waits, turned into microseconds, fall just below and just
  // above the largest signed 64-bit number, and 1e400 is too large for a double. The count in hold
  // and until has the same cap, but going past it brings up their usage text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"wait 9223372036854770", waitCap},
      {"wait 9223372036854776", waitCap},
      {"wait 1e300", waitCap},
      {"wait 1e400", waitCap},
      {"wait 1000000000000", waitCap},
      {"wait 86400001", waitCap},
      {"wait -1", waitCap},
      {"frames 2592001", framesCap},
      {"frames 1e12", framesCap},
      {"hold btn 2592001",
       "line 1: hold needs a TARGET (a point \"X Y\" or a PATH, either may end in \"+ DX DY\") "
       "and how many frames to hold it, as in \"hold btn 30\"\n"},
      {"until clip:frame == 99 2592001",
       "line 1: until needs EXPR OP VALUE and at most how many frames to wait, as in \"until :label "
       "== \\\"s1\\\" 300\" (OP: ==, !=, <, <=, >, >=, contains, !contains; without the frames it waits up to "
       "900)\n"},
  };
  for (const auto& [line, message] : cases) {
    auto r = run(line + "\n");
    EXPECT_EQ(r.status, ScriptDriver::kBroken) << line;
    EXPECT_EQ(r.err, message) << line;
  }
  // The limits are tested before any time passes, so not even part of a refused wait is played.
  EXPECT_EQ(engine.clock().nowMicros(), 0);
  EXPECT_EQ(engine.frameCount(), 0);
  // A wait may have a fraction of a millisecond, though frames must be whole; after all the
  // refusals the engine still runs a script.
  EXPECT_EQ(run("wait 1000.5\nframes 3\n").status, ScriptDriver::kPassed);
}

// Counts how often the stream is flushed, and what had arrived by then.
class FlushCounter : public std::stringbuf {
 public:
  std::vector<std::string> flushed;

 protected:
  // Called when the stream is flushed. The buffer is not emptied, so each entry holds all the text
  // written up to then; 0 reports success.
  int sync() override {
    flushed.push_back(str());
    return 0;
  }
};

TEST_F(ScriptDriverTest, EveryPrintedLineIsFlushedAsItIsWritten) {
  // Whatever ends the app after it, a line printed has reached the pipe.
  FlushCounter counter;
  // A plain ostream over the counting buffer, as run() above would hide the flushes behind its own
  // string stream.
  std::ostream out(&counter);
  std::ostringstream err;
  ScriptDriver driver(engine, root);
  std::istringstream in("print clip:frame\nframes 1\nprint title:text\n");
  ASSERT_EQ(driver.run(in, out, err), ScriptDriver::kPassed) << err.str();
  // Two entries for two prints: the frames line between them flushes nothing, and the second entry
  // repeats the first line because the buffer keeps it.
  EXPECT_EQ(counter.flushed,
            (std::vector<std::string>{"clip:frame = 1\n", "clip:frame = 1\ntitle:text = \"Hello\"\n"}));
}

// Found by the script fuzzer: a line of a form feed alone read past the end of its words.
TEST_F(ScriptDriverTest, LinesOfAnyBlanksAreSkippedAndAnyBlankSeparatesACommand) {
  // One frame comes from the first line and two from the repeat, 3 in all. A form feed or vertical
  // tab may stand before a command, before a comment or alone on a line.
  auto r = run("frames 1\n\f\n\v \t\n \f# note\n\frepeat 2\n\vframes 1\n\fend\n");
  EXPECT_EQ(r.status, ScriptDriver::kPassed) << r.err;
  EXPECT_EQ(engine.frameCount(), 3);
}

TEST_F(ScriptDriverTest, APointerAtAPathFindsTheUncoveredPartOrFallsBackToTheCentre) {
  auto r = run("click btn\nclick btn2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // btn's centre (340, 320) lies on its cover's edge; its right half is free. btn2 is covered
  // entirely, so the press goes to its centre and its cover takes it, as a finger's would.
  EXPECT_EQ(clicked, (std::vector<std::string>{"btn", "cover2"}));
  ASSERT_EQ(clickX.size(), 2u);
  // The exact spot is left to the driver; it need only lie in the free half, from 340 to 380.
  EXPECT_GE(clickX[0], 340);
  EXPECT_LE(clickX[0], 380);
  // The centre of btn2 is 300 + 80 / 2 = 340.
  EXPECT_DOUBLE_EQ(clickX[1], 340);
  // The second click went to cover2, so btn's own count stays at one.
  EXPECT_EQ(root->clicks, 1);
}

TEST_F(ScriptDriverTest, PointerCommandsAtPointsUseOrdinaryHitTesting) {
  std::vector<std::string> events;
  // One listener per type on the root hears what happens to its children, and the target then
  // tells which child was hit. The type is captured by value because it changes with the loop, the
  // list by reference because it outlives the script.
  for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE})
    root->addEventListener(type,
                           [&, type](Event& e) {
                             auto& m = e.as<MouseEvent>();
                             // The cast drops the fraction, so the click at 370.5 is logged as
                             // 370.
                             events.push_back(std::string(type) + " " +
                                              static_cast<DisplayObject*>(e.target())->name() + " " +
                                              std::to_string(static_cast<int>(m.stageX())));
                           })
        .detach();
  auto r = run("down 310 310\nmove 370 310\nup 370 310\nclick 370.5 330\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The click command adds a press and a release but no move.
  EXPECT_EQ(events, (std::vector<std::string>{"mouseDown cover 310", "mouseMove btn 370", "mouseUp btn 370",
                                              "mouseDown btn 370", "mouseUp btn 370"}));
  // The first press began on cover and was released over btn, which makes no click for either;
  // only the click command's pair lands on one object.
  EXPECT_EQ(clicked, std::vector<std::string>{"btn"});
}

TEST_F(ScriptDriverTest, AScreenshotIsThePngOfTheStageAsShown) {
  engine.stage().setColor(0x102030);
  auto file = std::filesystem::temp_directory_path() / "toyphone-script-shot.png";
  // A picture left by an earlier run must not pass for the one this script writes.
  std::filesystem::remove(file);
  auto r = run("screenshot " + file.string() + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 480);
  EXPECT_EQ(cairo_image_surface_get_height(png), 800);
  // An opaque PNG loads as RGB24, whose unused top byte says nothing.
  auto rgb = [&](int x, int y) {
    // The stride is in bytes and may exceed the width of the pixels, so the row is found on the
    // byte pointer before it is read as 32-bit pixels.
    auto* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
    return reinterpret_cast<uint32_t*>(row)[x] & 0xFFFFFF;
  };
  EXPECT_EQ(rgb(5, 790), 0x102030u);    // background
  EXPECT_EQ(rgb(370, 320), 0x00FF00u);  // btn's uncovered half
  EXPECT_EQ(rgb(310, 320), 0x0000FFu);  // its cover
  cairo_surface_destroy(png);
  std::filesystem::remove(file);

  // The folder does not exist, so the write fails; that counts as a line that cannot run, not as a
  // failed expectation.
  r = run("screenshot /nonexistent/dir/shot.png\n");
  EXPECT_EQ(r.status, ScriptDriver::kBroken);
  EXPECT_NE(r.err.find("line 1: cannot write the screenshot to \"/nonexistent/dir/shot.png\""), std::string::npos);
}

TEST_F(ScriptDriverTest, ADashReadsTheScriptFromStandardInput) {
  std::istringstream in("frames 4\nprint clip:frame\n");
  // The file name "-" stands for std::cin, so its buffer is swapped for the test's script.
  auto* old = std::cin.rdbuf(in.rdbuf());
  std::ostringstream out, err;
  int status = runScriptFile(engine, root, "-", out, err);
  // Put back before the local stream goes out of scope, or std::cin would be left pointing at a
  // destroyed buffer.
  std::cin.rdbuf(old);
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(out.str(), "clip:frame = 4\n");
}

}  // namespace
