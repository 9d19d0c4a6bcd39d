#include "app/Window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/BugReport.h"
#include "app/FrameLog.h"
#include "app/HoldRing.h"
#include "app/KeyMap.h"
#include "app/Letterbox.h"
#include "app/ParentExit.h"
#include "app/ParentNotice.h"
#include "app/QuietStderr.h"
#include "app/SdlAudioOutput.h"
#include "app/StageView.h"
#include "app/WindowDisplay.h"
#include "app/WindowShape.h"
#include "app/WindowSlowFrames.h"
#include "engine/Engine.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"
#include "engine/recording/InputRecorder.h"
#include "engine/recording/StateDigest.h"

namespace app {

namespace {

// After a stall (a dragged window, a debugger) the game resumes rather than racing to catch up.
constexpr int64_t kMaxStepMicros = 100'000;

// The phone's back button is 64 stage pixels wide: at three quarters of a logical pixel per
// stage pixel it stays 48 logical pixels, about 9 mm, a child's fingertip.
constexpr double kFingertipScale = 0.75;
// Room kept free on the screen for the window's title bar and a panel.
constexpr int kDecorationRoom = 60;

// Debug hooks for looking at the real window under Xvfb, read from the environment:
// TOYPHONE_DEBUG_CAPTURE=FILE.png writes what the window shows after TOYPHONE_DEBUG_CAPTURE_MS
// (default 1500) milliseconds and closes the window; TOYPHONE_DEBUG_TAPS="x,y;x,y" taps those
// stage points as touches, one every 300 ms from the start, through the touch input path;
// TOYPHONE_DEBUG_WINDOW=WxH resizes the window once it is open; TOYPHONE_DEBUG_DIGESTS=FILE
// writes each frame's state digest to FILE (engine/recording/StateDigest.h), as a replay does;
// TOYPHONE_DEBUG_CAPTURE_WHOLE=FILE.png writes, beside the capture, the same frame drawn whole;
// TOYPHONE_DEBUG_FIRST_FRAME=1 prints the steady clock in nanoseconds and VmHWM in kilobytes
// once the first frame is presented, and ends the process there (a cold start's benchmark);
// TOYPHONE_DEBUG_SLOW_FRAMES=SEED sleeps after some frames (app/WindowSlowFrames.h).
struct DebugHooks {
  std::string captureFile;
  std::string digestsFile;
  std::string wholeFile;
  bool endAtFirstFrame = false;
  int windowW = 0, windowH = 0;
  int64_t captureAtMicros = 1'500'000;
  std::vector<engine::Point> taps;

  static DebugHooks fromEnvironment() {
    DebugHooks h;
    if (const char* f = std::getenv("TOYPHONE_DEBUG_CAPTURE")) h.captureFile = f;
    if (const char* f = std::getenv("TOYPHONE_DEBUG_DIGESTS")) h.digestsFile = f;
    if (const char* f = std::getenv("TOYPHONE_DEBUG_CAPTURE_WHOLE")) h.wholeFile = f;
    if (const char* f = std::getenv("TOYPHONE_DEBUG_FIRST_FRAME")) h.endAtFirstFrame = *f && std::string(f) != "0";
    if (const char* ms = std::getenv("TOYPHONE_DEBUG_CAPTURE_MS")) h.captureAtMicros = std::atoll(ms) * 1000;
    if (const char* size = std::getenv("TOYPHONE_DEBUG_WINDOW")) std::sscanf(size, "%dx%d", &h.windowW, &h.windowH);
    if (const char* taps = std::getenv("TOYPHONE_DEBUG_TAPS")) {
      std::stringstream in(taps);
      std::string pair;
      while (std::getline(in, pair, ';')) {
        double x = 0, y = 0;
        if (std::sscanf(pair.c_str(), "%lf,%lf", &x, &y) == 2) h.taps.push_back({x, y});
      }
    }
    return h;
  }
};

class Window {
 public:
  Window(engine::Engine& engine, const WindowOptions& options, std::ostream& err)
      : engine_(engine), options_(options), err_(err), audio_(engine.mixer()), input_(engine) {
    if (!debug_.digestsFile.empty()) digests_.emplace(engine, debug_.digestsFile);
    if (ignoresQuits())
      parentExit_.emplace(engine, input_, options.exitHoldMs, options.parentGate, [this] { running_ = false; });
  }
  ~Window() { shutDown(); }

