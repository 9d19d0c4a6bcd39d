#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/App.h"
#include "tests/app/DummyWindowTest.h"
#include "tests/app/PngCompare.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The window on SDL's dummy video driver, driven by SDL events pushed from a second thread as a
// user's would arrive, at wall-clock moments; what it recorded is replayed headless.
class WindowRecordTest : public DummyWindowTest {
 protected:
  WindowRecordTest() : DummyWindowTest("window-record") {}
  std::string read(const fs::path& f) {
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The report files in the user's data folder.
  std::vector<fs::path> reports() {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir_ / "xdg" / "toyphone", ec))
      if (e.path().filename().string().rfind("report-", 0) == 0) found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
  }
};

// A tap of one finger at a stage point; the window shows the whole stage (3:5 like it), so
// a finger's share of the window is the point's share of the stage.
void tap(double x, double y) {
  SDL_Event e{};
  e.tfinger.fingerId = 1;
  e.tfinger.x = static_cast<float>(x / 480);
  e.tfinger.y = static_cast<float>(y / 800);
  e.type = SDL_FINGERDOWN;
  SDL_PushEvent(&e);
  std::this_thread::sleep_for(60ms);
  e.type = SDL_FINGERUP;
  SDL_PushEvent(&e);
}

void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.type = SDL_KEYDOWN;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  SDL_PushEvent(&e);
}

void finger(Uint32 type, SDL_FingerID id, double x, double y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = static_cast<float>(x / 480);
  e.tfinger.y = static_cast<float>(y / 800);
  SDL_PushEvent(&e);
}

