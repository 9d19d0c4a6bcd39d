#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/HoldRing.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/Window.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The window on SDL's dummy video driver, with a user's keys and the window manager's close
// requests pushed from a second thread while it runs.
class DesktopLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("TOYPHONE_DATA");
    dir_ = fs::temp_directory_path() / ("toyphone-desktop-lock-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "xdg");
    fs::create_directories(dir_ / "config");
    std::ofstream(dir_ / "config" / "toyphone.conf") << "# no art: the scene drawn in code\n";
    for (const char* name : kVariables)
      if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "cfg").c_str(), 1);
  }
  void TearDown() override {
    for (const char* name : kVariables) ::unsetenv(name);
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    fs::remove_all(dir_);
  }

  // Runs the window here while user() acts on a second thread, once SDL is up.
  template <typename Run, typename User>
  void whileOpen(Run run, User user) {
    std::thread acting([&] {
      for (int i = 0; i < 500 && !SDL_WasInit(SDL_INIT_VIDEO); i++) std::this_thread::sleep_for(10ms);
      std::this_thread::sleep_for(300ms);
      user();
      if (!done_) push(SDL_QUIT);  // a signal's quit, obeyed always, ends what is still open
    });
    run();
    done_ = true;
    acting.join();
  }

  static void push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  }
  static void key(SDL_Keycode sym, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
  static void press(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    key(sym, true, mod);
    key(sym, false, mod);
  }
  // Waits up to limit for the run to end; says whether it did.
  bool endsWithin(std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
    return done_;
  }

  static constexpr const char* kVariables[] = {"SDL_VIDEODRIVER",        "SDL_AUDIODRIVER",           "XDG_DATA_HOME",
                                               "TOYPHONE_DEBUG_CAPTURE", "TOYPHONE_DEBUG_CAPTURE_MS", "XDG_CONFIG_HOME",
                                               "TOYPHONE_DEBUG_TAPS"};
  fs::path dir_;
  std::vector<std::pair<std::string, std::string>> saved_;
  std::atomic<bool> done_ = false;
};

TEST_F(DesktopLockTest, KioskAndNoquitIgnoreQuitsUntilAParentHoldsEscape) {
  struct Case {
    std::vector<std::string> args;
    bool closes;  // the window's close request ends the run
  };
  for (const Case& c :
       std::vector<Case>{{{}, true}, {{"--noquit"}, false}, {{"--kiosk"}, false}, {{"--set", "kiosk=true"}, false}}) {
    SCOPED_TRACE(c.args.empty() ? "a plain window" : c.args.back());
    done_ = false;
    bool endedByClose = false, endedByMashing = false, endedByHold = false;
    // Without the grown-ups' gate, so that the hold alone ends the run.
    std::vector<std::string> args{"--set", "kiosk.exit_hold_seconds=1", "--set", "ads.enabled=false",
                                  "--set", "links.gate=false"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    int status = -1;
    whileOpen([&] { status = runApp(args, out, err); },
              [&] {
                push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);  // the close button, or Alt+F4 through the window manager
                endedByClose = endsWithin(400ms);
                if (endedByClose) return;
                press(SDLK_F4, KMOD_LALT);
                press(SDLK_F11);
                press(SDLK_RETURN, KMOD_LALT);
                for (int i = 0; i < 5; i++) {  // a toddler's Escapes: short, many
                  key(SDLK_ESCAPE, true);
                  std::this_thread::sleep_for(150ms);
                  key(SDLK_ESCAPE, false);
                }
                endedByMashing = endsWithin(1200ms);
                key(SDLK_ESCAPE, true);
                endedByHold = endsWithin(2500ms);
              });
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(endedByClose, c.closes);
    if (!c.closes) {
      EXPECT_FALSE(endedByMashing);
      EXPECT_TRUE(endedByHold);
    }
  }
}

// The size of the picture the window showed, through the debug capture hook, which also ends
// the run after 300 ms.
std::pair<int, int> shownSize(const fs::path& shot) {
  std::ifstream png(shot, std::ios::binary);
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  auto be = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {be(16), be(20)};
}

std::pair<int, int> screenSize() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(0, &mode);
  SDL_Quit();
  return {mode.w, mode.h};
}

// The kiosk from the command line and from the user's own settings file; a headless run reads
// no household file, so a broken one stops only the window.
TEST_F(DesktopLockTest, TheKioskFillsTheScreenAndTheHouseholdsFilesSetUpOnlyTheWindow) {
  fs::path shot = dir_ / "kiosk.png", userFile = dir_ / "cfg" / "toyphone" / "toyphone.conf";
  fs::create_directories(userFile.parent_path());
  ::setenv("TOYPHONE_DEBUG_CAPTURE", shot.c_str(), 1);
  ::setenv("TOYPHONE_DEBUG_CAPTURE_MS", "300", 1);
  std::ostringstream out, err;
  ASSERT_EQ(runApp({"--kiosk", "--set", "ads.enabled=false"}, out, err), 0) << err.str();
  EXPECT_EQ(shownSize(shot), screenSize());

  fs::remove(shot);
  std::ofstream(userFile) << "kiosk = true\nads.enabled = false\n";
  ASSERT_EQ(runApp({}, out, err), 0) << err.str();
  EXPECT_EQ(shownSize(shot), screenSize());

  std::ofstream(userFile) << "kiosk = sometimes\n";
  EXPECT_EQ(runApp({"--headless", "--screenshot", (dir_ / "headless.png").string()}, out, err), 0) << err.str();
  EXPECT_EQ(runApp({}, out, err), 2);
  EXPECT_NE(err.str().find(userFile.string()), std::string::npos) << err.str();
}