  bool startRecording();
  // Opens the frame log, when one is asked for; false when it cannot be written.
  bool startFrameLog(const engine::DisplayObject* root);
  bool open();
  // open() failed for want of a display (not some other fault of the window).
  bool noDisplay() const { return noDisplay_; }
  void run();
  // Runs options.replay, showing each of its frames; returns its status.
  int replay();
  // The phases of one turn of run(): input, the engine's frames, drawing what changed.
  void waitForEvents();
  bool advanceEngine(int64_t stepMicros);
  bool drawChanges();

 private:
  // Input that has arrived and waits for the end of the next display frame.
  struct Pending {
    enum class Kind { Down, Up, Move, KeyDown, KeyUp, Deactivate, Activate, View, Report } kind;
    engine::Point at{};
    unsigned code = 0;
    double scale = 1;
  };

  void shutDown();
  // Starts the sound once its device has opened, or says why it did not.
  void takeAudio();
  void handle(const SDL_Event& e);
  void handleKey(const SDL_KeyboardEvent& key, bool down);
  void toggleFullscreen();
  // A kiosk that got the focus back fills the screen again and keeps the keyboard.
  void holdKiosk();
  // Draws the parent's hold ring (when ring > 0) and the notice over what draw() drew.
  void drawOverlays(double ring);
  // Closing, Alt+F4 and the window's shortcuts are ignored: a kiosk or --noquit.
  bool ignoresQuits() const { return options_.kiosk || options_.noquit; }
  void bringToFront();
  // Turns the window with a game's view, and keeps its smallest size a fingertip's.
  void followViewTurn();
  SDL_Rect usableBounds() const;
  WindowSize room() const;
  WindowSize fingertipMinimum(bool sideways) const;
  // Pointer input in drawable pixels; presses on the border are dropped.
  void pointerDown(double px, double py);
  void pointerUp(double px, double py);
  void pointerMove(double px, double py);
  // Window coordinates (what the mouse reports) to drawable pixels.
  engine::Point toPixels(int x, int y) const;
  void queue(Pending p);
  void queuePointer(Pending::Kind kind, double px, double py);
  void queueViewScale(double scale);
  // Runs the clock's tasks up to and including the next display frame, if it is due by
  // limitMicros; returns whether it ran.
  bool runToNextFrame(int64_t limitMicros);
  void deliverPending();
  void writeReport();
  bool updateOutputSize();
  void updateCursor();
  // Redraws what changed into the window's surface; false when nothing did.
  bool draw();
  // Shows what draw() redrew, or the whole window.
  void present(bool whole);
  void releaseSurface();
  void runDebugHooks(int64_t elapsedMicros);
  bool capture(const std::string& file);
  // At the end of each frame of a replay: the window's events handled, the frame drawn and shown.
  void showReplayFrame();
  [[noreturn]] void endAtFirstFrame();
  // The stage drawn whole afresh at the window's size, to set beside what the window shows.
  bool writeWhole(const std::string& file);