// Real touches: the first finger alone presses and drags, a second finger meanwhile and a
// palm (three fingers at once) press once at most, and the mouse copies SDL makes of touches
// press nothing.
TEST_F(WindowRecordTest, OnlyTheFirstFingerPressesAndDragsTheSecondAndAPalmChangeNothing) {
  std::thread user([] {
    for (int i = 0; i < 500 && !(SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetWindowFromID(1)); i++)
      std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(300ms);
    finger(SDL_FINGERDOWN, 1, 100, 100);
    std::this_thread::sleep_for(50ms);
    finger(SDL_FINGERDOWN, 2, 300, 500);  // a second finger while the first drags
    finger(SDL_FINGERMOTION, 2, 320, 520);
    std::this_thread::sleep_for(50ms);
    finger(SDL_FINGERMOTION, 1, 150, 120);
    finger(SDL_FINGERUP, 2, 320, 520);
    std::this_thread::sleep_for(50ms);
    finger(SDL_FINGERMOTION, 1, 200, 140);
    std::this_thread::sleep_for(50ms);
    finger(SDL_FINGERUP, 1, 200, 140);
    SDL_Event copy{};  // SDL's mouse copy of a touch
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    copy.button.x = 50, copy.button.y = 50;
    SDL_PushEvent(&copy);
    std::this_thread::sleep_for(100ms);
    for (SDL_FingerID id : {3, 4, 5}) finger(SDL_FINGERDOWN, id, 60 + 40.0 * id, 400);  // a palm
    for (SDL_FingerID id : {4, 3, 5}) finger(SDL_FINGERMOTION, id, 70 + 40.0 * id, 420);
    std::this_thread::sleep_for(50ms);
    for (SDL_FingerID id : {4, 3, 5}) finger(SDL_FINGERUP, id, 70 + 40.0 * id, 420);
    std::this_thread::sleep_for(200ms);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  std::ostringstream out, err;
  fs::path record = dir_ / "touches.script";
  int status = runApp({"--record", record.string(), "--set", "ads.enabled=false"}, out, err);
  user.join();
  ASSERT_EQ(status, 0) << err.str();
  std::vector<std::string> pointer;
  std::istringstream lines(read(record));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("down ", 0) == 0 || line.rfind("up ", 0) == 0) pointer.push_back(line);
  // The first finger's drag ends where it let go; the palm's first finger alone presses.
  const std::vector<std::string> expected = {"down 100 100", "up 200 140", "down 180 400", "up 190 420"};
  EXPECT_EQ(pointer, expected) << read(record);
  std::ostringstream rout, rerr;
  EXPECT_EQ(runApp({"--script", record.string()}, rout, rerr), 0) << rerr.str();
}

TEST_F(WindowRecordTest, ASessionInTheWindowReplaysHeadlessToTheBugReportsScreenshot) {
  std::thread user([this] {
    for (int i = 0; i < 500 && !SDL_WasInit(SDL_INIT_VIDEO); i++) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(300ms);
    tap(240, 688);  // start
    std::this_thread::sleep_for(200ms);
    tap(240, 180);  // the first friend, locked: the dial
    std::this_thread::sleep_for(200ms);
    tap(122, 402);  // a hole of the dial
    std::this_thread::sleep_for(150ms);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 200, move.motion.y = 300;
    SDL_PushEvent(&move);
    key(SDLK_m);  // mute
    std::this_thread::sleep_for(250ms);
    key(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT);
    for (int i = 0; i < 500 && reports().size() < 2; i++) std::this_thread::sleep_for(10ms);
    tap(404, 12);  // after the report: in the recording, not in the report
    std::this_thread::sleep_for(200ms);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  std::ostringstream out, err;
  fs::path record = dir_ / "session.script";
  int status = runApp({"--record", record.string(), "--set", "ads.enabled=false"}, out, err);
  user.join();
  ASSERT_EQ(status, 0) << err.str();

  auto files = reports();
  ASSERT_EQ(files.size(), 2u) << err.str();
  fs::path png = files[0], script = files[1];
  EXPECT_EQ(png.extension(), ".png");
  EXPECT_EQ(script.extension(), ".script");
  EXPECT_EQ(png.stem(), script.stem());
  EXPECT_NE(err.str().find("toyphone: bug report: " + png.string() + " and " + script.string() + "\n"),
            std::string::npos)
      << err.str();

  // The report's recording replays headless to its screenshot, pixel for pixel.
  std::string report = read(script);
  for (const char* line : {"\nview ", "\ndown ", "\nkeydown 77\n", "\nmove "})
    EXPECT_NE(report.find(line), std::string::npos) << line << " in\n" << report;
  EXPECT_EQ(report.find("keydown 83"), std::string::npos) << "the report's own S is not a key for the stage";
  fs::path replayed = dir_ / "replayed.png";
  std::ostringstream rout, rerr;
  ASSERT_EQ(runApp({"--script", script.string(), "--screenshot", replayed.string()}, rout, rerr), 0) << rerr.str();
  EXPECT_TRUE(samePixels(png.string(), replayed.string()));

  // The whole recording goes on from where the report's ends, and replays too.
  std::string whole = read(record);
  std::string reportLines = report.substr(0, report.rfind("done\n# "));
  EXPECT_EQ(whole.rfind(reportLines, 0), 0u) << whole;
  EXPECT_GT(whole.size(), reportLines.size());
  ASSERT_EQ(runApp({"--script", record.string()}, rout, rerr), 0) << rerr.str();
}

// The parent's hold in a --noquit window while the launch advert is up: the gate comes over
// the advert, the advert closes once the gate has gone, and a report taken at each step
// replays to its own picture.
TEST_F(WindowRecordTest, TheParentsHoldOverTheLaunchAdvertReplaysToEachReportsPicture) {
  std::thread user([this] {
    // Once the window runs (a loaded machine starts it slowly), a hold of twice the time.
    for (int i = 0; i < 500 && !(SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetWindowFromID(1)); i++)
      std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(500ms);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    for (int i = 0; i < 20; i++) {  // the key's repeats while it is held
      std::this_thread::sleep_for(100ms);
      escape.key.repeat = 1;
      SDL_PushEvent(&escape);
    }
    escape.type = SDL_KEYUP;
    SDL_PushEvent(&escape);
    std::this_thread::sleep_for(100ms);
    key(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT);
    for (int i = 0; i < 500 && reports().size() < 2; i++) std::this_thread::sleep_for(10ms);
    tap(430, 82);  // the gate's close button
    std::this_thread::sleep_for(300ms);
    tap(410, 60);  // the advert's
    std::this_thread::sleep_for(300ms);
    key(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT);
    for (int i = 0; i < 500 && reports().size() < 4; i++) std::this_thread::sleep_for(10ms);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  std::ostringstream out, err;
  int status =
      runApp({"--noquit", "--set", "kiosk.exit_hold_seconds=1", "--set", "ads.video.supported=false"}, out, err);
  user.join();
  ASSERT_EQ(status, 0) << err.str();
  auto said = reportsSaid(err.str());
  ASSERT_EQ(said.size(), 2u) << err.str();
  // Taken within a second or so: listed by name, they still come in the order taken.
  EXPECT_EQ(reports(), (std::vector<fs::path>{said[0].first, said[0].second, said[1].first, said[1].second}));

  // Each report, with what it shows checked before its end line.
  struct Report {
    fs::path png, script;
    std::string expected;
  };
  for (const Report& r : std::vector<Report>{
           {said[0].first, said[0].second,
            "expect @gate.shown == true\nexpect /:children == 3\nexpect @ads.fullscreen == 1\n"},
           // The phone, and the grown-ups' button back in its corner of the start screen.
           {said[1].first, said[1].second, "expect @gate.shown == false\nexpect /:children == 2\n"},
       }) {
    SCOPED_TRACE(r.script.filename().string());
    std::string text = read(r.script);
    size_t end = text.rfind("done\n");
    ASSERT_NE(end, std::string::npos) << text;
    fs::path checked = dir_ / "checked.script", replayed = dir_ / "replayed.png";
    std::ofstream(checked) << text.substr(0, end) << r.expected << text.substr(end);
    std::ostringstream rout, rerr;
    EXPECT_EQ(runApp({"--script", checked.string(), "--screenshot", replayed.string()}, rout, rerr), 0) << rerr.str();
    EXPECT_TRUE(samePixels(r.png.string(), replayed.string()));
  }
}

}  // namespace
}  // namespace app