TEST_F(DesktopLockTest, ASecondStartBringsTheFirstToTheFrontAndEnds) {
  std::ostringstream out, err, secondOut, secondErr;
  int status = -1, second = -1;
  bool firstEndedToo = true;
  whileOpen(
      [&] {
        status = runApp({"--set", "ads.enabled=false"}, out, err);
      },
      [&] {
        second = runApp({"--set", "ads.enabled=false"}, secondOut, secondErr);
        firstEndedToo = endsWithin(300ms);
      });
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(second, 0) << secondErr.str();
  EXPECT_NE(secondOut.str().find("running already"), std::string::npos) << secondOut.str();
  EXPECT_FALSE(firstEndedToo);
  EXPECT_TRUE(fs::exists(dir_ / "xdg" / "toyphone" / "toyphone.lock"));
}

// A game alone: a tap on the back button in the band below the game (or Escape) ends the
// run, except in a window that ignores quits.
TEST_F(DesktopLockTest, AGameAlonesBackButtonEndsTheRunUnlessQuitsAreIgnored) {
  ::setenv("TOYPHONE_DEBUG_TAPS", "240,720", 1);
  for (bool noquit : {false, true}) {
    SCOPED_TRACE(noquit ? "--noquit" : "a plain window");
    done_ = false;
    bool ended = false;
    std::vector<std::string> args{"--game", "workout", "--set", "ads.enabled=false", "--nolockfile"};
    if (noquit) args.push_back("--noquit");
    std::ostringstream out, err;
    int status = -1;
    whileOpen([&] { status = runApp(args, out, err); }, [&] { ended = endsWithin(2500ms); });
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(ended, !noquit);
  }
  ::unsetenv("TOYPHONE_DEBUG_TAPS");
  done_ = false;
  bool ended = false;
  std::ostringstream out, err;
  whileOpen(
      [&] {
        runApp({"--game", "story", "--set", "ads.enabled=false", "--nolockfile"}, out, err);
      },
      [&] {
        press(SDLK_ESCAPE);
        ended = endsWithin(1500ms);
      });
  EXPECT_TRUE(ended) << err.str();
}

// An engine of our own with the window shown through runWindow, so that the test owns the stage.
class WindowOfOurOwn : public DesktopLockTest {
 protected:
  void SetUp() override {
    DesktopLockTest::SetUp();
    engine_ = std::make_unique<engine::Engine>(engineOptions(CommandLine{}, defaultSettings(), dir_, true));
    root_ = std::make_shared<engine::Sprite>();
  }
  void TearDown() override {
    root_.reset();
    engine_.reset();
    DesktopLockTest::TearDown();
  }
  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<engine::Sprite> root_;
};

TEST_F(WindowOfOurOwn, TheParentsExitAsksTheGateAndLeavesOnlyWhenItSaysSo) {
  WindowOptions options;
  options.noquit = true;
  options.exitHoldMs = 300;
  std::atomic<int> asked = 0;
  options.parentGate = [&](std::function<void()> leave) {
    if (++asked >= 2) leave();  // the first time the answer was wrong
  };
  bool endedOnWrongAnswer = true, endedOnRightAnswer = false;
  std::ostringstream err;
  whileOpen([&] { runWindow(*engine_, root_, options, err); },
            [&] {
              key(SDLK_ESCAPE, true);
              endedOnWrongAnswer = endsWithin(700ms);
              key(SDLK_ESCAPE, false);
              key(SDLK_ESCAPE, true);
              endedOnRightAnswer = endsWithin(2000ms);
            });
  EXPECT_FALSE(endedOnWrongAnswer) << err.str();
  EXPECT_TRUE(endedOnRightAnswer) << err.str();
  EXPECT_EQ(asked, 2);
}

