// The gym itself: a location screen's frames are its actions, played from the table one after
// another (a click, a run of arrow-key combos, or nothing), then the next button.
#include <cmath>
#include <sstream>

#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/sound/VoicePlayer.h"
#include "engine/text/Catalogue.h"
#include "engine/time/Ease.h"
#include "toolkit/ru3/sound/MySoundManager.h"
#include "workout/Application3.h"

namespace workout {

// Plays the locations in order, driven by the table in _information. _gameFunc picks location 1,
// _locationFunc enters its screen, and _actionFunc sets up one action, leaving its clips in
// object_ and subject_. A click, a finished run of key combos or an action without input all end
// in _updateActionFunc, which advances currentAction and schedules either the next _actionFunc or
// _endLocationFunc. The next button then moves on to another location or to the wardrobe. The
// const lookup here yields frame 0 for an unknown action, whereas the record accessors below
// create a missing entry.
int Application3::_actionFrameFunc(int location, int action) const {
  auto l = _information.locations.find(locationKey(location));
  if (l == _information.locations.end()) return 0;
  auto a = l->second.actions.find(actionKey(action));
  return a == l->second.actions.end() ? 0 : a->second.frame;
}

LocationRecord& Application3::currentLocationRecord() {
  return _information.locations[locationKey(_information.currentLocation)];
}

ActionRecord& Application3::currentActionRecord() {
  auto& location = currentLocationRecord();
  return location.actions[actionKey(location.currentAction)];
}

void Application3::_gameFunc() {
  _information.currentLocation = 1;
  _locationFunc();
}

void Application3::_locationFunc() {
  auto screen = _sceneEntryFunc("DocationScreen_" + std::to_string(_information.currentLocation));
  if (auto next = screen->getChildByName("next_btn")) {
    next->setVisible(false);
    if (auto s = std::dynamic_pointer_cast<engine::Sprite>(next)) {
      s->setButtonMode(true);
      s->setMouseChildren(false);
    }
    screen_ += next->addEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickNextBtnFunc_1);
  }
  auto& location = currentLocationRecord();
  // The count doubles as the last action's number, so the keys must run from action_1 without
  // gaps: three entries mean that action_1 to action_3 are played.
  location.totalActions = static_cast<int>(location.actions.size());
  location.currentAction = 1;
  _actionFunc();
}

void Application3::_actionFunc() {
  auto screen = currentScreen();
  // This call often arrives from a delay or a transition, so the screen may be gone or the game
  // halted by then.
  if (!screen || halted_) return;
  auto& location = currentLocationRecord();
  const std::string locKey = locationKey(_information.currentLocation);
  const std::string actKey = actionKey(location.currentAction);
  ActionRecord& action = location.actions[actKey];

  // The frame is set before the two lookups, because they search the children the screen has at
  // that moment.
  screen->gotoAndStop(action.frame);
  object_ = _getObjectFunc("object", locKey, actKey);
  subject_ = _getObjectFunc("subject", locKey, actKey);
  if (!action.defaultCursor.empty()) _cursorUpdate(action.defaultCursor);
  if (action.beginActionFunc) action.beginActionFunc();

  // No null check is needed: _getObjectFunc hands back an empty clip when it finds nothing.
  object_->setVisible(true);
  object_->gotoAndStop(1);
  object_->setMouseEnabled(true);
  object_->setMouseChildren(false);
  object_->setButtonMode(true);

  if (action.type == "click") {
    if (auto hint = screen->getChildByName("pointer_1")) {
      hint->setVisible(true);
      // The hint must not catch the click meant for the object beneath it.
      hint->setMouseEnabled(false);
      if (auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(hint)) c->setMouseChildren(false);
    }
    screen_ += object_->addEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickObjectFunc);
  } else if (action.type == "key") {
    _information.counterKeys = 0;
    _information.counterComboKeys = 0;
    // With lastTime at 0 the elapsed time is the whole timer value, so once that has passed the
    // combo window the subject rests until a first combo is completed.
    _information.lastTime = 0;
    if (!action.subject.empty() && subject_->totalFrames() > 1)
      frames_ += addEventListener(engine::Event::ENTER_FRAME, this, &Application3::_onEnterFramesAnimationKeyboardFunc);
    _recursiveControlAnimationFunc(*subject_, false, 1);
    _updateIndicator(0);
    _keyFunc();
  } else {
    _updateActionFunc();
  }

  subject_->setVisible(true);
  subject_->gotoAndStop(1);
}

