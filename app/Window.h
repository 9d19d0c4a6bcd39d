#pragma once
#include <iosfwd>
#include <memory>

namespace engine {
class Engine;
class DisplayObject;
}  // namespace engine

namespace app {

struct WindowOptions {
  bool fullscreen = false;  // start full screen (F11 or Alt+Enter toggles it)
};

// Shows the engine's stage in an SDL window until the window is closed, the stage scaled to fit
// with a border and drawn at the window's own pixel resolution. The virtual clock follows real
// time; mouse, touch and keys drive the stage; focus changes reach the device; sound plays
// through the default audio device (silently when none opens). Returns the exit status.
int runWindow(engine::Engine& engine, std::shared_ptr<engine::DisplayObject> root, const WindowOptions& options,
              std::ostream& err);

}  // namespace app
