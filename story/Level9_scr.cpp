/*
 * Puts up one cloud and waits for Next at once, with no task before it.
 */
#include "story/Level9_scr.h"

namespace story {

Level9_scr::Level9_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background6_bkg") {
  addCloud(10, 67, 11);
  listenNext();
}

}  // namespace story
