#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class DisplayObject;
}  // namespace engine

namespace app {

struct WindowOptions {
  bool fullscreen = false;                   // start full screen (F11 or Alt+Enter toggles it)
  std::string recordFile;                    // --record: the session also goes to this file
  std::vector<std::string> recordingHeader;  // the lines a recording starts with (seed, settings)
};

// Shows the engine's stage in an SDL window until the window is closed, the stage scaled to fit
// with a border and drawn at the window's own pixel resolution. The virtual clock follows real
// time; mouse, touch and keys drive the stage; focus changes reach the device; sound plays
// through the default audio device (silently when none opens).
// Input reaches the engine just after the display frame it arrived before, and the window
// records it all (with the window's scale, which pixel-exact hit tests see), so the session
// replays headless frame for frame; Ctrl+Shift+S writes a bug report (a screenshot and the
// recording so far, see BugReport.h) and says where on err. Returns the exit status: 0, 1 when
// the window cannot open, 2 when the recording file cannot be written.
int runWindow(engine::Engine& engine, std::shared_ptr<engine::DisplayObject> root, const WindowOptions& options,
              std::ostream& err);

}  // namespace app
