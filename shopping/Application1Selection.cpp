// The street: the four shop fronts, the ones already done tinted and dead, and pay once every
// shop sold something.
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "shopping/Application1.h"
#include "shopping/Looks.h"

namespace shopping {

namespace {
// "location_3_btn" -> "location_3".
std::string locationKeyOf(const std::string& controlName) {
  // The cut falls at the second underscore: in "location_3_btn" they stand at 8 and 10, so the
  // first ten characters stay. A name with one underscore or none comes back whole.
  size_t first = controlName.find('_');
  if (first == std::string::npos) return controlName;
  return controlName.substr(0, controlName.find('_', first + 1));
}
// A shop front is up to two controls, its key with each suffix. The handlers below work on both,
// so pointing at either one lights the pair.
constexpr const char* kSuffixes[] = {"_pic", "_btn"};
}  // namespace

// Sets up the street each time it is shown: no shop is current, finished fronts are dead, open
// ones get their click and hover handlers, and pay depends on the whole table.
void Application1::_selectionFunc() {
  _information.currentLocation.reset();
  auto screen = _showScreenFunc("SelectionScreen");
  // One unfinished shop is enough to turn this false for the rest of the loop.
  bool allCompleted = true;
  for (const auto& [key, location] : _information.locations) {
    allCompleted = allCompleted && location.completed;
    for (const char* suffix : kSuffixes) {
      auto control = screen->getChild<engine::Sprite>(key + suffix);
      // The art may lack one of the two controls, and the shop then works with the other.
      if (!control) continue;
      control->setMouseChildren(false);
      if (location.completed) {
        control->setMouseEnabled(false);
        control->setButtonMode(false);
        control->setFilters({pinkTint()});
        // A finished front gets no listeners at all, so neither a hover nor a click can start on
        // it.
        continue;
      }
      control->setButtonMode(true);
      _screenOwn += control->addEventListener(engine::MouseEvent::CLICK, this, &Application1::_onClickLocationFunc);
      _screenOwn +=
          control->addEventListener(engine::MouseEvent::ROLL_OVER, this, &Application1::_onMouseOverLocationFunc);
      _screenOwn +=
          control->addEventListener(engine::MouseEvent::ROLL_OUT, this, &Application1::_onMouseOutLocationFunc);
    }
  }
  auto pay = screen->getChildByName("pay_btn");
  if (allCompleted) {
    pay->setVisible(true);
    _blinks.emplace_back(pay);
    _wireFirstClickFunc(pay, &Application1::_onClickPayBtnFunc);
  } else {
    pay->setVisible(false);
  }
  if (auto hero = screen->getChild<engine::MovieClip>("hero")) _updateHeroFunc(*hero);
  _hideOutsideControlsFunc(*screen, {"logo_btn", "moreGames_btn"});
  _placeSoundManagerFunc();
}

void Application1::_onMouseOverLocationFunc(engine::Event& e) {
  auto* control = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  auto screen = currentScreen();
  if (!control || !screen) return;
  // The hovered control's name leads back to the shop key, and from there to both of its controls.
  const std::string key = locationKeyOf(control->name());
  for (const char* suffix : kSuffixes) showHoverGlow(ctx_, screen->getChildByName(key + suffix), _screenOwn);
}

void Application1::_onMouseOutLocationFunc(engine::Event& e) {
  auto* control = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  auto screen = currentScreen();
  if (!control || !screen) return;
  const std::string key = locationKeyOf(control->name());
  for (const char* suffix : kSuffixes) hideHoverGlow(ctx_, screen->getChildByName(key + suffix), _screenOwn);
}

// Records the chosen shop, disarms the whole street, then starts the transition to the shop's
// screen.
void Application1::_onClickLocationFunc(engine::Event& e) {
  auto* clicked = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  auto screen = currentScreen();
  if (!clicked || !screen) return;
  _playEffectFunc("MagicSound");
  const std::string chosen = locationKeyOf(clicked->name());
  // Set before the transition starts, so the choice is already in the table when _locationFunc
  // runs.
  _information.currentLocation = chosen;
  for (const auto& [key, location] : _information.locations)
    for (const char* suffix : kSuffixes) {
      auto control = screen->getChild<engine::Sprite>(key + suffix);
      if (!control) continue;
      // Every front is disarmed, not just the clicked one, or a second click during the transition
      // could choose another shop.
      control->setMouseEnabled(false);
      control->setButtonMode(false);
      control->removeEventListener(engine::MouseEvent::CLICK, this, &Application1::_onClickLocationFunc);
      control->removeEventListener(engine::MouseEvent::ROLL_OVER, this, &Application1::_onMouseOverLocationFunc);
      control->removeEventListener(engine::MouseEvent::ROLL_OUT, this, &Application1::_onMouseOutLocationFunc);
      // A hover tween may still be running. It is stopped before the filters are replaced, so it
      // does not go on working on a glow that has been removed.
      ctx_.tweens().killTweensOf(control.get());
      // The chosen front takes the tint at once and other open fronts lose their glow, while
      // finished ones keep the tint they already wear.
      if (key == chosen)
        control->setFilters({pinkTint()});
      else if (!location.completed)
        control->setFilters({});
    }
  _animationTransitionBetweenScenesFunc(&Application1::_locationFunc, static_cast<int>(_DELAY));
}

void Application1::_onClickPayBtnFunc(engine::Event& e) {
  _playEffectFunc("PaymentSound");
  // The listener goes before the transition starts, so a second click cannot start it again.
  if (auto* btn = e.currentTarget())
    btn->removeEventListener(engine::MouseEvent::CLICK, this, &Application1::_onClickPayBtnFunc);
  _animationTransitionBetweenScenesFunc(&Application1::_finalAnimationFunc);
}

}  // namespace shopping
