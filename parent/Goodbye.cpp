/*
 * Puts up a card that takes no mouse input, plays its sound, and queues the hand's waving and the
 * card's removal on the scheduler.
 */
#include "parent/Goodbye.h"

#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/sound/Sound.h"
#include "engine/time/Scheduler.h"

namespace parent {

Goodbye::Goodbye(engine::Context& context)
    : engine::MovieClip(context, context.art().timeline("Goodbye")), ctx_(context) {
  setName("goodbye");
  setMouseEnabled(false);
  setMouseChildren(false);
}

void Goodbye::show() {
  auto& stage = ctx_.stage();
  setX((stage.stageWidth() - 440) / 2);
  setY(90);
  if (!parent()) stage.addChild(shared<engine::DisplayObject>());
  if (auto byeBye = ctx_.classes().create<engine::Sound>("Goodbye_snd")) byeBye->play(0, 0);
  // The hand waves to and fro, a few times, on the engine's clock.
  waves_.clear();
  if (auto hand = getChildByName("hand")) {
    // Turns fall at 0, 0.3 and so on to 2.1 s, starting at 18 and alternating with -18; the hand
    // is set straight at 2.4 s.
    for (int i = 0; i < 8; ++i)
      waves_ += ctx_.scheduler().after(i * 300000, [hand, i] { hand->setRotation(i % 2 ? -18 : 18); });
    waves_ += ctx_.scheduler().after(8 * 300000, [hand] { hand->setRotation(0); });
  }
  // The callback uses this unowned; as a member, leave_ cancels the delay when the card is
  // destroyed.
  leave_ = ctx_.scheduler().after(kShownMs * 1000, [this] {
    waves_.clear();
    if (auto* p = parent()) p->removeChild(this);
  });
}

}  // namespace parent
