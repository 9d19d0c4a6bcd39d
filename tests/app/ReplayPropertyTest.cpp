#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "app/App.h"
#include "tests/app/DummyWindowTest.h"
#include "tests/app/PngCompare.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Random sessions in the window on SDL's dummy driver: a user's presses, drags, keys, Escape
// holds, focus changes, taps on the advert's close button and the grown-ups' gate, and bug
// reports, some taken in quick succession, pushed from a second thread into the real window
// loop at wall-clock moments, in a plain window, --noquit and the kiosk, each from an empty
// store. The window sleeps after some frames (TOYPHONE_DEBUG_SLOW_FRAMES, seeded from the
// session's seed), so that its clock catches up several frames at once, as on a loaded machine.
// Each recording replays headless to the same state at every frame and the same picture at the
// end; a difference names the first frame where they part. Each report replays to its own
// picture, and the folder lists the reports in the order the window took them.
// TOYPHONE_REPLAY_SESSIONS=N plays N sessions (3 unless set), TOYPHONE_REPLAY_SEED=S starts
// their seeds at S (1 unless set).
class ReplayPropertyTest : public DummyWindowTest {
 protected:
  ReplayPropertyTest() : DummyWindowTest("replay-property", {"TOYPHONE_DEBUG_DIGESTS", "TOYPHONE_DEBUG_SLOW_FRAMES"}) {}
};

int fromEnvironment(const char* name, int otherwise) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : otherwise;
}

std::vector<std::string> lines(const fs::path& f) {
  std::ifstream in(f);
  std::vector<std::string> all;
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

std::vector<fs::path> reportsListed(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().filename().string().rfind("report-", 0) == 0 && e.path().extension() == ".script")
      found.push_back(e.path());
  std::sort(found.begin(), found.end());
  return found;
}

// A user at the window, acting at random from a seed.
class RandomUser {
 public:
  RandomUser(uint32_t seed, const std::atomic<bool>& done) : random_(seed), done_(done) {}

  // With a parent's hold: one of the actions is sure to be Escape held past the hold (1 s), so
  // that a locked window shows the gate.
  void act(int actions, bool parentsHold) {
    for (int i = 0; i < 500 && !SDL_WasInit(SDL_INIT_VIDEO); i++) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(300ms);
    int hold = parentsHold ? upTo(actions) : -1;
    for (int i = 0; i < actions && !done_; i++) actOnce(i == hold ? kLongEscape : upTo(9));
  }

 private:
  int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  void pause(int low, int high) { std::this_thread::sleep_for(std::chrono::milliseconds(between(low, high))); }

  // A stage point: often one that does something (the start button, a friend, a dial hole, the
  // advert's close button, the gate's keys and close button), else anywhere.
  std::pair<double, double> point() {
    static const std::pair<double, double> useful[] = {{240, 688}, {240, 180}, {240, 300}, {122, 402}, {410, 60},
                                                       {430, 82},  {120, 330}, {240, 330}, {360, 330}, {120, 430},
                                                       {240, 530}, {240, 630}, {40, 40},   {240, 760}};
    if (upTo(3) > 0) return useful[upTo(std::size(useful))];
    return {between(0, 479) + 0.5, between(0, 799) + 0.5};
  }
  // The window's share for a stage point, as the letterbox places the stage in the window.
  std::pair<float, float> share(std::pair<double, double> p) {
    int w = 450, h = 750;
    if (SDL_Window* window = SDL_GetWindowFromID(1)) SDL_GetWindowSize(window, &w, &h);
    double scale = std::min(w / 480.0, h / 800.0);
    double x = (w - 480 * scale) / 2 + p.first * scale, y = (h - 800 * scale) / 2 + p.second * scale;
    return {static_cast<float>(x / w), static_cast<float>(y / h)};
  }
  void finger(Uint32 type, std::pair<double, double> p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 1;
    std::tie(e.tfinger.x, e.tfinger.y) = share(p);
    SDL_PushEvent(&e);
  }
  void mouse(Uint32 type, std::pair<double, double> p) {
    int w = 450, h = 750;
    if (SDL_Window* window = SDL_GetWindowFromID(1)) SDL_GetWindowSize(window, &w, &h);
    auto [sx, sy] = share(p);
    SDL_Event e{};
    e.type = type;
    int x = static_cast<int>(sx * w), y = static_cast<int>(sy * h);
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  static void key(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }
  static void window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  }

