#include "promo/LinkGate.h"

#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/Sound.h"

namespace promo {

std::string GateQuestion::text() const {
  return std::to_string(a) + (product ? " \u00d7 " : " + ") + std::to_string(b);
}

LinkGate::LinkGate(engine::Context& context)
    : engine::MovieClip(context, context.art().timeline("LinkGate")), ctx_(context) {
  setName("gate");
}

void LinkGate::ask(const GateQuestion& question, std::function<void()> open) {
  question_ = question;
  open_ = std::move(open);
  typed_.clear();
  if (auto q = getChild<engine::TextField>("question")) q->setText(question_.text() + " = ?");
  if (auto a = getChild<engine::TextField>("answer")) a->setText("");
  own_.clear();
  for (int digit = 0; digit <= 9; ++digit) {
    auto key = getChild<engine::Sprite>("n" + std::to_string(digit));
    if (!key) continue;
    key->setButtonMode(true);
    own_ += key->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &LinkGate::pressKey);
  }
  if (auto close = getChild<engine::Sprite>("close")) {
    close->setButtonMode(true);
    own_ += close->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &LinkGate::pressClose);
  }
  standUpright();
  auto& stage = ctx_.stage();
  if (!parent()) stage.addChild(shared<engine::DisplayObject>());
  // Nothing below takes a press or a key while a grown-up is asked, an advert neither; what
  // took the input before takes it back when the gate goes.
  if (stage.modal() != this) below_ = stage.modal() ? stage.modal()->self() : nullptr;
  stage.setModal(shared<engine::DisplayObject>());
  if (auto chime = ctx_.classes().create<engine::Sound>("Gate_snd")) chime->play(0, 0);
}

void LinkGate::standUpright() {
  const auto& stage = ctx_.stage();
  auto shade = getChildByName("shade");
  if (stage.viewTurn() == 270) {
    // The window shows the stage turned back by 90° (a game screen): lie turned the other way,
    // scaled to the stage's width, and let the shade reach over the whole stage again.
    double scale = stage.stageWidth() / stage.stageHeight();
    setRotation(90);
    setScaleX(scale);
    setScaleY(scale);
    setX(stage.stageWidth() / 2 + stage.stageHeight() / 2 * scale);
    setY(stage.stageHeight() / 2 - stage.stageWidth() / 2 * scale);
    if (shade) {
      shade->setX(-y() / scale);
      shade->setScaleX(stage.stageHeight() / scale / stage.stageWidth());
    }
    return;
  }
  setRotation(0);
  setScaleX(1);
  setScaleY(1);
  setX(0);
  setY(0);
  if (shade) {
    shade->setX(0);
    shade->setScaleX(1);
  }
}

void LinkGate::pressKey(engine::Event& e) {
  auto* key = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  if (!key || key->name().size() != 2) return;
  typed_ += key->name()[1];
  if (auto a = getChild<engine::TextField>("answer")) a->setText(typed_);
  std::string expected = std::to_string(question_.answer());
  // As many digits as the answer has decide it: no waiting for an enter key.
  if (typed_.size() >= expected.size()) finish(typed_ == expected);
}

void LinkGate::pressClose(engine::Event&) { finish(false); }

void LinkGate::finish(bool right) {
  auto open = std::move(open_);
  open_ = nullptr;
  own_.clear();
  auto& stage = ctx_.stage();
  if (stage.modal() == this) {
    stage.clearModal();
    if (auto below = below_.lock(); below && below->stage() == &stage) stage.setModal(below);
  }
  below_.reset();
  if (auto* p = parent()) p->removeChild(this);
  if (right && open) open();
}

}  // namespace promo