  engine::Engine& engine_;
  WindowOptions options_;
  std::ostream& err_;
  SdlAudioOutput audio_;
  // The sound device being opened on a thread of its own; audioReady_ once it has tried.
  std::thread audioOpening_;
  std::atomic<bool> audioReady_ = false;
  bool audioOpened_ = false;  // written by that thread before audioReady_
  engine::InputRecorder input_;
  std::vector<Pending> pending_;
  double viewScale_ = 1;   // the pictures' scale once what is pending has been delivered
  bool swallowS_ = false;  // the S of a Ctrl+Shift+S is down: its release is not a key for the stage
  SDL_Window* window_ = nullptr;
  // The window's own surface is the one frame buffer: cairo draws into it where its pixels are
  // laid out as cairo's, and the changed rectangles are presented from it. Otherwise cairo
  // draws into a surface of its own, copied over through bridge_.
  SDL_Surface* windowSurface_ = nullptr;
  void* windowPixels_ = nullptr;
  bool surfaceStale_ = true;  // the window changed size: SDL makes its surface anew
  cairo_surface_t* surface_ = nullptr;
  SDL_Surface* bridge_ = nullptr;
  std::vector<SDL_Rect> changed_;  // what the last draw redrew
  bool changedAll_ = false;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool sdlStarted_ = false;
  bool noDisplay_ = false;
  bool running_ = true;
  bool dirty_ = true;
  bool exposed_ = true;  // the window must show its picture again, changed or not
  int pixelW_ = 0, pixelH_ = 0;
  Letterbox box_;
  StageView view_;
  // The press the stage is following: from the mouse, or from one finger.
  bool pressed_ = false;
  bool pressedByFinger_ = false;
  SDL_FingerID finger_ = 0;
  int cursorShown_ = -1, cursorHand_ = -1;
  // The one way a parent leaves a window that ignores quits, through the grown-ups' gate.
  std::optional<ParentExit> parentExit_;
  ParentNotice notice_;
  std::string overlaid_ = "0";          // what the ring and the notice showed over the last picture
  bool sideways_ = false;               // the view lay turned for a game at the last look
  WindowSize portrait_;                 // the window's size before a game turned it
  std::optional<WindowSize> turnedTo_;  // the size the window was turned to, while it lasts
  DebugHooks debug_ = DebugHooks::fromEnvironment();
  WindowSlowFrames slowFrames_ = WindowSlowFrames::fromEnvironment();
  std::optional<engine::DigestLog> digests_;
  std::optional<FrameLog> frameLog_;
  const engine::DisplayObject* screenRoot_ = nullptr;
  double redrawn_ = 0;    // the share of the window the last draw redrew
  Stopwatch sinceShown_;  // a replay's engine time: from one frame shown to the next
  size_t nextTap_ = 0;
  bool tapDown_ = false;
};

bool Window::startRecording() {
  std::string why;
  if (input_.startRecording(options_.recordingHeader, options_.recordFile, &why)) return true;
  err_ << "toyphone: " << why << "\n";
  return false;
}

bool Window::startFrameLog(const engine::DisplayObject* root) {
  if (options_.frameLog.empty()) return true;
  frameLog_.emplace(options_.frameLog);
  if (frameLog_->ok()) {
    screenRoot_ = root;
    return true;
  }
  err_ << "toyphone: cannot write the frame log \"" << options_.frameLog << "\"\n";
  return false;
}

bool Window::open() {
  // Full screen stays up when the focus goes to another window (a parent's notification).
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Ignoring quits, closing the window sends only its close event, which is ignored; SDL_QUIT
  // still comes from a signal or the session's end, and is obeyed. (Hints outlive SDL_Quit.)
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, ignoresQuits() ? "0" : "1");
  SDL_SetHint(SDL_HINT_WINDOWS_NO_CLOSE_ON_ALT_F4, ignoresQuits() ? "1" : "0");
  // Every pixel is drawn by cairo at the window's size, so the GPU would only take a copy; a
  // GL driver costs some 90 MB of memory for that. The window's plain surface unless asked for.
  if (!engine_.config().getBool("view.accelerated")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::string why;
  if (!(options_.display ? options_.display : std::make_shared<WindowDisplay>())->wait(&why)) {
    err_ << "toyphone: no display to open a window on (" << why << "); use --headless for scripts and screenshots\n";
    noDisplay_ = true;
    return false;
  }
  sdlStarted_ = true;
  // When nothing else starts SDL falls back to a window in memory that nobody sees: that is no
  // display, unless asked for by name (SDL_VIDEODRIVER=dummy, as the tests do).
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    err_ << "toyphone: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set, or nothing "
            "answers there); use --headless for scripts and screenshots\n";
    noDisplay_ = true;
    return false;
  }

  // Portrait like the stage, view.height tall (750) when the screen has room, smaller when not.
  int h = engine_.config().getInt("view.height");
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) h = std::min(h, usable.h - 60);
  h = std::max(h, 400);
  h -= h % 5;  // so that 3:5 comes out in whole pixels and no sliver of border shows
  int w = h * 3 / 5;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen || options_.kiosk) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    err_ << "toyphone: cannot open a window: " << SDL_GetError() << "\n";
    return false;
  }
  // The window manager's shortcuts (Alt+Tab, Alt+F4, the super key) reach the phone instead.
  if (options_.kiosk) SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
  WindowSize least = fingertipMinimum(false);
  SDL_SetWindowMinimumSize(window_, least.w, least.h);
  if (debug_.windowW > 0 && debug_.windowH > 0) SDL_SetWindowSize(window_, debug_.windowW, debug_.windowH);
  followViewTurn();
  if (!SDL_GetWindowSurface(window_)) {
    err_ << "toyphone: cannot draw into the window: " << SDL_GetError() << "\n";
    return false;
  }

  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  engine_.device().setUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  // The sound device opens beside the first frame's drawing; the first sound plays once it is
  // ready (takeAudio). Its probes' own messages are kept from standard error meanwhile.
  audioOpening_ = std::thread([this] {
    QuietStderr quiet;
    audioOpened_ = audio_.openDevice();
    // SDL keeps per-thread data (its error text) that only its own threads free at their end.
    SDL_TLSCleanup();
    audioReady_ = true;
  });
  // The window's scale is the recording's first line, before any frame.
  updateOutputSize();
  deliverPending();
  return true;
}

void Window::takeAudio() {
  if (!audioOpening_.joinable() || !audioReady_) return;
  audioOpening_.join();
  if (audioOpened_)
    audio_.start();
  else
    err_ << "toyphone: " << audio_.lastError() << "\n";
}

