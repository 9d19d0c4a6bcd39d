// A shop: items picked off the shelf and dropped on the heroine to try them, taken off by a
// click on her, bought with the buy button; next leads back to the street.
#include <string>

#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "shopping/Application1.h"
#include "shopping/Looks.h"

namespace shopping {

using engine::TweenProperty;

namespace {
// A category's buy has three states: unset while nothing is tried, false while an item is worn but
// not paid for, true once bought. An unset value does not equal false, so only the middle state
// counts here.
bool anyTried(const LocationRecord& location) {
  for (const auto& [key, c] : location.category)
    if (c->buy == false) return true;
  return false;
}
}  // namespace

std::shared_ptr<engine::MovieClip> Application1::_locationHeroFunc() const {
  auto screen = currentScreen();
  return screen ? screen->getChild<engine::MovieClip>("hero") : nullptr;
}

// The mirrored heroine sits one level deeper, inside "reflection". Null comes back when the
// screen, the reflection or the heroine in it is absent, so callers test the result before
// drawing.
std::shared_ptr<engine::MovieClip> Application1::_reflectionHeroFunc() const {
  auto screen = currentScreen();
  auto reflection = screen ? screen->getChild<engine::MovieClip>("reflection") : nullptr;
  return reflection ? reflection->getChild<engine::MovieClip>("hero") : nullptr;
}

// Parts are looked up by category key, and _onClickCategoryFunc reads that key back from the
// part's name. A part that does not yet exist under its name is passed over, which is why a
// successful drop calls this again after redrawing the heroine.
void Application1::_wireHeroPartsFunc() {
  auto hero = _locationHeroFunc();
  const LocationRecord* location =
      _information.currentLocation ? _information.location(*_information.currentLocation) : nullptr;
  if (!hero || !location) return;
  for (const auto& [key, c] : location->category)
    if (auto part = hero->getChild<engine::Sprite>(key)) {
      part->setMouseChildren(false);
      part->setButtonMode(true);
      _screenOwn += part->addEventListener(engine::MouseEvent::CLICK, this, &Application1::_onClickCategoryFunc);
    }
}

void Application1::_locationFunc() {
  if (!_information.currentLocation) return;
  const std::string key = *_information.currentLocation;
  const LocationRecord* location = _information.location(key);
  if (!location) return;
  // This call empties _screenOwn and drops the old _objectConteiner, so the listeners and the new
  // drag layer below must be made after it.
  auto screen = _showScreenFunc("LocationScreen_" + std::to_string(frameOfItem(key)));
  _wireHeroPartsFunc();
  for (const auto& [category, c] : location->category)
    for (const auto& item : c->objects) {
      auto shelf = screen->getChild<engine::Sprite>(item);
      if (!shelf) continue;
      shelf->setMouseChildren(false);
      // One purchase closes the whole category: the items that were not chosen are tinted and stop
      // answering as well.
      if (c->buy == true) {
        shelf->setMouseEnabled(false);
        shelf->setButtonMode(false);
        shelf->setFilters({pinkTint()});
        continue;
      }
      shelf->setButtonMode(true);
      _screenOwn +=
          shelf->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &Application1::_onMouseDownObjectFunc);
      _screenOwn += shelf->addEventListener(engine::MouseEvent::ROLL_OVER, this, &Application1::_onMouseOverObjectFunc);
      _screenOwn += shelf->addEventListener(engine::MouseEvent::ROLL_OUT, this, &Application1::_onMouseOutObjectFunc);
    }
  if (auto hero = _locationHeroFunc()) _updateHeroFunc(*hero);
  if (auto mirrored = _reflectionHeroFunc()) _updateHeroFunc(*mirrored);