// Walks a dotted path down from the screen: "a.b" takes child a and then b inside it. A missing
// step, a step that is no container or an end that is no MovieClip gives a fresh clip outside the
// screen, so callers can use the result unchecked. Key actions have no object path and get a fresh
// clip too.
std::shared_ptr<engine::MovieClip> Application3::_getObjectFunc(const std::string& field, const std::string& locKey,
                                                                const std::string& actKey) {
  auto fresh = [] { return std::make_shared<engine::MovieClip>(); };
  const ActionRecord& action = _information.locations[locKey].actions[actKey];
  const bool isText = field == "object" ? !action.isKeyPair() : true;
  const std::string& path = field == "object" ? action.object : action.subject;
  if (!isText || path.empty()) return fresh();
  std::shared_ptr<engine::DisplayObject> at = currentScreen();
  std::stringstream parts(path);
  std::string part;
  while (at && std::getline(parts, part, '.')) {
    auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(at);
    at = c ? c->getChildByName(part) : nullptr;
  }
  auto clip = std::dynamic_pointer_cast<engine::MovieClip>(at);
  return clip ? clip : fresh();
}

void Application3::_onClickObjectFunc(engine::MouseEvent&) {
  auto screen = currentScreen();
  if (!screen) return;
  if (auto hint = screen->getChildByName("pointer_1")) hint->setVisible(false);
  object_->gotoAndStop(2);
  object_->setButtonMode(false);
  // Taken off before the action ends, so a second click cannot advance the game twice.
  object_->removeEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickObjectFunc);
  subject_->gotoAndStop(2);
  _updateActionFunc();
}

std::shared_ptr<engine::MovieClip> Application3::keyClip(unsigned code) const {
  auto screen = currentScreen();
  return screen ? screen->getChild<engine::MovieClip>("key_" + std::to_string(code)) : nullptr;
}

// Sets up one step of the combo: the key due now is full size and clickable, the others shrink to
// 0.75. It runs again after each accepted key until the combos are done.
void Application3::_keyFunc() {
  const ActionRecord& action = currentActionRecord();
  for (size_t i = 0; i < action.keys.size(); ++i) {
    auto key = keyClip(action.keys[i]);
    if (!key) continue;
    key->setMouseChildren(false);
    if (static_cast<int>(i) == _information.counterKeys) {
      key->setScaleX(1);
      key->setScaleY(1);
      key->gotoAndStop(1);
      key->setMouseEnabled(true);
      key->setButtonMode(true);
      keys_ += key->addEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickKeyFunc);
    } else {
      key->setScaleX(0.75);
      key->setScaleY(0.75);
      key->setMouseEnabled(false);
      key->setButtonMode(false);
      key->removeEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickKeyFunc);
    }
  }
  // Added whether or not the screen has a clip for the key, so the keyboard works without one.
  keys_ += ctx_.stage().addEventListener(engine::KeyboardEvent::KEY_DOWN, this, &Application3::_onKeyboardDownFunc);
}

void Application3::_onKeyboardDownFunc(engine::KeyboardEvent& e) {
  const ActionRecord& action = currentActionRecord();
  const auto at = static_cast<size_t>(_information.counterKeys);
  // A wrong key is ignored and does not set the combo back.
  if (at < action.keys.size() && e.keyCode() == action.keys[at]) _updateKeyFunc();
}

// No check of which key was clicked is needed, since _keyFunc arms the one that is due.
void Application3::_onClickKeyFunc(engine::MouseEvent&) { _updateKeyFunc(); }

// Keyboard and mouse both arrive here. With 2 keys and 3 combos it takes six accepted presses, and
// the indicator moves after the second, fourth and sixth.
void Application3::_updateKeyFunc() {
  const ActionRecord& action = currentActionRecord();
  const auto at = static_cast<size_t>(_information.counterKeys);
  if (at >= action.keys.size()) return;
  if (auto key = keyClip(action.keys[at])) {
    key->play();
    key->setMouseEnabled(false);
    key->setButtonMode(false);
    key->removeEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickKeyFunc);
  }
  // Emptied before _keyFunc adds the next step's listeners, so keys_ holds those of a single step.
  keys_.clear();

  _information.counterKeys += 1;
  if (_information.counterKeys < static_cast<int>(action.keys.size())) return _keyFunc();

  _information.counterKeys = 0;
  _information.counterComboKeys += 1;
  // The cast keeps the fraction; in whole numbers 1 of 3 would give 0.
  _updateIndicator(static_cast<double>(_information.counterComboKeys) / action.combos);
  if (_information.counterComboKeys < action.combos) {
    // Opens the time window in which the frame handler keeps the subject playing.
    _information.lastTime = ctx_.getTimer();
    return _keyFunc();
  }

  // The frame handler has to go first, or it could send the subject back to frame 1 during the
  // final run to its last frame.
  frames_.clear();
  for (unsigned code : action.keys)
    if (auto key = keyClip(code)) key->setAlpha(0.4);
  // The control reports no arrival when the subject already stands on its last frame; the
  // action then ends at once, as the arrival would have ended it.
  if (subject_->currentFrame() >= subject_->totalFrames()) return _onCompleteAnimationKeyboardFunc();
  runTimeline(subject_, subject_->totalFrames(), [this] { _onCompleteAnimationKeyboardFunc(); });
}