void Window::shutDown() {
  if (audioOpening_.joinable()) audioOpening_.join();
  audio_.close();
  engine_.device().setUrlOpener({});
  releaseSurface();
  if (window_) SDL_DestroyWindow(window_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (hand_) SDL_FreeCursor(hand_);
  window_ = nullptr, arrow_ = hand_ = nullptr;
  if (sdlStarted_) SDL_Quit();
  sdlStarted_ = false;
}

void Window::run() {
  const double ticksPerMicro = SDL_GetPerformanceFrequency() / 1e6;
  Uint64 started = SDL_GetPerformanceCounter(), last = started;
  while (running_) {
    waitForEvents();
    if (!running_) break;

    Uint64 now = SDL_GetPerformanceCounter();
    int64_t step = static_cast<int64_t>((now - last) / ticksPerMicro);
    last = now;
    runDebugHooks(static_cast<int64_t>((now - started) / ticksPerMicro));

    Stopwatch watch;
    if (!advanceEngine(step)) break;
    const double engineMs = watch.lapMs();
    bool drew = drawChanges();
    const double drawMs = watch.lapMs();
    // Shown again whole when the window was uncovered or made anew, changed or not.
    bool whole = exposed_ && surface_;
    if (whole) exposed_ = false;
    bool captureNow = !debug_.captureFile.empty() &&
                      (SDL_GetPerformanceCounter() - started) / ticksPerMicro >= debug_.captureAtMicros;
    // Only a new picture is presented; otherwise the window keeps what it shows.
    if (!drew && !whole && !captureNow) continue;
    if (drew || whole) present(whole);
    const double presentMs = watch.lapMs();
    if (debug_.endAtFirstFrame) endAtFirstFrame();
    if (captureNow) {
      if (!capture(debug_.captureFile)) err_ << "toyphone: cannot write " << debug_.captureFile << "\n";
      running_ = false;
    }
    if (frameLog_)
      frameLog_->write(
          {engine_.frameCount(), engineMs, drawMs, presentMs, redrawn_, engine_.pictures().cachedRasterBytes(),
           FrameLog::screenOf(screenRoot_, options_.controller ? options_.controller.get() : screenRoot_)});
  }
}

int Window::replay() {
  engine_.setFrameEndHook([this] { showReplayFrame(); });
  sinceShown_.lapMs();
  const int status = options_.replay();
  engine_.setFrameEndHook(nullptr);
  return status;
}

void Window::showReplayFrame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  // The replay's input is the script's: of what the window took only its scale reaches the
  // engine (the pictures are made for the window's pixels), and a script's view line overrides it.
  std::erase_if(pending_, [](const Pending& p) { return p.kind != Pending::Kind::View; });
  deliverPending();
  if (!running_) return;
  const double engineMs = sinceShown_.lapMs();
  dirty_ = true;
  const bool drew = drawChanges();
  const double drawMs = sinceShown_.lapMs();
  const bool whole = exposed_ && surface_;
  if (whole) exposed_ = false;
  if (drew || whole) present(whole);
  const double presentMs = sinceShown_.lapMs();
  if (frameLog_ && (drew || whole))
    frameLog_->write({engine_.frameCount(), engineMs, drawMs, presentMs, redrawn_,
                      engine_.pictures().cachedRasterBytes(),
                      FrameLog::screenOf(screenRoot_, options_.controller ? options_.controller.get() : screenRoot_)});
}

void Window::waitForEvents() {
  SDL_Event e;
  // Sleep until the clock's next task (a display frame, usually) is due, waking early for input.
  int64_t due = engine_.scheduler().nextDueMicros() - engine_.clock().nowMicros();
  // Rounded up: waking a fraction of a millisecond early would spin until the frame is due.
  int waitMs =
      static_cast<int>(std::clamp<int64_t>((due + 999) / 1000, 0, static_cast<int64_t>(engine_.frameIntervalMs()) + 1));
  if (waitMs > 0 && SDL_WaitEventTimeout(&e, waitMs)) handle(e);
  while (SDL_PollEvent(&e)) handle(e);
  if (options_.frontRequested && options_.frontRequested()) bringToFront();
  if (options_.leaveRequested && !ignoresQuits() && options_.leaveRequested()) running_ = false;
}

