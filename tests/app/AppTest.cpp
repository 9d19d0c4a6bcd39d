/*
 * These tests judge a run by its exit status, the text it printed and the picture it wrote. Status
 * 0 means that all went well, 1 that a script's expectation failed or a picture could not be
 * written, and 2 that an option, a script or a needed file was refused. Tests of broken art build
 * a data folder in dir_ and point TOYPHONE_DATA at it; the fixture's SetUp unsets that variable,
 * so the next test starts from the usual data again.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "tests/app/AppRunFixture.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The whole program, headless, as the command line runs it.
class AppTest : public AppRunTest {
 protected:
  // One file name serves each script of a test: a new text replaces the one before, which a
  // finished run no longer needs.
  std::string script(const std::string& text) { return file("test.script", text); }
};

TEST_F(AppTest, HelpAndBadOptions) {
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_NE(out_.str().find("--screenshot"), std::string::npos);
  EXPECT_EQ(run({"--frobnicate"}), 2);
  // run() empties both streams first, so this text can only come from the run just made.
  EXPECT_NE(err_.str().find("unknown option \"--frobnicate\""), std::string::npos) << err_.str();
  EXPECT_EQ(run({"--headless", "--config", (dir_ / "missing.conf").string()}), 2);
  EXPECT_NE(err_.str().find("missing.conf"), std::string::npos) << err_.str();
}

TEST_F(AppTest, ScreenshotWritesTheStage) {
  fs::path png = dir_ / "demo.png";
  ASSERT_EQ(run({"--screenshot", png.string()}), 0) << err_.str();
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(s), 480);
  EXPECT_EQ(cairo_image_surface_get_height(s), 800);
  cairo_surface_destroy(s);

  // The parent folders do not exist, so the options are fine but the picture cannot be written: 1,
  // not the 2 of a bad option.
  EXPECT_EQ(run({"--screenshot", (dir_ / "no" / "such" / "dir.png").string()}), 1);
}

// A game alone stands in the phone's plum frame: the band below the turned game is the
// frame's colour, not a blank stage, with the back button in it.
TEST_F(AppTest, AGameAloneStandsInThePhonesFrameWithItsBackButton) {
  for (const char* game : {"story", "shopping", "workout"}) {
    SCOPED_TRACE(game);
    fs::path png = dir_ / "game.png";
    ASSERT_EQ(run({"--game", game, "--screenshot", png.string()}), 0) << err_.str();
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    auto pixel = [&](int x, int y) {
      // Cairo wants a flush before its pixels are read directly. The stride counts bytes, so the
      // row is found on a byte pointer before the 32-bit pixels are indexed.
      cairo_surface_flush(s);
      const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
      // The mask drops the top byte, which holds alpha or nothing, and leaves red, green and blue.
      return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    };
    for (auto [x, y] : {std::pair{10, 650}, {470, 790}, {100, 720}}) EXPECT_EQ(pixel(x, y), 0x2B2035u) << x << "," << y;
    EXPECT_EQ(pixel(240, 690), 0xE84A5Fu) << "the back button";
    cairo_surface_destroy(s);
  }
}

TEST_F(AppTest, ScriptStatusIsTheExitStatus) {
  EXPECT_EQ(run({"--demo", "engine", "--script",
                 script("frames 2\n"
                        "click button\n"
                        "frames 1\n"
                        "expect $presses == 1\n"
                        "expect counterBubble.counter:text == \"1\"\n"
                        "expect @sound.started contains \"sk2\"\n")}),
            0)
      << err_.str();
  // Nothing was clicked in this run, so the expectation fails. The two runs after it never get as
  // far as an expectation: one script has an unknown command, the other does not exist.
  EXPECT_EQ(run({"--demo", "engine", "--script", script("expect $presses == 5\n")}), 1);
  EXPECT_EQ(run({"--script", script("dance wildly\n")}), 2);
  EXPECT_EQ(run({"--script", (dir_ / "absent.script").string()}), 2);
}

TEST_F(AppTest, SetReachesTheEngine) {
  // The volume is the probe for both runs: 1 without --mute, 0 with it.
  EXPECT_EQ(run({"--set", "device.maker=Acme", "--script", script("expect @sound.volume == 1\n")}), 0) << err_.str();
  EXPECT_EQ(run({"--mute", "--script", script("expect @sound.volume == 0\n")}), 0) << err_.str();
}

// A script answers the grown-ups' gate as a parent would: it reads the question (the seed
// fixes it) and presses the keys by path; a wrong answer opened nothing before.
TEST_F(AppTest, AScriptAnswersTheGate) {
  // The sum is 98, so the keys pressed here give a wrong answer: the gate stays, nothing is
  // opened, and after the wait another question stands there.
  EXPECT_EQ(run({"--script", script(R"(set links.gate=true
frames 2
click feedback.feedbackButton
click feedback.feedbackMenu.yes
expect @gate.question == "sixty-two plus thirty-six"
click /gate.n1
click /gate.n5
expect @gate.shown == true
expect @opened == ""
wait 1600
expect @gate.question != "sixty-two plus thirty-six"
print @gate.answer
click /gate.close
expect @opened == ""
)")}),
            0)
      << err_.str();
  // Headless, the gate stays out of the way unless asked for.
  EXPECT_EQ(run({"--script", script("frames 2\nclick feedback.feedbackButton\nclick feedback.feedbackMenu.yes\n"
                                    "expect @gate.shown == false\nexpect @opened contains \"itms-apps://\"\n")}),
            0)
      << err_.str();
}

TEST_F(AppTest, FoldersAndDevicesAreRefusedByName) {
  struct Case {
    std::vector<std::string> args;
    std::string named;
  };
  // Reading /dev/zero would never come to an end, so a device has to be refused before its content
  // is read.
  const std::vector<Case> cases = {
      {{"--headless", "--config", dir_.string()}, dir_.string() + " is a folder, not a file"},
      {{"--headless", "--config", "/dev/zero"}, "/dev/zero is a device, not a file"},
      {{"--script", dir_.string()}, dir_.string() + " is a folder, not a file"},
      {{"--script", "/dev/zero"}, "/dev/zero is a device, not a file"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.args), 2) << c.named;
    EXPECT_NE(err_.str().find(c.named), std::string::npos) << err_.str();
  }

  // Art whose manifest is a folder names the manifest.
  fs::copy(TOYPHONE_SOURCE_DIR "/config", dir_ / "config", fs::copy_options::recursive);
  // A folder under the manifest's own name: the path exists, so a check for existence alone would
  // let it pass.
  fs::create_directories(dir_ / "art" / "symbols.json");
  ::setenv("TOYPHONE_DATA", dir_.c_str(), 1);
  // Any failure will do here; the message checked next pins down the reason.
  EXPECT_NE(run({"--headless"}), 0);
  EXPECT_NE(err_.str().find((dir_ / "art" / "symbols.json").string() + " is a folder, not a file"), std::string::npos)
      << err_.str();
}

TEST_F(AppTest, ArtWithoutThePhoneStopsNamingWhatIsMissing) {
  // The data folder set below stands for config and art alike, so the real config is copied in and
  // only the art is incomplete.
  fs::copy(TOYPHONE_SOURCE_DIR "/config", dir_ / "config", fs::copy_options::recursive);
  fs::create_directories(dir_ / "art");
  fs::copy(TOYPHONE_SOURCE_DIR "/art/demo", dir_ / "art" / "demo", fs::copy_options::recursive);
  // This manifest takes in the demo's art and no other, which leaves the phone's own symbol
  // undefined.
  std::ofstream(dir_ / "art" / "symbols.json") << R"({"include": ["demo/demo.json"], "symbols": {}})";
  ::setenv("TOYPHONE_DATA", dir_.c_str(), 1);
  EXPECT_EQ(run({"--headless"}), 2);
  EXPECT_NE(err_.str().find("PhoneShell"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find((dir_ / "art").string()), std::string::npos) << err_.str();
  // The demos need none of it.
  EXPECT_EQ(run({"--demo", "toolkit", "--script", script("frames 2\n")}), 0) << err_.str();
}

}  // namespace
}  // namespace app