// With timeBetweenComboKeys at 0.5, the subject is told to play for 500 ms after a combo. After
// that nothing stops it midway: it runs on to its last frame and then returns to frame 1, unless a
// new combo renews the window.
void Application3::_onEnterFramesAnimationKeyboardFunc(engine::Event&) {
  if (!subject_) return;
  const double elapsed = ctx_.getTimer() - _information.lastTime;
  if (elapsed < _information.timeBetweenComboKeys * 1000)
    _recursiveControlAnimationFunc(*subject_, true);
  else if (subject_->currentFrame() >= subject_->totalFrames())
    _recursiveControlAnimationFunc(*subject_, false, 1);
}

void Application3::_recursiveControlAnimationFunc(engine::DisplayObjectContainer& container, bool playFlag, int frame) {
  if (auto* clip = dynamic_cast<engine::MovieClip*>(&container)) _controlAnimationFunc(*clip, playFlag, frame);
  // Counted after the clip itself has moved, as a jump to another frame can change its children.
  // The descent follows MovieClip children, so clips inside a plain container are not reached.
  const int count = container.numChildren();
  for (int i = 0; i < count; ++i) {
    auto child = std::dynamic_pointer_cast<engine::MovieClip>(container.getChildAt(i));
    if (child) _recursiveControlAnimationFunc(*child, playFlag, frame);
  }
}

// A frame of 0 or less means no jump: the clip plays or stops where it stands.
void Application3::_controlAnimationFunc(engine::MovieClip& clip, bool playFlag, int frame) {
  if (playFlag) {
    if (frame > 0)
      clip.gotoAndPlay(frame);
    else
      clip.play();
  } else {
    if (frame > 0)
      clip.gotoAndStop(frame);
    else
      clip.stop();
  }
}

void Application3::_onCompleteAnimationKeyboardFunc() { _updateActionFunc(); }

void Application3::_updateActionFunc() {
  if (halted_) return;
  auto& location = currentLocationRecord();
  // The reference is taken before currentAction moves on, so the cursor, the callback and the
  // delay below still belong to the action that ended.
  const ActionRecord& ended = location.actions[actionKey(location.currentAction)];
  if (!ended.updatedCursor.empty()) _cursorUpdate(ended.updatedCursor);
  if (ended.endActionFunc) ended.endActionFunc();
  location.currentAction += 1;
  if (location.currentAction > location.totalActions) {
    delay(ended.delay, [this] { _endLocationFunc(); });
  } else if (ended.transition) {
    // currentAction already names the coming action, so this announces the frame about to be
    // shown.
    _announceScreenFunc(screenName_, _actionFrameFunc(_information.currentLocation, location.currentAction));
    _animationTransitionBetweenScenesFunc([this] { _actionFunc(); }, ended.delay);
  } else {
    delay(ended.delay, [this] { _actionFunc(); });
  }
}

void Application3::_endLocationFunc() {
  auto screen = currentScreen();
  if (!screen) return;
  if (auto next = screen->getChildByName("next_btn")) {
    next->setVisible(true);
    blink(next);
  }
}

void Application3::_onClickNextBtnFunc_1(engine::MouseEvent& e) {
  if (auto* target = e.currentTarget())
    target->removeEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickNextBtnFunc_1);
  playClick();
  _information.currentLocation += 1;
  const int next = _information.currentLocation;
  // With totalLocations 4, leaving location 4 makes this 5 and opens the wardrobe.
  if (next > _information.totalLocations) {
    _announceScreenFunc("DressupScreen3");
    _animationTransitionBetweenScenesFunc([this] { _dressupFunc(); }, static_cast<int>(_DELAY));
  } else {
    _announceScreenFunc("DocationScreen_" + std::to_string(next), _actionFrameFunc(next, 1));
    _animationTransitionBetweenScenesFunc([this] { _locationFunc(); }, static_cast<int>(_DELAY));
  }
}

void Application3::_updateIndicator(double share) {
  auto screen = currentScreen();
  if (!screen) return;
  auto container = screen->getChild<engine::DisplayObjectContainer>("indicatorContainer");
  if (!container) return;
  // Keeps the bar within its full length. If combos is 0, the caller's division gives infinity,
  // which becomes 1 here and reads as completed.
  share = std::clamp(share, 0.0, 1.0);
  if (auto bar = container->getChildByName("indicator"))
    tween(bar, 0.1, {{engine::TweenProperty::ScaleX, share}}, {engine::ease::cubicInOut});
  std::string text;
  if (share < 1) {
    // Rounded down, so 2 of 3 combos reads "66 %".
    text = std::to_string(static_cast<int>(std::floor(share * 100))) + " %";
  } else {
    text = ctx_.catalogue().tr("workout.completed", "Completed");
    ctx_.voices().say("workout.completed");
    container->setAlpha(0);
    tween(container, _DELAY, {{engine::TweenProperty::Alpha, 1}}, {engine::ease::elasticOut});
  }
  if (auto field = container->getChild<engine::TextField>("txtField")) field->setText(text);
}

}  // namespace workout
