#include "promo/LinkGate.h"

#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Upright.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/Sound.h"
#include "engine/text/Catalogue.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace promo {

LinkGate::LinkGate(engine::Context& context, std::function<GateQuestion()> next)
    : engine::MovieClip(context, context.art().timeline("LinkGate")), ctx_(context), next_(std::move(next)) {
  setName("gate");
}

int64_t LinkGate::nowMs() const { return ctx_.clock().nowMicros() / 1000; }

bool LinkGate::resting() const { return tries_.locked(nowMs()); }

void LinkGate::ask(std::function<void()> open) {
  open_ = std::move(open);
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
  if (resting())
    rest();
  else
    showQuestion();
  standUpright();
  auto& stage = ctx_.stage();
  if (!parent()) stage.addChild(shared<engine::DisplayObject>());
  // Nothing below takes a press or a key while a grown-up is asked, an advert neither; what
  // took the input before takes it back when the gate goes.
  if (stage.modal() != this) below_ = stage.modal() ? stage.modal()->self() : nullptr;
  stage.setModal(shared<engine::DisplayObject>());
  if (auto chime = ctx_.classes().create<engine::Sound>("Gate_snd")) chime->play(0, 0);
}

void LinkGate::setTexts(const std::string& question, const std::string& answer) {
  if (auto q = getChild<engine::TextField>("question")) {
    // A language with long number words ("siebenundneunzig") steps down rather than spill.
    q->setMinSize(kQuestionMinSize);
    q->setText(question);
  }
  if (auto a = getChild<engine::TextField>("answer")) a->setText(answer);
}

void LinkGate::showQuestion() {
  pending_ = {};
  if (next_) question_ = next_();
  typed_.clear();
  setTexts(question_.lines(ctx_.catalogue()), "");
}

void LinkGate::rest() {
  typed_.clear();
  setTexts(ctx_.catalogue().tr("gate.rest", "Please wait a little,\nthen try again"), "");
  pending_ = ctx_.scheduler().after((tries_.lockedUntilMs() - nowMs()) * 1000, [this] { showQuestion(); });
}

void LinkGate::standUpright() {
  const auto& stage = ctx_.stage();
  // On a game screen the window shows the stage turned back by 90°: the shade then reaches over
  // the whole stage again from where the gate lies.
  const double scale = engine::standUpright(*this, stage);
  if (auto shade = getChildByName("shade")) {
    const bool turned = stage.viewTurn() == 270;
    shade->setX(turned ? -y() / scale : 0);
    shade->setScaleX(turned ? stage.stageHeight() / scale / stage.stageWidth() : 1);
  }
}

void LinkGate::pressKey(engine::Event& e) {
  if (waiting()) return;
  auto* key = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  if (!key || key->name().size() != 2) return;
  typed_ += key->name()[1];
  if (auto a = getChild<engine::TextField>("answer")) a->setText(typed_);
  std::string expected = std::to_string(question_.answer());
  // As many digits as the answer has decide it: no waiting for an enter key.
  if (typed_.size() >= expected.size()) answered(typed_ == expected);
}

void LinkGate::answered(bool right) {
  if (right) {
    tries_.right();
    return finish(true);
  }
  if (tries_.wrong(nowMs())) return rest();
  // The typed digits stay a moment, then a new question comes: no sound, no colour.
  pending_ = ctx_.scheduler().after(kPauseMs * 1000, [this] { showQuestion(); });
}

void LinkGate::pressClose(engine::Event&) { finish(false); }

void LinkGate::finish(bool right) {
  auto open = std::move(open_);
  open_ = nullptr;
  own_.clear();
  pending_ = {};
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
