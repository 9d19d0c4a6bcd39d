/*
 * Holds the story's order as two parallel lists, scene builders and background symbols, both
 * indexed from 0 by the level id. Announcing a scene makes a spare copy of its background and
 * hands it to the stage ahead of time, so that the real scene is quicker to build.
 */
#include "story/StoryScenes.h"

#include "engine/device/ClassRegistry.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "story/Level10_scr.h"
#include "story/Level11_scr.h"
#include "story/Level12_scr.h"
#include "story/Level13_scr.h"
#include "story/Level14_scr.h"
#include "story/Level1_scr.h"
#include "story/Level2_scr.h"
#include "story/Level3_scr.h"
#include "story/Level4_scr.h"
#include "story/Level5_scr.h"
#include "story/Level6_scr.h"
#include "story/Level7_scr.h"
#include "story/Level8_scr.h"
#include "story/Level9_scr.h"

namespace story {

namespace {
// Gives the scene classes one plain function signature, so that they can stand in a list as
// SceneClass pointers.
template <class Scene>
std::shared_ptr<Level> build(engine::Context& ctx, StoryState& state) {
  return std::make_shared<Scene>(ctx, state);
}
}  // namespace

std::vector<SceneClass> sceneClasses() {
  // A scene's place here is its level id: id 3 builds Level4_scr. Moving one means moving its
  // entry in sceneBackgrounds too.
  return {&build<Level1_scr>,  &build<Level2_scr>,  &build<Level3_scr>,  &build<Level4_scr>, &build<Level5_scr>,
          &build<Level6_scr>,  &build<Level7_scr>,  &build<Level8_scr>,  &build<Level9_scr>, &build<Level10_scr>,
          &build<Level11_scr>, &build<Level12_scr>, &build<Level13_scr>, &build<Level14_scr>};
}

void announceScene(engine::Context& ctx, const std::shared_ptr<engine::DisplayObject>& host, int id) {
  const auto& backgrounds = sceneBackgrounds();
  auto* s = host ? host->stage() : nullptr;
  // With no host, a host off the stage or an id outside the list, nothing is announced.
  if (!s || id < 0 || id >= static_cast<int>(backgrounds.size())) return;
  auto back = ctx.classes().create<engine::MovieClip>(backgrounds[id]);
  if (!back) return;
  if (auto backdrop = back->getChildByName("back_obj")) back->removeChild(backdrop.get());
  s->showSoon(back, host);
}

const std::vector<const char*>& sceneBackgrounds() {
  // Repeated names are meant: ids 1, 2 and 3 are three scenes on the same background.
  static const std::vector<const char*> kBackgrounds = {
      "Background1_bkg", "Background2_bkg", "Background2_bkg", "Background2_bkg", "Background3_bkg",
      "Background4_bkg", "Background5_bkg", "Background4_bkg", "Background6_bkg", "Background7_bkg",
      "Tummy_scr",       "Background7_bkg", "Background7_bkg", "Background8_bkg"};
  return kBackgrounds;
}

}  // namespace story
