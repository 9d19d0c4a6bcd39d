#pragma once
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"

namespace engine {
class Context;
}

namespace story {
struct StoryState;
}

namespace story::orvane {

class Effects;

// Carrying a tool onto its target: pick it up with a press on it, it hangs centred on the
// cursor, a release over the target puts it ("PutEvent" on the tool, once), a release anywhere
// else flies it home 20 px a frame. A glowing finger shows what to do.
class Drag {
 public:
  // A drag in the game of `state`, whose cursor picks the tool up.
  Drag(engine::Context& ctx, StoryState& state, std::shared_ptr<engine::DisplayObject> obj,
       std::shared_ptr<engine::DisplayObject> targ, std::shared_ptr<engine::MovieClip> finger = nullptr,
       std::string sideObject = "left", std::string sideTarget = "left");
  ~Drag();

  std::shared_ptr<engine::DisplayObject> obj;
  std::shared_ptr<engine::DisplayObject> targ;
  std::shared_ptr<engine::MovieClip> finger;
  std::string sideObject, sideTarget;
  int returnX, returnY;
  std::shared_ptr<Effects> eff;

  // Stops everything this drag listens to (its scene has ended).
  void end();

 private:
  void pickUp();
  void follow();
  void drop();
  void flyHome();
  void placeFinger(const engine::DisplayObject& beside, const std::string& side, bool turnLeft);
  StoryState& state_;
  engine::ConnectionSet armed_, carrying_, flight_;
};

}  // namespace story::orvane