  auto buy = screen->getChild<engine::Sprite>("buy_btn");
  // Hidden until a drop puts an unpaid item on the heroine; paying, or taking off the last unpaid
  // item, hides it again.
  buy->setVisible(false);
  buy->setMouseChildren(false);
  buy->setButtonMode(true);
  _screenOwn += buy->addEventListener(engine::MouseEvent::CLICK, this, &Application1::_onClickBuyBtnFunc);
  auto next = screen->getChildByName("next_btn");
  _fadeInFunc(next, _DELAY, 2 * _DELAY);
  _wireFirstClickFunc(next, &Application1::_onClickNextBtnFunc);
  _hideOutsideControlsFunc(*screen, {"logo_btn", "moreGames_btn"});
  _placeSoundManagerFunc();

  // The drag layer is added last, so a carried copy is drawn above the shelves and the heroine.
  _objectConteiner = std::make_shared<engine::Sprite>();
  _objectConteiner->setName("objectConteiner");
  screen->addChild(_objectConteiner);
}

// The shelf item itself never moves: it is hidden, and a copy of the same name is dragged in its
// place. The release handler uses that name to find the category and, after a miss, the shelf item
// to show again.
void Application1::_onMouseDownObjectFunc(engine::Event& e) {
  auto* shelf = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  engine::Stage* st = stage();
  if (!shelf || !_objectConteiner || !st) return;
  _playEffectFunc("ClickSound");
  const std::string name = shelf->name();
  shelf->setVisible(false);
  // Tweens stop before the filters are cleared, so that a running one cannot change the item again
  // afterwards.
  ctx_.tweens().killTweensOf(shelf);
  shelf->setFilters({});

  auto copy = ctx_.classes().create<engine::MovieClip>(copyClassOf(name));
  if (copy->totalFrames() == 2) copy->gotoAndStop(2);
  // Must follow the choice of frame, since the box is measured from the art that frame shows.
  _holdByTheMiddleFunc(*copy);
  copy->setName(name);
  copy->setMouseChildren(false);
  copy->setButtonMode(true);
  _objectConteiner->addChild(copy);
  const engine::Point at = _objectConteiner->globalToLocal(st->pointer());
  copy->setX(at.x);
  copy->setY(at.y);
  // Ends the release listener of an earlier copy, so that one drag at most is listened to.
  _dragOwn.clear();
  _dragOwn += copy->addEventListener(engine::MouseEvent::MOUSE_UP, this, &Application1::_onMouseUpObjectFunc);
  copy->startDrag(true, engine::Rectangle{0, 0, _CWIDTH, _CHEIGHT});
  copy->setFilters({_shadow});
}

// Shifts the children rather than the clip, so the clip's origin becomes the middle of its art.
// For example, a box with x 10 and width 60 has cx 40: a child at x 15 moves to -25, and the box
// then runs from -30 to 30.
void Application1::_holdByTheMiddleFunc(engine::MovieClip& copy) {
  // The finger holds the middle of what it carries, whatever the art's origin.
  engine::Rectangle box = copy.getRect(&copy);
  const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  for (const auto& child : copy.children()) {
    child->setX(child->x() - cx);
    child->setY(child->y() - cy);
  }
  box.x -= cx;
  box.y -= cy;
  // The whole box catches the release, its gaps too (between two shoes, two earrings, the
  // lenses of glasses): a small hand that lets go anywhere on the item drops it.
  copy.graphics().beginFill(0xFFFFFF, 0);
  copy.graphics().drawRect(box.x, box.y, box.width, box.height);
  copy.graphics().endFill();
}