  static constexpr int kLongEscape = 9;
  void actOnce(int kind) {
    static const SDL_Keycode keys[] = {SDLK_m, SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_a, SDLK_SPACE};
    switch (kind) {
      case 0:
      case 1: {  // a tap
        auto p = point();
        finger(SDL_FINGERDOWN, p);
        pause(20, 120);
        finger(SDL_FINGERUP, p);
        break;
      }
      case 2: {  // a drag of a finger or the mouse
        bool byMouse = upTo(2);
        auto p = point(), q = point();
        byMouse ? mouse(SDL_MOUSEBUTTONDOWN, p) : finger(SDL_FINGERDOWN, p);
        int steps = between(2, 8);
        for (int s = 1; s <= steps; s++) {
          std::pair<double, double> at{p.first + (q.first - p.first) * s / steps,
                                       p.second + (q.second - p.second) * s / steps};
          byMouse ? mouse(SDL_MOUSEMOTION, at) : finger(SDL_FINGERMOTION, at);
          pause(5, 40);
        }
        byMouse ? mouse(SDL_MOUSEBUTTONUP, q) : finger(SDL_FINGERUP, q);
        break;
      }
      case 3: {  // a key pressed, or held with its repeats
        SDL_Keycode k = keys[upTo(std::size(keys))];
        key(k, true);
        for (int r = between(0, 4); r > 0; r--) pause(30, 80), key(k, true, true);
        key(k, false);
        break;
      }
      case 4:  // Escape, held past the hold or let go before it
      case kLongEscape: {
        key(SDLK_ESCAPE, true);
        bool past = kind == kLongEscape || upTo(2);
        for (int held = 0, until = past ? between(1300, 1600) : between(100, 700); held < until; held += 100) {
          std::this_thread::sleep_for(100ms);
          key(SDLK_ESCAPE, true, true);
        }
        key(SDLK_ESCAPE, false);
        break;
      }
      case 5:  // the focus lost and regained
        window(SDL_WINDOWEVENT_FOCUS_LOST);
        pause(50, 300);
        window(SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
      case 6:  // the mouse passing over
        mouse(SDL_MOUSEMOTION, point());
        break;
      case 7: {  // bug reports (a kiosk ignores them): one, or two or three in quick succession
        SDL_Event e{};
        e.key.keysym.sym = SDLK_s;
        e.key.keysym.mod = KMOD_LCTRL | KMOD_LSHIFT;
        for (int n = upTo(3); n >= 0; n--) {
          e.type = SDL_KEYDOWN;
          SDL_PushEvent(&e);
          e.type = SDL_KEYUP;
          SDL_PushEvent(&e);
          pause(20, 200);
        }
        break;
      }
      default: pause(100, 400); break;
    }
    pause(10, 150);
  }

  std::mt19937 random_;
  const std::atomic<bool>& done_;
};

TEST_F(ReplayPropertyTest, RandomWindowSessionsReplayHeadlessFrameForFrame) {
  const int sessions = fromEnvironment("TOYPHONE_REPLAY_SESSIONS", 3);
  const int firstSeed = fromEnvironment("TOYPHONE_REPLAY_SEED", 1);
  const std::vector<std::string> locks[] = {{}, {"--noquit"}, {"--kiosk"}};
  for (int n = 0; n < sessions; n++) {
    const uint32_t seed = static_cast<uint32_t>(firstSeed + n);
    const std::vector<std::string>& lock = locks[(seed - 1) % 3];
    SCOPED_TRACE("session seed " + std::to_string(seed) + (lock.empty() ? " in a plain window" : " " + lock[0]));
    fs::path session = dir_ / ("session-" + std::to_string(seed));
    fs::create_directories(session / "xdg");
    // Each session starts with no saved progress: a recording holds the input, not the store.
    ::setenv("XDG_DATA_HOME", (session / "xdg").c_str(), 1);
    fs::path recording = session / "recording.script", windowDigests = session / "window.digests",
             replayDigests = session / "replay.digests";

    std::vector<std::string> args{"--record", recording.string(), "--set", "kiosk.exit_hold_seconds=1", "--nolockfile"};
    args.insert(args.end(), lock.begin(), lock.end());
    std::atomic<bool> done = false;
    std::thread user([&] {
      RandomUser(seed, done).act(8, !lock.empty());
      if (!done) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;  // a signal's quit, obeyed in every window
        SDL_PushEvent(&quit);
      }
    });
    ::setenv("TOYPHONE_DEBUG_DIGESTS", windowDigests.c_str(), 1);
    ::setenv("TOYPHONE_DEBUG_SLOW_FRAMES", std::to_string(seed).c_str(), 1);
    std::ostringstream out, err;
    int status = runApp(args, out, err);
    ::unsetenv("TOYPHONE_DEBUG_SLOW_FRAMES");
    ::unsetenv("TOYPHONE_DEBUG_DIGESTS");
    done = true;
    user.join();
    ASSERT_EQ(status, 0) << err.str();

    auto said = reportsSaid(err.str());
    std::vector<fs::path> saidScripts;
    for (const auto& [png, script] : said) saidScripts.push_back(script);
    EXPECT_EQ(reportsListed(session / "xdg" / "toyphone"), saidScripts) << "listed by name, in the order taken";
    for (const auto& report : said) {
      fs::path replayed = session / "report-replayed.png";
      std::ostringstream rout, rerr;
      EXPECT_EQ(runApp({"--script", report.second.string(), "--screenshot", replayed.string()}, rout, rerr), 0)
          << report.second << ": " << rerr.str();
      EXPECT_TRUE(samePixels(report.first.string(), replayed.string()))
          << report.second << " replays to another picture";
    }

    ::setenv("TOYPHONE_DEBUG_DIGESTS", replayDigests.c_str(), 1);
    std::ostringstream rout, rerr;
    ASSERT_EQ(runApp({"--script", recording.string()}, rout, rerr), 0) << rerr.str();
    ::unsetenv("TOYPHONE_DEBUG_DIGESTS");

    std::vector<std::string> played = lines(windowDigests), replayed = lines(replayDigests);
    ASSERT_GT(played.size(), 30u) << "the window ran a second at least";
    size_t same = 0;
    while (same < played.size() && same < replayed.size() && played[same] == replayed[same]) same++;
    if (same < played.size() || same < replayed.size()) {
      std::string where = same < played.size() ? played[same] : replayed[same];
      ADD_FAILURE() << "the replay parts from the window at frame " << where.substr(0, where.find(' '))
                    << " (window: " << (same < played.size() ? played[same] : "ended")
                    << ", replay: " << (same < replayed.size() ? replayed[same] : "ended") << "); the recording is "
                    << recording;
      continue;
    }
    EXPECT_TRUE(samePixels(windowDigests.string() + ".png", replayDigests.string() + ".png"))
        << "the last pictures differ; the recording is " << recording;
  }
}

}  // namespace
}  // namespace app