bool Window::advanceEngine(int64_t stepMicros) {
  // The virtual clock follows the wall clock; a frame that ran means a new picture. Input
  // reaches the engine just after a frame, so that a recording's "frames N" before it puts
  // it back exactly there.
  int64_t framesBefore = engine_.frameCount();
  int64_t target = engine_.clock().nowMicros() + std::min(stepMicros, kMaxStepMicros);
  while (running_ && !pending_.empty() && runToNextFrame(target)) deliverPending();
  // Once the parent has left (the gate answered), the run ends there.
  if (!running_) return false;
  engine_.scheduler().runUntil(target);
  if (!running_) return false;
  if (engine_.frameCount() != framesBefore) {
    dirty_ = true;
    slowFrames_.afterFrames();
  }
  return true;
}

bool Window::drawChanges() {
  takeAudio();
  followViewTurn();
  if (updateOutputSize()) dirty_ = true;
  updateCursor();
  redrawn_ = 0;
  // The parent's hold ring and the grown-ups' notice stand over the stage's picture: when
  // either changes the stage is drawn whole beneath them, and they over whatever was drawn.
  const double ring = parentExit_ ? parentExit_->heldShare() : 0;
  const int64_t nowMicros = engine_.clock().nowMicros();
  if (options_.takeMessages) notice_.add(options_.takeMessages(), nowMicros);
  const bool noticeUp = notice_.showing(nowMicros);
  std::string overlay = std::to_string(static_cast<int>(ring * 200));
  for (const std::string& line : notice_.lines()) overlay += "\n" + line;
  if (overlay != overlaid_) view_.forget(), dirty_ = true, overlaid_ = overlay;
  bool drew = dirty_ && surface_ && draw();
  if (drew && (ring > 0 || noticeUp)) drawOverlays(ring);
  return drew;
}

void Window::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: running_ = false; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (!ignoresQuits()) running_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST: queue({Pending::Kind::Deactivate}); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          queue({Pending::Kind::Deactivate});
          // A window manager that iconifies the kiosk anyway (openbox's Alt+Tab does) gets it
          // back at once: the phone stays on the screen it locks.
          if (options_.kiosk) SDL_RestoreWindow(window_);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          holdKiosk();
          queue({Pending::Kind::Activate});
          break;
        case SDL_WINDOWEVENT_EXPOSED: dirty_ = exposed_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: dirty_ = exposed_ = surfaceStale_ = true; break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: queue({Pending::Kind::Deactivate}); break;
    case SDL_APP_DIDENTERFOREGROUND: queue({Pending::Kind::Activate}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (pressed_) break;
        engine::Point p = toPixels(e.button.x, e.button.y);
        pointerDown(p.x, p.y);
        if (pressed_) pressedByFinger_ = false;
      } else if (pressed_ && !pressedByFinger_) {
        engine::Point p = toPixels(e.button.x, e.button.y);
        pointerUp(p.x, p.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || (pressed_ && pressedByFinger_)) break;
      {
        engine::Point p = toPixels(e.motion.x, e.motion.y);
        pointerMove(p.x, p.y);
      }
      break;
    case SDL_FINGERDOWN:
      if (!pressed_) {
        pointerDown(e.tfinger.x * pixelW_, e.tfinger.y * pixelH_);
        if (pressed_) pressedByFinger_ = true, finger_ = e.tfinger.fingerId;
      }
      break;
    case SDL_FINGERUP:
      if (pressed_ && pressedByFinger_ && e.tfinger.fingerId == finger_)
        pointerUp(e.tfinger.x * pixelW_, e.tfinger.y * pixelH_);
      break;
    case SDL_FINGERMOTION:
      if (pressed_ && pressedByFinger_ && e.tfinger.fingerId == finger_)
        pointerMove(e.tfinger.x * pixelW_, e.tfinger.y * pixelH_);
      break;
    case SDL_KEYDOWN: handleKey(e.key, true); break;
    case SDL_KEYUP: handleKey(e.key, false); break;
    default: break;
  }
}

