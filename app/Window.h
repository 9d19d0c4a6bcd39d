#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class DisplayObject;
}  // namespace engine

namespace app {

class WindowDisplay;

struct WindowOptions {
  std::string title = "toyphone";  // the window's title, in the run's language
  bool fullscreen = false;         // start full screen (F11 or Alt+Enter toggles it)
  // A toddler's lock: full screen, the keyboard grabbed while focused, the close button, Alt+F4
  // and the window's own shortcuts (F11, Alt+Enter, the bug report) ignored.
  bool kiosk = false;
  bool noquit = false;  // the close button and Alt+F4 ignored, a window kept
  // How long Escape is held to leave a kiosk or noquit window, timed on the engine's clock so
  // that a recording replays it (app/ParentExit.h).
  int exitHoldMs = 3000;
  // Asked before a parent's Escape hold ends the run: it calls leave once a grown-up has
  // confirmed (the grown-ups' gate); without it the run ends at once.
  std::function<void(std::function<void()> leave)> parentGate;
  bool turnWindow = true;  // a portrait window turns landscape while a game runs
  // Polled every loop: true when another start of the app asks this window to the front.
  std::function<bool()> frontRequested;
  // Polled every loop: true when the app asks to end the run (a game alone's back button). A
  // window that ignores quits ignores it too.
  std::function<bool()> leaveRequested;
  // Polled every loop: the lines the app has said since, shown a few seconds each in a small
  // notice for a grown-up (a damaged save set aside, where the bug report went).
  std::function<std::vector<std::string>()> takeMessages;
  std::string recordFile;                    // --record: the session also goes to this file
  std::vector<std::string> recordingHeader;  // the lines a recording starts with (seed, settings)
  std::string frameLog;                      // --frame-log: each drawn frame's times go to this file
  // SDL's connection to the display, already under way while the engine loaded; the window
  // connects itself when there is none.
  std::shared_ptr<WindowDisplay> display;
  // Where the frame log reads the screen's name ($screen of a game alone); the root if null.
  std::shared_ptr<engine::DisplayObject> controller;
  // When given, the window shows a replay instead of taking input: this runs it (a script on
  // the engine's virtual clock) and returns its exit status, and every frame it runs is drawn
  // and shown as the window draws and shows its own. Input from the window is dropped but for
  // its scale; once the window is closed the rest runs unseen.
  std::function<int()> replay;
};

// Shows the engine's stage in an SDL window until the window is closed, the stage scaled to fit
// with a border and drawn at the window's own pixel resolution. The virtual clock follows real
// time; mouse, touch and keys drive the stage; focus changes reach the device; sound plays
// through the default audio device (silently when none opens).
// Input reaches the engine just after the display frame it arrived before, and the window
// records it all (with the window's scale, which pixel-exact hit tests see), so the session
// replays headless frame for frame; Ctrl+Shift+S writes a bug report (a screenshot and the
// recording so far, see BugReport.h) and says where on err. While the stage's view lies turned
// for a game, a portrait window turns landscape of the same area, and back when the game ends;
// the window never shrinks below the size that keeps the phone's back button a fingertip wide. Returns the exit status:
// 0 (a replay's own status), 1 when the window cannot open, 2 when the recording file or the
// frame log cannot be written.
int runWindow(engine::Engine& engine, const std::shared_ptr<engine::DisplayObject>& root, const WindowOptions& options,
              std::ostream& err);

}  // namespace app