// Ends a drag in one of two ways: the item is tried on, or it returns to the shelf. The copy is
// removed in both cases.
void Application1::_onMouseUpObjectFunc(engine::Event& e) {
  auto* copy = dynamic_cast<engine::Sprite*>(e.currentTarget());
  auto screen = currentScreen();
  if (!copy || !screen || !_objectConteiner) return;
  // Holds the copy through the handler, which drops its listener and later takes it off the layer.
  auto keep = copy->self();
  _dragOwn.clear();
  copy->stopDrag();
  const std::string name = copy->name();
  auto hero = _locationHeroFunc();
  LocationRecord* location =
      _information.currentLocation ? _information.location(*_information.currentLocation) : nullptr;
  const std::string category = categoryOfItem(name);
  CategoryPtr record = location ? location->find(category) : nullptr;
  // An item whose category this shop does not have counts as a miss, as does a release away from
  // the heroine.
  if (hero && record && hero->hitTestObject(*copy)) {
    _playEffectFunc("MagicSound");
    auto buy = screen->getChildByName("buy_btn");
    buy->setVisible(true);
    // A blink already running on the button is ended and swept out first, so repeated drops leave
    // one blink on it, not a pile.
    for (auto& b : _blinks)
      if (b.displayObject() == buy) b.end();
    std::erase_if(_blinks, [&](const ru::tolvanek::BlinkEffect& b) { return !b.blinking(); });
    _blinks.emplace_back(buy, 1);
    // The record is filled in before the exclusions run, and the shelf and both heroines are
    // redrawn only after them, so that they show the settled state.
    record->buy = false;
    record->currentObject = frameOfItem(name);
    record->visibility = true;
    _exceptionsFunc(category);
    if (auto part = hero->getChildByName(category)) {
      _fadeInFunc(part, _DELAY / 2, 0);
      auto sparkle = std::make_shared<ru::tolvanek::Flickering>(part, 50);
      // The list holds the sparkle weakly while _before owns it as a child; _endSparklesFunc can
      // thus cancel those still alive without prolonging the others.
      _sparkles.push_back(sparkle);
      _before->addChild(sparkle);
    }
    if (auto mirrored = _reflectionHeroFunc())
      if (auto part = mirrored->getChildByName(category)) _fadeInFunc(part, _DELAY / 2, 0);
    _updateObjectsOfCategoryFunc();
    _updateHeroFunc(*hero);
    if (auto mirrored = _reflectionHeroFunc()) _updateHeroFunc(*mirrored);
    _wireHeroPartsFunc();  // the fringe answers as soon as it follows the hair
  } else if (auto shelf = screen->getChildByName(name)) {
    // A miss leaves the record alone, so the heroine keeps whatever she wore in that category.
    shelf->setVisible(true);
  }
  _clearContFunc(*_objectConteiner);
}

void Application1::_onMouseOverObjectFunc(engine::Event& e) {
  if (auto* shelf = dynamic_cast<engine::DisplayObject*>(e.currentTarget()))
    showHoverGlow(ctx_, shelf->self(), _screenOwn);
}

void Application1::_onMouseOutObjectFunc(engine::Event& e) {
  if (auto* shelf = dynamic_cast<engine::DisplayObject*>(e.currentTarget()))
    hideHoverGlow(ctx_, shelf->self(), _screenOwn);
}

void Application1::_onClickCategoryFunc(engine::Event& e) {
  auto* part = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  auto screen = currentScreen();
  LocationRecord* location =
      _information.currentLocation ? _information.location(*_information.currentLocation) : nullptr;
  if (!part || !screen || !location) return;
  const std::string category = part->name();
  CategoryPtr record = location->find(category);
  // Only a tried item comes off: a category with nothing tried is unset and a bought one is true,
  // and both stop here.
  if (!record || record->buy != false) return;
  _playEffectFunc("MagicSound");
  // Frame 1 is the part's look with nothing tried on; _updateHeroFunc sends the part to this
  // frame.
  record->currentObject = 1;
  record->buy.reset();
  record->visibility = true;
  // With two categories tried, taking one off leaves the button up; taking off the second hides
  // it.
  if (!anyTried(*location)) screen->getChildByName("buy_btn")->setVisible(false);
  _exceptionsFunc(category);
  _updateObjectsOfCategoryFunc();
  if (auto hero = _locationHeroFunc()) _updateHeroFunc(*hero);
  if (auto mirrored = _reflectionHeroFunc()) _updateHeroFunc(*mirrored);
}

