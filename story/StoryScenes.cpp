#include "story/StoryScenes.h"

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
template <class Scene>
std::shared_ptr<Level> build(engine::Context& ctx, StoryState& state) {
  return std::make_shared<Scene>(ctx, state);
}
}  // namespace

std::vector<SceneClass> sceneClasses() {
  return {&build<Level1_scr>,  &build<Level2_scr>,  &build<Level3_scr>,  &build<Level4_scr>, &build<Level5_scr>,
          &build<Level6_scr>,  &build<Level7_scr>,  &build<Level8_scr>,  &build<Level9_scr>, &build<Level10_scr>,
          &build<Level11_scr>, &build<Level12_scr>, &build<Level13_scr>, &build<Level14_scr>};
}

const std::vector<const char*>& sceneBackgrounds() {
  static const std::vector<const char*> kBackgrounds = {
      "Background1_bkg", "Background2_bkg", "Background2_bkg", "Background2_bkg", "Background3_bkg",
      "Background4_bkg", "Background5_bkg", "Background4_bkg", "Background6_bkg", "Background7_bkg",
      "Tummy_scr",       "Background7_bkg", "Background7_bkg", "Background8_bkg"};
  return kBackgrounds;
}

}  // namespace story
