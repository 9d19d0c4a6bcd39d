// The rotary dialer: a pressed finger hole turns the dial until its hole meets the finger stop
// (a pixel-exact test), adds its digit, pauses and turns back to the start.
#include <string>

#include "engine/device/Config.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "engine/raster/Filters.h"
#include "shell/HitTest.h"
#include "shell/PhoneShell.h"

namespace shell {

namespace {
std::shared_ptr<engine::TextField> digitsField(const PhoneShell& shell) {
  return shell.getChild<engine::TextField>("_txt");
}

// Leaf green and strong, apart from the hint's soft tangerine: a hole heard, waiting its turn.
const engine::GlowFilter kWaiting{0x5CB85C, 1, 18, 18, 6, 2};
}  // namespace

void PhoneShell::enterDialer() {
  showFeedback(true);
  stop();
  showChild("base", false);
  if (auto face = clip("gst")) face->gotoAndStop(gm);
  d = {0, 52064, 61592, 73418};
  if (auto field = digitsField(*this)) field->setText("");
  wirePress(getChildByName("nb14"), &PhoneShell::nvbonMM1234);
  auto keypad = getChildByName("nk");
  wirePress(childIn(keypad, "b13"), &PhoneShell::onMM1);
  wirePress(childIn(keypad, "b14"), &PhoneShell::onMM123);
  m = 0;
  k = 0;
  dialQueued = -1;
  Arr.clear();
  // The overlay that shields the dial while it is away hears the taps that would be lost.
  if (auto shield = getChildByName("base")) listen(*shield, engine::MouseEvent::MOUSE_DOWN, &PhoneShell::keepDialTap);
  gm14();
  showDialHint();
}

void PhoneShell::gm14() {
  auto dial = childIn(getChildByName("phone"), "base");
  // The plate, its holes and their digits turn as one: drawn once upright, then turned.
  if (dial) dial->setCacheAsBitmap(true);
  Arr.assign(10, 0);
  for (int i = 0; i <= 9; ++i) {
    Arr[i] = i;
    wirePress(childIn(dial, "p" + std::to_string(i)), &PhoneShell::onclickXX);
  }
}

void PhoneShell::onclickXX(engine::Event& e) {
  auto* hole = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  if (!hole || hole->name().size() < 2) return;
  k = std::stoi(hole->name().substr(1));
  showChild("base", true);
  everyFrame(&PhoneShell::on1);
}

void PhoneShell::on1(engine::Event&) {
  auto phone = getChildByName("phone");
  auto dial = clipIn(phone, "base");
  auto hole = childIn(childIn(dial, "p" + std::to_string(k)), "hit");
  auto stopper = childIn(childIn(phone, "hit"), "hit");
  if (!dial || !hole || !stopper) {
    stopEveryFrame(&PhoneShell::on1);
    return;
  }
  // The test comes after the turn, so every run turns at least one step.
  dial->setRotation(dial->rotation() + 10);
  m += 1;
  if (!HitTest::complexHitTestObject(*hole, *stopper, 1)) return;
  dial->stop();
  if (auto field = digitsField(*this)) field->appendText(std::to_string(Arr[k]));
  lightDialHint();
  stopEveryFrame(&PhoneShell::on1);
  after(500, &PhoneShell::oppp1);
}

void PhoneShell::oppp1() { everyFrame(&PhoneShell::on12); }

void PhoneShell::on12(engine::Event&) {
  if (auto dial = clipIn(getChildByName("phone"), "base")) dial->setRotation(dial->rotation() - 10);
  m -= 1;
  if (m <= 0) {
    showChild("base", false);
    stopEveryFrame(&PhoneShell::on12);
    if (dialQueued >= 0 && label() == "s6") {
      lightQueuedHole(false);
      k = dialQueued;
      dialQueued = -1;
      showChild("base", true);
      everyFrame(&PhoneShell::on1);
    }
  }
}

void PhoneShell::keepDialTap(engine::Event& e) {
  auto* press = dynamic_cast<engine::MouseEvent*>(&e);
  auto dial = childIn(getChildByName("phone"), "base");
  if (!press || !dial || label() != "s6" || !ctx_.settings().getBool("dial.queue")) return;
  for (int i = 0; i <= 9; ++i) {
    auto hole = childIn(dial, "p" + std::to_string(i));
    if (!hole || !hole->hitTestPoint(press->stageX(), press->stageY(), true)) continue;
    // One tap waits, the latest: a child who taps again has changed their mind.
    lightQueuedHole(false);
    dialQueued = i;
    lightQueuedHole(true);
    return;
  }
}

void PhoneShell::lightQueuedHole(bool on) {
  if (dialQueued < 0) return;
  auto hole = childIn(childIn(getChildByName("phone"), "base"), "p" + std::to_string(dialQueued));
  if (hole) hole->setFilters(on ? std::vector<engine::Filter>{kWaiting} : std::vector<engine::Filter>{});
}

void PhoneShell::onMM1(engine::Event&) {
  playSound("sk4");
  auto keypad = getChildByName("nk");
  flash(childIn(keypad, "b13"));
  auto field = digitsField(*this);
  if (!field) return;
  if (gm >= 1 && gm <= 3 && field->text().size() == 5 && field->text() == std::to_string(d[gm])) {
    BBArr[gm] = 1;
    playSound("sk3");
    gm1 = gm;
    gotoAndStop(gm == 1 ? "s5" : gm == 2 ? "s3" : "s4");
    return;
  }
  field->setText("");
  lightDialHint();
}

void PhoneShell::onMM123(engine::Event&) {
  flash(getChildByName("nb14"));
  gotoAndStop("s1");
}

void PhoneShell::nvbonMM1234(engine::Event&) {
  flash(getChildByName("nb14"));
  gotoAndStop(2);
}

}  // namespace shell
