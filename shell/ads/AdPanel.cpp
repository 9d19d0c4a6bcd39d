#include "shell/ads/AdPanel.h"

#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/display/Upright.h"
#include "engine/events/MouseEvent.h"

namespace shell {

namespace {
// Weak, so it keeps no panel alive. A closed panel may live on in its owner's pointer, which is
// why current() also tests open_.
std::weak_ptr<AdPanel> openPanel;

// A stand-in for art that is not there: a big cherry square with a cream cross.
engine::SpritePtr fallbackCloseButton() {
  auto b = std::make_shared<engine::Sprite>();
  auto& g = b->graphics();
  g.lineStyle(3, 0x3B2A4A);
  g.beginFill(0xE84A5F);
  g.drawRoundRect(-48, -48, 96, 96, 32, 32);
  g.endFill();
  g.lineStyle(10, 0xFFF4E0);
  g.moveTo(-20, -20);
  g.lineTo(20, 20);
  g.moveTo(20, -20);
  g.lineTo(-20, 20);
  b->setX(416);
  b->setY(64);
  return b;
}
}  // namespace

std::shared_ptr<AdPanel> AdPanel::open(engine::Context& context, const std::string& symbol, int frame,
                                       std::function<void()> onClose) {
  if (current()) return nullptr;
  auto panel = std::make_shared<AdPanel>();
  // show() finds the stage through context(), so the context is set before it runs.
  panel->adoptContext(&context);
  panel->onClose_ = std::move(onClose);
  panel->build(context, symbol, frame);
  panel->show();
  return panel;
}

std::shared_ptr<AdPanel> AdPanel::current() {
  auto p = openPanel.lock();
  return p && p->open_ ? p : nullptr;
}

AdPanel::~AdPanel() {
  if (open_) release();
}

void AdPanel::build(engine::Context& e, const std::string& symbol, int frame) {
  // A dim backdrop under the art: the panel covers the stage even where the art is see-through.
  graphics().beginFill(0x3B2A4A, 0.6);
  graphics().drawRect(0, 0, e.stage().stageWidth(), e.stage().stageHeight());
  graphics().endFill();

  content_ = e.classes().create<engine::MovieClip>(symbol);
  if (!content_) content_ = std::make_shared<engine::MovieClip>();
  content_->setName("panel");
  content_->gotoAndStop(frame);
  addChild(content_);
  auto closeBtn = content_->getChild<engine::Sprite>("close_btn");
  if (!closeBtn) {
    closeBtn = fallbackCloseButton();
    closeBtn->setName("close_btn");
    content_->addChild(closeBtn);
  }
  closeBtn->setButtonMode(true);
  closeScaleX_ = closeBtn->scaleX(), closeScaleY_ = closeBtn->scaleY();
  std::weak_ptr<AdPanel> weak = shared<AdPanel>();
  closeListener_ = closeBtn->addEventListener(engine::MouseEvent::MOUSE_DOWN, [weak](engine::Event&) {
    if (auto p = weak.lock()) p->close();
  });
}

void AdPanel::show() {
  engine::Stage& stage = context()->stage();
  open_ = true;
  openPanel = shared<AdPanel>();
  // Whatever the app adds to the stage later, the advert stays on top of it and takes the
  // input, except below another modal object (the grown-ups' gate), which must stay reachable;
  // it takes the input back once that has gone.
  standUpright();
  engine::DisplayObject* other = stage.modal();
  if (other && other->parent() == &stage)
    stage.addChildAt(shared<AdPanel>(), stage.getChildIndex(other));
  else
    stage.addChild(shared<AdPanel>());
  topListener_ = addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) {
    engine::Stage* s = this->stage();
    if (!s) return;
    standUpright();
    if (engine::DisplayObject* m = s->modal(); m && m != this) return;
    if (s->getChildIndex(this) != s->numChildren() - 1) s->setChildIndex(this, s->numChildren() - 1);
    if (!s->modal()) s->setModal(self());
  });
  if (!other) stage.setModal(self());
}

void AdPanel::standUpright() {
  engine::Context* e = context();
  if (!e || !content_ || e->stage().viewTurn() == turnedFor_) return;
  const engine::Stage& stage = e->stage();
  turnedFor_ = stage.viewTurn();
  auto closeBtn = content_->getChildByName("close_btn");
  // On a game screen the art lies turned and scaled to fit the stage's width; its close button
  // keeps its upright size, where a finger finds it.
  const double scale = engine::standUpright(*content_, stage);
  if (closeBtn) closeBtn->setScaleX(closeScaleX_ / scale), closeBtn->setScaleY(closeScaleY_ / scale);
}

void AdPanel::release() {
  open_ = false;
  topListener_.disconnect();
  if (engine::Context* e = context())
    if (e->stage().modal() == this) e->stage().clearModal();
}

void AdPanel::close() {
  if (!open_) return;
  // Leaving the stage or running onClose may drop the last other pointer to the panel; keep holds
  // it until close() returns.
  auto keep = shared<AdPanel>();
  release();
  if (parent()) parent()->removeChild(this);
  // open_ is already false here, so onClose may open the next panel, and a close() made from
  // inside it does nothing.
  auto done = std::move(onClose_);
  onClose_ = nullptr;
  if (done) done();
}

}  // namespace shell