TEST_F(WindowOfOurOwn, APortraitWindowTurnsLandscapeOfTheSameAreaWhileAGameRunsAndBack) {
  // T turns the view as a game does, U turns it back; P notes the window's size.
  std::vector<std::pair<int, int>> sizes;
  engine::Stage& stage = engine_->stage();
  auto listening = stage.addEventListener(engine::KeyboardEvent::KEY_DOWN, [&](engine::Event& e) {
    unsigned code = static_cast<engine::KeyboardEvent&>(e).keyCode();
    if (code == 'T') stage.setViewTurn(270);
    if (code == 'U') stage.setViewTurn(0);
    if (code == 'P') {
      int w = 0, h = 0;
      SDL_GetWindowSize(SDL_GetWindowFromID(1), &w, &h);
      sizes.emplace_back(w, h);
    }
  });
  std::ostringstream err;
  whileOpen([&] { runWindow(*engine_, root_, WindowOptions{}, err); },
            [&] {
              for (SDL_Keycode k : {SDLK_p, SDLK_t, SDLK_p, SDLK_u, SDLK_p}) {
                press(k);
                std::this_thread::sleep_for(300ms);
              }
            });
  ASSERT_EQ(sizes.size(), 3u) << err.str();
  auto [pw, ph] = sizes[0];
  auto [lw, lh] = sizes[1];
  EXPECT_LT(pw, ph);
  EXPECT_EQ(lw * 3, lh * 5) << lw << "x" << lh << ": the turned stage fills it";
  EXPECT_NEAR(static_cast<double>(lw) * lh, static_cast<double>(pw) * ph, 0.01 * pw * ph);
  EXPECT_GE(std::min(lw / 800.0, lh / 480.0) * 64, 48) << "the back button stays a fingertip";
  EXPECT_EQ(sizes[2], sizes[0]) << "back as it was";
}

// The window manager takes the focus (Alt+Tab under openbox) and the kiosk out of full screen
// (W here does that): the phone pauses as in the background, and with the focus back it fills
// the screen again. P notes whether the window is full screen.
TEST_F(WindowOfOurOwn, AKioskThatLosesTheFocusPausesAndComesBackFullScreen) {
  std::vector<std::string> heard;
  std::vector<bool> full;
  engine::Stage& stage = engine_->stage();
  auto listening = stage.addEventListener(engine::KeyboardEvent::KEY_DOWN, [&](engine::Event& e) {
    unsigned code = static_cast<engine::KeyboardEvent&>(e).keyCode();
    SDL_Window* w = SDL_GetWindowFromID(1);
    if (code == 'W') SDL_SetWindowFullscreen(w, 0);
    if (code == 'P') full.push_back(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  });
  auto paused =
      engine_->device().addEventListener(engine::Event::DEACTIVATE, [&](engine::Event&) { heard.push_back("off"); });
  auto back =
      engine_->device().addEventListener(engine::Event::ACTIVATE, [&](engine::Event&) { heard.push_back("on"); });
  WindowOptions options;
  options.kiosk = true;
  std::ostringstream err;
  whileOpen([&] { runWindow(*engine_, root_, options, err); },
            [&] {
              press(SDLK_w);
              std::this_thread::sleep_for(200ms);
              push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
              std::this_thread::sleep_for(200ms);
              press(SDLK_p);
              std::this_thread::sleep_for(200ms);
              push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
              std::this_thread::sleep_for(200ms);
              press(SDLK_p);
              std::this_thread::sleep_for(200ms);
            });
  EXPECT_EQ(heard, (std::vector<std::string>{"off", "on"})) << err.str();
  EXPECT_EQ(full, (std::vector<bool>{false, true}));
}

// The window's pixels of the hold ring's place that are the ring's cherry.
int cherryPixels(const fs::path& shot) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(shot.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return -1;
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  engine::Rectangle r = HoldRing(w, h).bounds();
  const unsigned char* data = cairo_image_surface_get_data(s);
  int count = 0;
  for (int y = std::max(0, int(r.y)); y < std::min(h, int(r.y + r.height)); ++y)
    for (int x = std::max(0, int(r.x)); x < std::min(w, int(r.x + r.width)); ++x) {
      uint32_t p = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x] & 0xFFFFFF;
      if (p == 0xE84A5F) ++count;
    }
  cairo_surface_destroy(s);
  return count;
}

// While a parent holds Escape in a locked window a ring fills over everything: there halfway
// through the hold, and not there without one.
TEST_F(WindowOfOurOwn, HoldingEscapeShowsARingOverTheStage) {
  root_->graphics().beginFill(0x8FD3F4);
  root_->graphics().drawRect(0, 0, 480, 800);
  root_->graphics().endFill();
  fs::path shot = dir_ / "ring.png";
  ::setenv("TOYPHONE_DEBUG_CAPTURE", shot.c_str(), 1);
  ::setenv("TOYPHONE_DEBUG_CAPTURE_MS", "1200", 1);
  for (bool hold : {true, false}) {
    SCOPED_TRACE(hold ? "held" : "not held");
    done_ = false;
    fs::remove(shot);
    WindowOptions options;
    options.noquit = true;
    options.exitHoldMs = 60'000;
    std::ostringstream err;
    whileOpen([&] { runWindow(*engine_, root_, options, err); },
              [&] {
                if (hold) key(SDLK_ESCAPE, true);
                endsWithin(3000ms);
              });
    if (hold)
      EXPECT_GT(cherryPixels(shot), 10) << err.str();
    else
      EXPECT_EQ(cherryPixels(shot), 0) << err.str();
  }
}

}  // namespace
}  // namespace app
