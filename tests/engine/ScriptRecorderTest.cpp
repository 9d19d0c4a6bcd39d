/*
 * Runs small scripts in a test world and checks the text that recording their input produces. A
 * script runs through a driver whose input() records, and finish() closes the recording before
 * scriptSoFar() hands it back as a script. That script is compared with exact text or run again in
 * a second world, whose event log must match the first. The last test uses a recorder without a
 * driver and follows its file while it grows.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/raster/PictureCache.h"
#include "engine/recording/InputRecorder.h"
#include "tests/engine/ScriptPadWorld.h"

using scripttest::eventsOf;
using scripttest::PadWorld;

namespace {

// Runs script in a fresh world, recording; returns the recording.
std::string recordingOf(const std::string& script) {
  PadWorld world;
  engine::ScriptDriver driver(world.engine, world.root);
  // These lines head the recording word for word. Recording starts before run, so that no input or
  // frame of the script is missed.
  driver.input().startRecording({"# header", "seed 1"});
  EXPECT_EQ(world.run(script, &driver), 0) << world.err;
  driver.input().finish();
  return driver.input().scriptSoFar();
}

TEST(ScriptRecorder, WritesEachInputAfterTheFramesBeforeIt) {
  // The recording holds resolved input, not script commands: with pad at 200, 200, the offset 0
  // -20.25 becomes 200 179.75, a click becomes down and up, and hold puts its 3 frames between the
  // two. print leaves no line, and finish() adds the closing done.
  EXPECT_EQ(recordingOf("frames 2\nwait 10.5\nclick pad + 0 -20.25\nkey 77\ndeactivate\nactivate\nview 0.88125\n"
                        "print pad:x\nhold pad 3\nmove 1e-7 0.1\nframes 4\n"),
            "# header\nseed 1\nframes 2\nwait 10.5\ndown 200 179.75\nup 200 179.75\nkeydown 77\nkeyup 77\n"
            "deactivate\nactivate\nview 0.88125\ndown 200 200\nframes 3\nup 200 200\nmove 1e-07 0.1\nframes 4\ndone\n");
}

TEST(ScriptRecorder, ARecordingReplaysToTheSameEventsFrameForFrame) {
  const std::string script =
      "frames 1\nwait 50\nclick pad\nframes 1\nwait 0.001\nclick pad + 3 3\n"
      "repeat 2\n  drag pad pad + 17.3 -9.1 3\n  rub pad + 1 1 5 4.5\nend\n"
      "wait 1000\nuntil pad:y < 0 10\n";
  // The until fails; the recording holds what ran.
  PadWorld world;
  engine::ScriptDriver driver(world.engine, world.root);
  driver.input().startRecording({});
  // The failed until is not itself recorded, only the frames it waited through, so the replay
  // below can end with 0.
  EXPECT_EQ(world.run(script, &driver), engine::ScriptDriver::kFailed);
  driver.input().finish();
  std::vector<std::string> original = world.log;
  // Waits log no event, so the final frame count and clock are added to both logs; a lost or
  // rounded wait would otherwise go unnoticed.
  original.push_back("frames " + std::to_string(world.engine.frameCount()) + ", clock " +
                     std::to_string(world.engine.clock().nowMicros()));

  PadWorld replay;
  ASSERT_EQ(replay.run(driver.input().scriptSoFar()), 0) << replay.err;
  replay.log.push_back("frames " + std::to_string(replay.engine.frameCount()) + ", clock " +
                       std::to_string(replay.engine.clock().nowMicros()));
  EXPECT_EQ(replay.log, original);
  EXPECT_GT(original.size(), 25u) << "every line but the waits put events in the log";
}

TEST(ScriptRecorder, TheFileGrowsWithTheRecordingAndTheViewReachesThePictures) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time off each other's file.
  fs::path file = fs::temp_directory_path() / ("toyphone-recorder-" + std::to_string(::getpid()) + ".script");
  PadWorld world;
  engine::InputRecorder recorder(world.engine);
  std::string why;
  ASSERT_TRUE(recorder.startRecording({"seed 9"}, file, &why)) << why;
  world.engine.runFrames(3);
  recorder.pointerMove({10, 20});
  recorder.setViewScale(1.5);
  // Opens the file afresh on each call, to see what has reached it while the recording is still
  // going on.
  auto read = [&] {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  EXPECT_EQ(read(), "seed 9\nframes 3\nmove 10 20\nview 1.5\n") << "each line is in the file as soon as it is written";
  EXPECT_EQ(world.engine.pictures().baseScale(), 1.5);
  // This run is not given the recorder, so view 2 changes the pictures but is absent from the
  // recording expected below.
  ASSERT_EQ(world.run("view 2\n"), 0) << world.err;
  EXPECT_EQ(world.engine.pictures().baseScale(), 2) << "a script's view line goes the same way";
  world.engine.runFrames(2);
  // No input follows the last 2 frames, so the recording is asked for before the file is read;
  // both must then end with frames 2.
  std::string soFar = recorder.scriptSoFar();
  EXPECT_EQ(soFar, read());
  EXPECT_EQ(read(), "seed 9\nframes 3\nmove 10 20\nview 1.5\nframes 2\n");
  fs::remove(file);

  engine::InputRecorder elsewhere(world.engine);
  EXPECT_FALSE(elsewhere.startRecording({}, "/nonexistent/dir/r.script", &why));
  EXPECT_EQ(why, "cannot write the recording to \"/nonexistent/dir/r.script\": check that its folder exists");
}

}  // namespace
