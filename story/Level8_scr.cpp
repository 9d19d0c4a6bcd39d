/*
 * Sets up one drag of a loose gift to the queen; once put, the gift is stood at a fixed spot and
 * Next is awaited.
 */
#include "story/Level8_scr.h"

#include "story/orvane/Drag.h"

namespace story {

Level8_scr::Level8_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background4_bkg") {
  if (auto next = child("next_btn")) next->setVisible(false);
  gift = addLoose("Gift_obj", "gift", 203, 177);
  // The gift must already stand in its place here, because the drag takes that position as its
  // home.
  setDrag(std::make_shared<orvane::Drag>(ctx_, state_, gift, child("ilvana_obj"), newFinger(), "right", "right"));
  put_ += gift->addEventListener("PutEvent", [this](engine::Event&) {
    put_.clear();
    gift->setX(48);
    gift->setY(211);
    listenNext([this] { remove(gift); });
  });
}

}  // namespace story