void Window::handleKey(const SDL_KeyboardEvent& key, bool down) {
  SDL_Keycode sym = key.keysym.sym;
  bool altEnter = (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
  if (sym == SDLK_F11 || altEnter) {
    if (down && !key.repeat && !options_.kiosk) toggleFullscreen();
    return;
  }
  // Ctrl+Shift+S: a parent's bug report. Its Ctrl and Shift have reached the stage as keys. A
  // kiosk ignores it: a toddler's mashing would fill the disk with reports.
  bool report = sym == SDLK_s && (key.keysym.mod & KMOD_CTRL) && (key.keysym.mod & KMOD_SHIFT);
  if (down && report && !options_.kiosk) {
    if (!key.repeat) queue({Pending::Kind::Report});
    swallowS_ = true;
    return;
  }
  if (!down && sym == SDLK_s && swallowS_) {
    swallowS_ = false;
    return;
  }
  unsigned code = stageKeyCode(sym);
  if (code == 0) return;
  Pending p{down ? Pending::Kind::KeyDown : Pending::Kind::KeyUp};
  p.code = code;
  queue(p);
}

void Window::holdKiosk() {
  if (!options_.kiosk || !window_) return;
  // The window manager took the focus (and perhaps the full screen) anyway: the phone has
  // paused meanwhile, and comes back filling the screen with the keyboard kept.
  Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  if (!(flags & SDL_WINDOW_FULLSCREEN_DESKTOP)) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
  dirty_ = exposed_ = true;
}

void Window::drawOverlays(double ring) {
  cairo_t* cr = cairo_create(surface_);
  if (ring > 0) HoldRing(pixelW_, pixelH_).draw(cr, ring);
  notice_.draw(cr, pixelW_, pixelH_);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  changedAll_ = true;
}

void Window::toggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  dirty_ = exposed_ = true;
}

void Window::bringToFront() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

SDL_Rect Window::usableBounds() const {
  SDL_Rect usable{0, 0, 0, 0};
  int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {0, 0, 0, 0};
  return usable;
}

WindowSize Window::room() const {
  SDL_Rect usable = usableBounds();
  if (usable.w <= 0) return {};
  return {usable.w, usable.h - kDecorationRoom};
}

WindowSize Window::fingertipMinimum(bool sideways) const {
  const engine::Stage& stage = engine_.stage();
  int w = static_cast<int>(stage.stageWidth()), h = static_cast<int>(stage.stageHeight());
  if (sideways) std::swap(w, h);
  return smallestAtScale(w, h, kFingertipScale, room());
}

void Window::followViewTurn() {
  int turn = engine_.stage().viewTurn();
  bool sideways = turn == 90 || turn == 270;
  if (sideways == sideways_) return;
  sideways_ = sideways;
  WindowSize least = fingertipMinimum(sideways);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  WindowSize now{w, h}, to = now;
  bool fixed =
      SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED);
  if (options_.turnWindow && !fixed) {
    const engine::Stage& stage = engine_.stage();
    int stageW = static_cast<int>(stage.stageWidth()), stageH = static_cast<int>(stage.stageHeight());
    if (sideways && now.h > now.w) {
      portrait_ = now;
      to = sameAreaShaped(now, stageH, stageW, room());
      turnedTo_ = to;
    } else if (!sideways && turnedTo_) {
      // Back as it was, unless the parent has resized the window meanwhile.
      to = now == *turnedTo_ ? portrait_ : sameAreaShaped(now, stageW, stageH, room());
      turnedTo_.reset();
    }
  }
  if (to == now) {
    SDL_SetWindowMinimumSize(window_, least.w, least.h);
    return;
  }
  // SDL grows a window to its minimum at once: the old minimum must not hold the new shape.
  SDL_SetWindowMinimumSize(window_, std::min(least.w, least.h), std::min(least.w, least.h));
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_SetWindowSize(window_, to.w, to.h);
  // Turned about its centre, kept on the screen.
  SDL_Rect usable = usableBounds();
  x += (now.w - to.w) / 2, y += (now.h - to.h) / 2;
  if (usable.w > 0) {
    x = std::clamp(x, usable.x, std::max(usable.x, usable.x + usable.w - to.w));
    y = std::clamp(y, usable.y, std::max(usable.y, usable.y + usable.h - to.h));
  }
  SDL_SetWindowPosition(window_, x, y);
  SDL_SetWindowMinimumSize(window_, least.w, least.h);
  dirty_ = exposed_ = true;
}

void Window::pointerDown(double px, double py) {
  if (!box_.isOnStage(px, py)) return;
  pressed_ = true;
  queuePointer(Pending::Kind::Down, px, py);
}

void Window::pointerUp(double px, double py) {
  pressed_ = false;
  queuePointer(Pending::Kind::Up, px, py);
}

void Window::pointerMove(double px, double py) {
  // Over the border the stage hears nothing, unless a press that began on it is being dragged.
  if (!pressed_ && !box_.isOnStage(px, py)) return;
  queuePointer(Pending::Kind::Move, px, py);
}

void Window::queuePointer(Pending::Kind kind, double px, double py) {
  // A hundredth of a stage pixel is finer than any finger, and keeps a recording readable.
  engine::Point p = box_.windowToStage(px, py);
  queue({kind, {std::round(p.x * 100) / 100, std::round(p.y * 100) / 100}});
}

void Window::queue(Pending p) {
  // Of the moves within one frame, with nothing between them, the stage hears the last.
  if (p.kind == Pending::Kind::Move && !pending_.empty() && pending_.back().kind == Pending::Kind::Move)
    pending_.back() = p;
  else
    pending_.push_back(p);
}

