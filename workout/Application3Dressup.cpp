// The wardrobe after the last location (a thumbnail's click dresses the heroine, with a burst of
// sparkles) and the result screen showing her in the chosen outfit.
#include <string>

#include "engine/raster/Filters.h"
#include "engine/time/Ease.h"
#include "toolkit/ru3/effects/Flickering.h"
#include "toolkit/ru3/sound/MySoundManager.h"
#include "workout/Application3.h"

namespace workout {

namespace {

// Every channel takes 0.3086 red + 0.6094 green + 0.082 blue; alpha stays.
const engine::ColorMatrixFilter kGrey{
    {0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0, 0, 0, 1, 0}};

}  // namespace

// Runs the wardrobe and then the result screen from one shared table, _information.dress, which
// holds the number worn in each category. _dressupFunc hides the next button and has
// _updateWardrobeFunc arm the thumbnails. A click on one writes its number to the table, and hero
// and wardrobe are then redrawn from it, so the write must come first. The next button leads to
// _resultFunc, which dresses a second hero from the same table.
void Application3::_dressupFunc() {
  auto screen = _sceneEntryFunc("DressupScreen3");
  if (auto next = screen->getChildByName("next_btn")) {
    next->setVisible(false);
    if (auto s = std::dynamic_pointer_cast<engine::Sprite>(next)) {
      s->setButtonMode(true);
      s->setMouseChildren(false);
    }
    screen_ += next->addEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickNextBtnFunc_2);
  }
  _updateWardrobeFunc();
}

// Runs on entry and again after a choice. Thumbnails are found by name: category "shoes" with
// totalDress 3 looks for shoes_1, shoes_2 and shoes_3, and one that is not on the panel is
// skipped.
void Application3::_updateWardrobeFunc() {
  auto screen = currentScreen();
  if (!screen) return;
  auto panel = screen->getChild<engine::DisplayObjectContainer>("dress");
  if (!panel) return;
  for (const auto& [category, record] : _information.dress) {
    for (int i = 1; i <= record.totalDress; ++i) {
      auto thumb = panel->getChild<engine::Sprite>(category + "_" + std::to_string(i));
      if (!thumb) continue;
      // With currentDress 2, shoes_2 turns grey and stops reacting while shoes_1 and shoes_3 are
      // armed, so the piece just taken off becomes clickable again in the same pass.
      if (i == record.currentDress) {
        thumb->setFilters({kGrey});
        thumb->setMouseEnabled(false);
        thumb->setButtonMode(false);
        thumb->removeEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickDressFunc);
        thumb->removeEventListener(engine::MouseEvent::MOUSE_OVER, this, &Application3::_onMouseOverDressFunc);
        thumb->removeEventListener(engine::MouseEvent::MOUSE_OUT, this, &Application3::_onMouseOutDressFunc);
      } else {
        thumb->setFilters({});
        thumb->setMouseEnabled(true);
        thumb->setMouseChildren(false);
        thumb->setButtonMode(true);
        screen_ += thumb->addEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickDressFunc);
        screen_ += thumb->addEventListener(engine::MouseEvent::MOUSE_OVER, this, &Application3::_onMouseOverDressFunc);
        screen_ += thumb->addEventListener(engine::MouseEvent::MOUSE_OUT, this, &Application3::_onMouseOutDressFunc);
      }
    }
  }
}

void Application3::_onMouseOverDressFunc(engine::MouseEvent& e) {
  auto* thumb = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  if (!thumb) return;
  tween(thumb->self(), _DELAY / 2,
        {{engine::TweenProperty::GlowColor, 0xFFFFFF},
         {engine::TweenProperty::GlowAlpha, 1000},
         {engine::TweenProperty::GlowBlurX, 8},
         {engine::TweenProperty::GlowBlurY, 8},
         {engine::TweenProperty::GlowStrength, 8}});
}

