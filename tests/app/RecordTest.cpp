/*
 * Records headless runs with --record and plays the files back with --script, checking that the
 * picture, the start-up lines, the line numbers and the ending all survive the trip. Each test
 * writes its scripts into the fixture's folder, calls run, then reads the recording from disk or
 * the message from err_. The exit statuses tell the outcomes apart: 0 for a good run, 1 for an
 * expectation that failed, 2 for a script or option that stops it. A replay needs the recording of
 * the run before it, so that run is checked with ASSERT.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/App.h"
#include "tests/app/AppRunFixture.h"
#include "tests/app/PngCompare.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Headless runs that record, and their replays.
using RecordTest = AppRunTest;

TEST_F(RecordTest, AHeadlessRecordingReplaysToTheSameScreen) {
  std::string script = file("play.script",
                            "frames 2\n"
                            "click start_btn\n"
                            "click w1\n"
                            "wait 40.5\n"
                            "hold phone.base.p5 + 3 -2 4\n"
                            "until :label == \"s6\"\n"
                            "repeat 3\n"
                            "  rub phone.base.p2 5\n"
                            "end\n"
                            "key 77\n"
                            "wait 1700\n");
  ASSERT_EQ(run({"--script", script, "--record", path("rec.script"), "--screenshot", path("played.png")}), 0)
      << err_.str();
  std::string recording = read(dir_ / "rec.script");
  // rfind from position 0 can match only at the very start, so this tests a prefix. The seed line
  // is there though neither the script nor the command line gave a seed.
  EXPECT_EQ(
      recording.rfind("# A toyphone session: replay it with  toyphone --script THIS_FILE\nrecording\nseed 1\n", 0), 0u)
      << recording;
  EXPECT_NE(recording.find("\nset ads.display=none\n"), std::string::npos) << "headless, adverts are only counted";
  EXPECT_EQ(recording.find("\nrub "), std::string::npos) << "a recording holds the events, not the gestures";

  // The replay writes to a picture of its own, so that the first run's picture is still there to
  // compare with.
  ASSERT_EQ(run({"--script", path("rec.script"), "--screenshot", path("replayed.png")}), 0) << err_.str();
  EXPECT_TRUE(samePixels(path("played.png"), path("replayed.png")));
}

TEST_F(RecordTest, StartUpLinesComeBeforeTheCommandLinesOwnOptions) {
  std::string script = file("start.script",
                            "# the engine demo, seeded\n"
                            "seed 7\n"
                            "set ads.enabled=false\n"
                            "demo engine\n"
                            "mute\n"
                            "frames 1\n"
                            "expect $presses == 0\n"
                            "expect @sound.volume == 0\n");
  ASSERT_EQ(run({"--script", script, "--record", path("a.script")}), 0) << err_.str();
  std::string a = read(dir_ / "a.script");
  // Each piece begins and ends with a newline, so it matches a whole line and not a part of a
  // longer one.
  for (const char* line : {"\nseed 7\n", "\nset ads.enabled=false\n", "\ndemo engine\n", "\nmute\n"})
    EXPECT_NE(a.find(line), std::string::npos) << line << " in\n" << a;

  // The same script again, with options that contradict it: seed 9 stands over the script's 7, and
  // ads.enabled=true over its false.
  ASSERT_EQ(run({"--script", script, "--seed", "9", "--set", "ads.enabled=true", "--record", path("b.script")}), 0)
      << err_.str();
  std::string b = read(dir_ / "b.script");
  EXPECT_NE(b.find("\nseed 9\n"), std::string::npos) << b;
  EXPECT_NE(b.find("\nset ads.enabled=true\n"), std::string::npos) << b;

  struct Case {
    std::string header, err;
  };
  for (const Case& c : std::vector<Case>{
           {"seed x\n", "bad.script line 1: seed needs a whole number from 0 up, got \"x\""},
           {"\nmute please\n", "bad.script line 2: mute takes nothing after it"},
           {"demo phone\n", "bad.script line 1: demo is \"engine\", \"toolkit\" or \"symbol:NAME\", got \"phone\""},
           {"set =1\n", "bad.script line 1: set needs KEY=VALUE, got \"=1\""},
       }) {
    EXPECT_EQ(run({"--script", file("bad.script", c.header + "frames 1\n")}), 2) << c.header;
    EXPECT_NE(err_.str().find(c.err), std::string::npos) << err_.str();
  }
}

TEST_F(RecordTest, AScriptOnStandardInputKeepsItsStartUpLinesAndLineNumbers) {
  std::istringstream in("seed 5\ndemo engine\nframes 1\nexpect $presses == 3\n");
  // The buffer goes back before any check, since std::cin must not keep a pointer to in's buffer
  // once in is gone.
  auto* old = std::cin.rdbuf(in.rdbuf());
  int status = run({"--script", "-", "--record", path("stdin.script")});
  std::cin.rdbuf(old);
  EXPECT_EQ(status, 1);
  // The expectation is the fourth line of the input, so the two start-up lines before it are
  // counted too.
  EXPECT_EQ(err_.str(), "FAIL line 4: $presses = 0, expected == 3\n");
  std::string recording = read(dir_ / "stdin.script");
  EXPECT_NE(recording.find("\nseed 5\ndemo engine\n"), std::string::npos) << recording;
  // "frames 1\n" is 9 characters and "done\n" is 5, hence 14. A run whose expectation failed still
  // closes its recording.
  EXPECT_EQ(recording.substr(recording.size() - 14), "frames 1\ndone\n");
}

TEST_F(RecordTest, ARecordingCutOffSaysSoWhereAScriptByHandNeedsNoEndLine) {
  ASSERT_EQ(
      run({"--script", file("hand.script", "frames 2\nmove 100 587.78\nframes 1\n"), "--record", path("rec.script")}),
      0)
      << err_.str();
  std::string whole = read(dir_ / "rec.script");
  ASSERT_EQ(whole.substr(whole.size() - 5), "done\n") << whole;
  size_t lastMove = whole.find("587.78");
  ASSERT_NE(lastMove, std::string::npos) << whole;

  struct Case {
    std::string name, text;
    int status;
    std::string err;  // a piece of the message
  };
  // The cuts are counted from the end: 5 characters drop "done\n" whole, while 3 leave "do". The
  // cut at lastMove + 5 leaves "587.7", which still reads as a number, so the value alone cannot
  // show that something is lacking.
  for (const Case& c : std::vector<Case>{
           {"whole", whole, 0, ""},
           {"without its end line", whole.substr(0, whole.size() - 5), 2,
            "the recording is cut off: it ends without its last line \"done\""},
           {"cut inside a number", whole.substr(0, lastMove + 5), 2,
            "it replayed up to the line before, the last being cut"},
           {"cut inside the end line", whole.substr(0, whole.size() - 3), 2, "cut off"},
           {"a line after the end", whole + "frames 1\n", 2, "nothing may follow \"done\""},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run({"--script", file("replay.script", c.text)}), c.status) << err_.str();
    // The empty piece of the whole recording is found in any text, so the status decides that
    // case.
    EXPECT_NE(err_.str().find(c.err), std::string::npos) << err_.str();
  }
}

TEST_F(RecordTest, ARecordingThatCannotBeWrittenStopsTheRun) {
  // There is no script here, so --headless is given outright; the folders above r.script do not
  // exist.
  EXPECT_EQ(run({"--headless", "--record", path("no/such/folder/r.script")}), 2);
  EXPECT_NE(err_.str().find("cannot write the recording to"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace app
