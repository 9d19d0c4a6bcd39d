/*
 * Finds where the random player's presses land, as points on the stage. A pick gathers the visible
 * press listeners from the stage down, then hit-tests the centres of a few drawn at random; a
 * scripted path is resolved from the phone's root instead, and its point comes from the script
 * driver. The random draws share one seeded generator, so adding or reordering a draw changes the
 * rest of a run with the same seed.
 */
#include "tools/soak/RandomPlayer.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptPath.h"
#include "engine/events/MouseEvent.h"

namespace soak {

namespace {

bool listensForPresses(const engine::DisplayObject& obj) {
  return obj.hasEventListener(engine::MouseEvent::CLICK) || obj.hasEventListener(engine::MouseEvent::MOUSE_DOWN) ||
         obj.hasEventListener(engine::MouseEvent::MOUSE_UP);
}

// Visible objects listening for presses, below obj (hidden branches are skipped whole).
void collectControls(const engine::DisplayObjectPtr& obj, std::vector<engine::DisplayObjectPtr>& out) {
  if (!obj->visible()) return;
  if (listensForPresses(*obj)) out.push_back(obj);
  if (auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(obj))
    for (int i = 0; i < container->numChildren(); i++) collectControls(container->getChildAt(i), out);
}

}  // namespace

RandomPlayer::RandomPlayer(engine::Engine& engine, engine::InputRecorder& input,
                           std::shared_ptr<engine::MovieClip> phone, unsigned seed)
    : engine_(engine), input_(input), phone_(phone), aim_(engine, phone), random_(seed) {}

bool RandomPlayer::onTheDial() const { return phone_->currentLabel() == "s6"; }

// A path that does not parse and an object that is missing or off the stage both give false, and
// *at is then left as it was.
bool RandomPlayer::aimAt(const std::string& path, engine::Point* at) {
  std::string error;
  auto parsed = engine::ScriptPath::parse(path, &error);
  engine::DisplayObjectPtr target = parsed ? parsed->resolve(*phone_) : nullptr;
  if (!target || !target->isOnStage()) return false;
  *at = aim_.pointFor(*target);
  return true;
}

engine::Point RandomPlayer::anywhere() {
  // Whole coordinates from 0 to one less than the size: a stage 320 wide gives x from 0 to 319.
  const engine::Stage& stage = engine_.stage();
  return {double(below(int(stage.stageWidth()))), double(below(int(stage.stageHeight())))};
}

bool RandomPlayer::pickControl(engine::Point* at) {
  engine::Stage& stage = engine_.stage();
  std::vector<engine::DisplayObjectPtr> controls;
  collectControls(engine_.stagePtr(), controls);
  // Try a few at random; a control counts when the press at its centre reaches it.
  for (int attempt = 0; attempt < 8 && !controls.empty(); attempt++) {
    // Draws may repeat, so a crowded screen can use up its eight attempts and give false.
    const auto& control = controls[below(int(controls.size()))];
    engine::Rectangle box = control->getBounds(&stage);
    engine::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    if (box.isEmpty() || centre.x < 0 || centre.y < 0 || centre.x >= stage.stageWidth() ||
        centre.y >= stage.stageHeight())
      continue;
    engine::DisplayObject* hit = stage.hitTarget(centre.x, centre.y);
    auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(control);
    // A container also counts when the hit is something inside it. Anything else lying over the
    // centre makes the control fail the test.
    if (hit == control.get() || (hit && container && container->contains(hit))) {
      *at = centre;
      return true;
    }
  }
  return false;
}

}  // namespace soak