// Closes a category on the screen already showing, giving the same look and silence that
// _locationFunc gives bought shelves when it builds the screen.
void Application1::_lockShelfFunc(const std::string& category) {
  auto screen = currentScreen();
  CategoryPtr record = _information.category(category);
  if (!screen || !record) return;
  for (const auto& item : record->objects) {
    auto shelf = screen->getChild<engine::Sprite>(item);
    if (!shelf) continue;
    shelf->setMouseEnabled(false);
    shelf->setButtonMode(false);
    shelf->removeEventListener(engine::MouseEvent::MOUSE_DOWN, this, &Application1::_onMouseDownObjectFunc);
    shelf->removeEventListener(engine::MouseEvent::ROLL_OVER, this, &Application1::_onMouseOverObjectFunc);
    shelf->removeEventListener(engine::MouseEvent::ROLL_OUT, this, &Application1::_onMouseOutObjectFunc);
    // A hover tween still running could otherwise alter the item after the tint is set.
    ctx_.tweens().killTweensOf(shelf.get());
    shelf->setFilters({pinkTint()});
  }
}

void Application1::_onClickBuyBtnFunc(engine::Event& e) {
  auto screen = currentScreen();
  LocationRecord* location =
      _information.currentLocation ? _information.location(*_information.currentLocation) : nullptr;
  if (!screen || !location) return;
  _playEffectFunc("PaymentSound");
  screen->getChildByName("buy_btn")->setVisible(false);
  int purchases = 0;
  for (const auto& [key, c] : location->category) {
    if (c->buy == false) {
      c->buy = true;
      ++purchases;
    }
    // Also reaches categories bought earlier, for which locking again changes nothing. With two
    // tried and one already bought, purchases is 2 and three categories are locked.
    if (c->buy == true) _lockShelfFunc(key);
  }
  // Set only by a real purchase; a click that buys nothing leaves the flag as it was.
  if (purchases > 0) location->completed = true;
}

void Application1::_onClickNextBtnFunc(engine::Event& e) {
  _playEffectFunc("ClickSound");
  if (auto* btn = e.currentTarget())
    btn->removeEventListener(engine::MouseEvent::CLICK, this, &Application1::_onClickNextBtnFunc);
  // Unpaid items are given back in the table before the fade starts, so the screens that follow do
  // not dress her in them. The heroine is not redrawn here and keeps her look while this shop
  // fades out.
  if (_information.currentLocation)
    if (LocationRecord* location = _information.location(*_information.currentLocation))
      for (const auto& [key, c] : location->category)
        if (c->buy == false) {
          c->currentObject = 1;
          c->buy.reset();
        }
  _animationTransitionBetweenScenesFunc(&Application1::_selectionFunc);
}

void Application1::_exceptionsFunc(const std::string& category) { _information.applyExclusions(category); }

void Application1::_updateObjectsOfCategoryFunc() {
  auto screen = currentScreen();
  const LocationRecord* location =
      _information.currentLocation ? _information.location(*_information.currentLocation) : nullptr;
  if (!screen || !location) return;
  // Goes through the whole shop, not just the category that changed, because an exclusion may
  // touch other categories.
  for (const auto& [key, c] : location->category)
    for (const auto& item : c->objects)
      if (auto shelf = screen->getChildByName(item)) shelf->setVisible(_information.shelfShows(item));
}

// Walks the categories of all locations, so the heroine also wears what was bought in other shops;
// parts this clip lacks are skipped. The result photo is dressed by the same method.
void Application1::_updateHeroFunc(engine::MovieClip& hero) {
  for (const auto& [locationKey, location] : _information.locations)
    for (const auto& [key, c] : location.category)
      if (auto part = hero.getChild<engine::MovieClip>(key)) {
        part->gotoAndStop(static_cast<int>(c->currentObject));
        part->setVisible(c->visibility);
      }
}

}  // namespace shopping