void Application3::_onMouseOutDressFunc(engine::MouseEvent& e) {
  auto* thumb = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  if (!thumb) return;
  tween(thumb->self(), _DELAY / 2,
        {{engine::TweenProperty::GlowColor, 0xFF0000},
         {engine::TweenProperty::GlowAlpha, 0},
         {engine::TweenProperty::GlowBlurX, 0},
         {engine::TweenProperty::GlowBlurY, 0},
         {engine::TweenProperty::GlowStrength, 0}});
}

void Application3::_onClickDressFunc(engine::MouseEvent& e) {
  auto* thumb = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  auto screen = currentScreen();
  if (!thumb || !screen) return;
  _onMouseOverDressFunc(e);

  // The name carries the choice: "shoes_2" splits at its first underscore into category "shoes"
  // and number 2. Without an underscore or a known category the table stays as it was.
  const std::string name = thumb->name();
  const auto cut = name.find('_');
  if (cut == std::string::npos) return;
  const std::string category = name.substr(0, cut);
  auto record = _information.dress.find(category);
  if (record == _information.dress.end()) return;
  try {
    // std::stoi throws when no number leads the text or it does not fit an int; currentDress then
    // keeps its old value.
    record->second.currentDress = std::stoi(name.substr(cut + 1));
  } catch (const std::exception&) {
    return;
  }

  auto hero = screen->getChild<engine::DisplayObjectContainer>("hero");
  if (hero) {
    // Dressing comes before the sparkles, so the part already stands on its new frame when its
    // size sets the budget.
    _updateDressFunc(*hero);
    if (auto part = hero->getChildByName(category)) {
      _before->addChild(std::make_shared<ru3::tolvanek::Flickering>(part, _sparkleBudgetFunc(*part)));
    }
  }
  _updateWardrobeFunc();
  // The wardrobe update has just removed this thumbnail's MOUSE_OUT listener, so the pointer
  // leaving it can no longer end the glow started above; the handler is called directly instead.
  _onMouseOutDressFunc(e);

  auto next = screen->getChildByName("next_btn");
  // Later choices find the button already visible, so the blinking is started once.
  if (next && !next->visible()) {
    next->setVisible(true);
    blink(next);
  }
}

// The fraction is dropped: a part of 95 by 60 gives 15.5 and so a budget of 15.
uint32_t Application3::_sparkleBudgetFunc(const engine::DisplayObject& part) {
  return static_cast<uint32_t>((part.width() + part.height()) / 10);
}

// The dress number serves directly as the frame number, so frame 3 of the hero's "shoes" clip has
// to match thumbnail shoes_3.
void Application3::_updateDressFunc(engine::DisplayObjectContainer& hero) {
  for (const auto& [category, record] : _information.dress)
    if (auto part = hero.getChild<engine::MovieClip>(category)) part->gotoAndStop(record.currentDress);
}

void Application3::_onClickNextBtnFunc_2(engine::MouseEvent& e) {
  // Removed before the transition starts, so a second click meanwhile cannot start another one.
  if (auto* target = e.currentTarget())
    target->removeEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickNextBtnFunc_2);
  playClick();
  _announceScreenFunc("ResultScreen3");
  _animationTransitionBetweenScenesFunc([this] { _resultFunc(); }, static_cast<int>(_DELAY));
}

void Application3::_resultFunc() {
  auto screen = _sceneEntryFunc("ResultScreen3", true);
  if (auto again = screen->getChildByName("playAgain_btn")) {
    if (auto s = std::dynamic_pointer_cast<engine::Sprite>(again)) {
      s->setButtonMode(true);
      s->setMouseChildren(false);
    }
    again->setAlpha(0);
    tween(again, _DELAY, {{engine::TweenProperty::Alpha, 1}}, {engine::ease::cubicInOut, _DELAY});
    screen_ += again->addEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickPlayBtnFunc);
  }
  if (auto photo = screen->getChild<engine::DisplayObjectContainer>("photoContainer"))
    if (auto hero = photo->getChild<engine::DisplayObjectContainer>("hero")) _updateDressFunc(*hero);
}

}  // namespace workout