void Window::queueViewScale(double scale) {
  if (scale == viewScale_) return;
  viewScale_ = scale;
  Pending p{Pending::Kind::View};
  p.scale = scale;
  queue(p);
}

bool Window::runToNextFrame(int64_t limitMicros) {
  int64_t frame = engine_.frameCount();
  while (engine_.frameCount() == frame)
    if (!engine_.scheduler().runNext(limitMicros)) return false;
  return true;
}

void Window::deliverPending() {
  std::vector<Pending> batch;
  batch.swap(pending_);
  for (const Pending& p : batch) {
    switch (p.kind) {
      case Pending::Kind::Down: input_.pointerDown(p.at); break;
      case Pending::Kind::Up: input_.pointerUp(p.at); break;
      case Pending::Kind::Move: input_.pointerMove(p.at); break;
      case Pending::Kind::KeyDown: input_.keyDown(p.code); break;
      case Pending::Kind::KeyUp: input_.keyUp(p.code); break;
      case Pending::Kind::Deactivate: input_.deactivate(); break;
      case Pending::Kind::Activate: input_.activate(); break;
      case Pending::Kind::View: input_.setViewScale(p.scale); break;
      case Pending::Kind::Report: writeReport(); break;
    }
  }
}

void Window::writeReport() {
  BugReport report;
  std::string why;
  if (writeBugReport(engine_, input_.scriptSoFar(), report, &why))
    err_ << "toyphone: bug report: " << report.screenshot.string() << " and " << report.script.string() << "\n";
  else
    err_ << "toyphone: the bug report failed: " << why << "\n";
}

engine::Point Window::toPixels(int x, int y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  return {(x + 0.5) * pixelW_ / std::max(w, 1), (y + 0.5) * pixelH_ / std::max(h, 1)};
}

void Window::releaseSurface() {
  if (surface_) cairo_surface_destroy(surface_);
  if (bridge_) SDL_FreeSurface(bridge_);
  surface_ = nullptr, bridge_ = nullptr, windowSurface_ = nullptr, windowPixels_ = nullptr;
}

namespace {
// cairo's ARGB32 in memory, little-endian: B, G, R, A. A window surface of 32-bit pixels with
// red, green and blue where cairo has them takes cairo's drawing as it is (its fourth byte is
// unused, and an opaque frame is all cairo writes).
bool laidOutAsCairo(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000 && f->Gmask == 0x0000FF00 && f->Bmask == 0x000000FF &&
         !SDL_MUSTLOCK(s) && s->pitch % 4 == 0 && s->pitch >= s->w * 4;
}
}  // namespace

bool Window::updateOutputSize() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target || target->w <= 0 || target->h <= 0) return false;
  if (!surfaceStale_ && surface_ && target == windowSurface_ && target->pixels == windowPixels_) return false;
  surfaceStale_ = false;
  releaseSurface();
  const int w = target->w, h = target->h;
  windowSurface_ = target, windowPixels_ = target->pixels;
  pixelW_ = w, pixelH_ = h;
  view_.forget();
  exposed_ = true;
  if (laidOutAsCairo(target)) {
    surface_ = cairo_image_surface_create_for_data(static_cast<unsigned char*>(target->pixels), CAIRO_FORMAT_ARGB32, w,
                                                   h, target->pitch);
  } else {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS) {
      bridge_ = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface_), w, h, 32,
                                                   cairo_image_surface_get_stride(surface_), SDL_PIXELFORMAT_ARGB8888);
      // The frame is opaque (the border is painted too): a plain copy, not a per-pixel blend.
      if (bridge_) SDL_SetSurfaceBlendMode(bridge_, SDL_BLENDMODE_NONE);
    }
  }
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS || (!laidOutAsCairo(target) && !bridge_)) {
    err_ << "toyphone: cannot draw into a " << w << "x" << h << " window: " << SDL_GetError() << "\n";
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    return false;
  }
  engine::Stage& stage = engine_.stage();
  box_ = Letterbox(stage.stageWidth(), stage.stageHeight(), w, h, stage.viewTurn());
  queueViewScale(box_.scale());
  return true;
}

void Window::updateCursor() {
  int shown = engine_.stage().isPointerVisible() ? 1 : 0;
  if (shown != cursorShown_) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = shown;
  }
  int hand = engine_.stage().wantsHandCursor() ? 1 : 0;
  if (hand != cursorHand_ && arrow_ && hand_) {
    SDL_SetCursor(hand ? hand_ : arrow_);
    cursorHand_ = hand;
  }
}

