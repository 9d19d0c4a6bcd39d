/*
 * Hides Next and starts a search through the named objects; the callback plays a sound and then
 * lets Next lead on.
 */
#include "story/Level7_scr.h"

namespace story {

Level7_scr::Level7_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background5_bkg") {
  if (auto next = child("next_btn")) next->setVisible(false);
  // The 7 matches the number of names in the list.
  startFinding({"salver_obj", "bag_obj", "cake_obj", "flower_obj", "chicken_obj", "pineapple_obj", "ring_obj"}, 7,
               [this] {
                 snd().playSound_fnc(4, 0.5);
                 listenNext();
               });
}

}  // namespace story
