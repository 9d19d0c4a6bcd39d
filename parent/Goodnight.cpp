/*
 * Runs a modal screen that can be left by a choice between two keys. Holding the button calls ask_
 * with a continuation, and only when that is run does offerChoice reveal the keys and listen to
 * them. A press then hides the screen and reports the choice through chose_. The art's parts are
 * looked up by name, and a part that is absent is skipped.
 */
#include "parent/Goodnight.h"

#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Upright.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/Sound.h"
#include "engine/text/Catalogue.h"
#include "parent/HoldButton.h"

namespace parent {

Goodnight::Goodnight(engine::Context& context, Ask ask, std::function<void(Choice)> chose)
    : engine::MovieClip(context, context.art().timeline("Goodnight")),
      ctx_(context),
      ask_(std::move(ask)),
      chose_(std::move(chose)) {
  setName("goodnight");
  button_ = std::make_shared<HoldButton>(context, [this] {
    // The continuation holds this without owning it, so it must not run after the screen is
    // destroyed.
    if (ask_) ask_([this] { offerChoice(); });
  });
  button_->setX(ctx_.stage().stageWidth() - 44);
  button_->setY(44);
  addChild(button_);
  labelChoices();
}

Goodnight::~Goodnight() = default;

// Puts the same words into every text field directly inside a key; fields nested deeper are not
// reached.
void Goodnight::labelChoices() {
  auto choice = getChild<engine::DisplayObjectContainer>("choice");
  if (!choice) return;
  const engine::Catalogue& w = ctx_.catalogue();
  const std::pair<const char*, std::string> keys[] = {{"more", w.tr("goodnight.more", "Fifteen more minutes")},
                                                      {"off", w.tr("goodnight.off", "No limit today")}};
  for (const auto& [name, words] : keys) {
    auto key = choice->getChild<engine::DisplayObjectContainer>(name);
    for (int i = 0; key && i < key->numChildren(); ++i)
      if (auto field = std::dynamic_pointer_cast<engine::TextField>(key->getChildAt(i))) {
        field->setMinSize(kChoiceMinSize);
        field->setText(words);
      }
  }
}

bool Goodnight::choosing() const {
  auto choice = getChildByName("choice");
  return choice && choice->visible();
}

void Goodnight::standUpright() {
  const auto& stage = ctx_.stage();
  // On a game screen the window shows the stage turned back by 90°: the night's colour then
  // fills the stage around the turned screen.
  engine::standUpright(*this, stage);
  const bool turned = stage.viewTurn() == 270;
  auto& g = graphics();
  // Cleared on each call, so fills do not pile up and none remains once the stage is no longer
  // turned.
  g.clear();
  if (!turned) return;
  g.beginFill(0x241C44);
  // The square reaches one stage height before the origin and two beyond it: for a height of 600,
  // from -600 to 1200 both ways.
  g.drawRect(-stage.stageHeight(), -stage.stageHeight(), 3 * stage.stageHeight(), 3 * stage.stageHeight());
  g.endFill();
}

void Goodnight::show() {
  // A choice left open earlier is hidden again, so each showing starts with the hold button.
  if (auto choice = getChildByName("choice")) choice->setVisible(false);
  standUpright();
  auto& stage = ctx_.stage();
  if (!parent()) stage.addChild(shared<engine::DisplayObject>());
  stage.setModal(shared<engine::DisplayObject>());
  if (auto lullaby = ctx_.classes().create<engine::Sound>("Goodnight_snd")) lullaby->play(0, 0);
}

void Goodnight::hide() {
  own_.clear();
  auto& stage = ctx_.stage();
  // Another object may have become modal since, and its hold on the stage is left alone.
  if (stage.modal() == this) stage.clearModal();
  if (auto* p = parent()) p->removeChild(this);
}

void Goodnight::offerChoice() {
  auto choice = getChild<engine::DisplayObjectContainer>("choice");
  if (!choice) return;
  choice->setVisible(true);
  // Dropping the old listeners first keeps a second offer from making one press count twice.
  own_.clear();
  for (const char* name : {"more", "off"}) {
    auto key = choice->getChild<engine::Sprite>(name);
    if (!key) continue;
    key->setButtonMode(true);
    own_ += key->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &Goodnight::pressChoice);
  }
}

void Goodnight::pressChoice(engine::Event& e) {
  auto* key = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  if (!key) return;
  Choice c = key->name() == "more" ? Choice::MoreTime : Choice::NoLimit;
  // The choice may end this screen: nothing of it is touched after.
  auto keep = shared<engine::DisplayObject>();
  // Hiding drops the listener that led here and takes the screen off the stage, so keep holds the
  // object until this method returns. It comes before chose_, so that the handler finds the screen
  // gone and may show it again.
  hide();
  if (chose_) chose_(c);
}

}  // namespace parent