bool Window::draw() {
  engine::Stage& stage = engine_.stage();
  if (stage.viewTurn() != box_.turn()) {
    // A game lying turned on the stage asks for the view to turn with it.
    box_ = Letterbox(stage.stageWidth(), stage.stageHeight(), pixelW_, pixelH_, stage.viewTurn());
    queueViewScale(box_.scale());
  }
  dirty_ = false;
  const auto& damage = view_.draw(engine_, surface_, box_);
  changed_.clear();
  changedAll_ = damage.full;
  if (damage.empty()) return false;
  for (const engine::Rectangle& b : damage.boxes) {
    changed_.push_back({int(b.x), int(b.y), int(b.width), int(b.height)});
    redrawn_ += b.width * b.height / (double(pixelW_) * pixelH_);
  }
  return true;
}

void Window::present(bool whole) {
  whole = whole || changedAll_;
  if (bridge_) {
    if (whole) {
      SDL_BlitSurface(bridge_, nullptr, windowSurface_, nullptr);
    } else {
      for (SDL_Rect r : changed_) SDL_BlitSurface(bridge_, &r, windowSurface_, &r);
    }
  }
  // Only the boxes that changed travel to the screen.
  if (whole || changed_.empty())
    SDL_UpdateWindowSurface(window_);
  else
    SDL_UpdateWindowSurfaceRects(window_, changed_.data(), static_cast<int>(changed_.size()));
  changed_.clear();
  changedAll_ = false;
}

void Window::runDebugHooks(int64_t elapsedMicros) {
  // Each tap is a finger down at 300 ms × (n + 1) and up 100 ms later, at a stage point.
  if (nextTap_ >= debug_.taps.size() || pixelW_ == 0) return;
  int64_t downAt = 300'000 * static_cast<int64_t>(nextTap_ + 1);
  if (elapsedMicros < downAt) return;
  if (!tapDown_ || elapsedMicros >= downAt + 100'000) {
    engine::Point p = box_.stageToWindow().transformPoint(debug_.taps[nextTap_]);
    SDL_Event e{};
    e.type = tapDown_ ? SDL_FINGERUP : SDL_FINGERDOWN;
    e.tfinger.fingerId = 1;
    e.tfinger.x = static_cast<float>(p.x / pixelW_);
    e.tfinger.y = static_cast<float>(p.y / pixelH_);
    SDL_PushEvent(&e);
    if (tapDown_) nextTap_++;
    tapDown_ = !tapDown_;
  }
}

bool Window::capture(const std::string& file) {
  if (!windowSurface_) return false;
  cairo_surface_t* shot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelW_, pixelH_);
  cairo_surface_flush(shot);
  // What the window shows: its own surface, in cairo's layout with every pixel opaque.
  bool ok = SDL_ConvertPixels(pixelW_, pixelH_, windowSurface_->format->format, windowSurface_->pixels,
                              windowSurface_->pitch, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(shot),
                              cairo_image_surface_get_stride(shot)) == 0;
  auto* data = cairo_image_surface_get_data(shot);
  for (int y = 0; ok && y < pixelH_; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(shot));
    for (int x = 0; x < pixelW_; ++x) row[x] |= 0xFF000000u;
  }
  cairo_surface_mark_dirty(shot);
  ok = ok && cairo_surface_write_to_png(shot, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(shot);
  ok = ok && (debug_.wholeFile.empty() || writeWhole(debug_.wholeFile));
  return ok;
}

void Window::endAtFirstFrame() {
  auto shown = std::chrono::steady_clock::now().time_since_epoch();
  long peakKb = 0;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) peakKb = std::stol(line.substr(6));
  std::printf("%lld %ld\n", static_cast<long long>(std::chrono::nanoseconds(shown).count()), peakKb);
  std::fflush(stdout);
  std::_Exit(0);
}

bool Window::writeWhole(const std::string& file) {
  cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelW_, pixelH_);
  StageView fresh{StageView::Beside{}};
  fresh.draw(engine_, whole, box_);
  bool ok = cairo_surface_write_to_png(whole, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(whole);
  return ok;
}

}  // namespace

int runWindow(engine::Engine& engine, const std::shared_ptr<engine::DisplayObject>& root, const WindowOptions& options,
              std::ostream& err) {
  if (root && !root->parent()) engine.stage().addChild(root);
  Window window(engine, options, err);
  if (!window.startRecording() || !window.startFrameLog(root.get())) return 2;
  if (!window.open()) return window.noDisplay() ? 2 : 1;
  if (options.replay) return window.replay();
  window.run();
  return 0;
}

}  // namespace app
