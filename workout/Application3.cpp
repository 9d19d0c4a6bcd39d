// The game's frame: the canvas and its layers, the white fade between scenes, the welcome and
// begin screens, the pointer service and the fields scripts read.
#include "workout/Application3.h"

#include <cmath>
#include <stdexcept>

#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/inspect/FieldTable.h"
#include "engine/raster/Filters.h"
#include "engine/time/Ease.h"
#include "toolkit/common/effects/FlickeringCore.h"
#include "toolkit/ru3/sound/MySoundManager.h"
#include "toolkit/ru3/timeline/TimelineControl.h"

namespace workout {

namespace {

// The game's one ease, after delay seconds.
engine::TweenOptions cubicInOut(double delay = 0, std::function<void()> done = {}) {
  engine::TweenOptions o;
  o.ease = engine::ease::cubicInOut;
  o.delay = delay;
  o.onComplete = std::move(done);
  return o;
}

// Null is accepted, so callers can pass the result of getChildByName straight in: a screen that
// lacks one of the controls is simply left as it is.
void hide(const std::shared_ptr<engine::DisplayObject>& o) {
  if (o) o->setVisible(false);
}

// The portal controls that every screen carries and the game never shows.
void hidePortalControls(engine::DisplayObjectContainer& screen) {
  for (const char* name : {"logo_btn", "moreGames_btn", "banner_1_mc", "banner_2_mc", "freeGames_mc"})
    hide(screen.getChildByName(name));
  if (auto photo = screen.getChild<engine::DisplayObjectContainer>("photoContainer"))
    hide(photo->getChildByName("logo_btn"));
}

void makeButton(const std::shared_ptr<engine::DisplayObject>& o) {
  if (auto s = std::dynamic_pointer_cast<engine::Sprite>(o)) {
    s->setButtonMode(true);
    s->setMouseChildren(false);
  }
}

// The table is built once, on first use. Reading "_information" as a whole gives an empty Value;
// the rest of a longer path goes to Information::read, which looks it up.
const engine::FieldTable<Application3>& fields() {
  static const engine::FieldTable<Application3> kFields = {
      {"_information", [](const Application3&) { return engine::Value(); },
       [](const Application3& a, const std::string& rest) { return a._information.read(rest); }},
      {"screen", [](const Application3& a) { return engine::Value(a.screenName()); }, {}},
  };
  return kFields;
}

}  // namespace

Application3::Application3(engine::Context& context)
    : _information(Information::initial()), ctx_(context), ctxAlive_(context.weak()) {
  adoptContext(&context);
  setName("Application3");
  own_ += addEventListener(engine::Event::ADDED_TO_STAGE, this, &Application3::_onAddedToStageFunc);
  own_ += addEventListener(engine::Event::REMOVED_FROM_STAGE, this, &Application3::_onRemovedFromStageFunc);
  // A game that already stands on the stage would wait in vain for the event, so the handler is
  // called by hand. This event has been given no target, which the handler's target check lets
  // through.
  if (isOnStage()) {
    engine::Event e(engine::Event::ADDED_TO_STAGE);
    _onAddedToStageFunc(e);
  }
}

// halt may already have run when the game left the stage; running it again is harmless, since the
// lists and connection sets are then empty.
Application3::~Application3() { halt(); }

std::optional<engine::Value> Application3::stateField(const std::string& name) const {
  return fields().read(*this, name);
}

std::vector<std::string> Application3::stateFieldNames() const { return fields().names(); }

// Relies on _sceneEntryFunc putting the screen at index 0 of _main. Gives null before the first
// scene, and also when that child is not a MovieClip.
std::shared_ptr<engine::MovieClip> Application3::currentScreen() const {
  if (!_main || _main->numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<engine::MovieClip>(_main->getChildAt(0));
}

void Application3::_onAddedToStageFunc(engine::Event& e) {
  if (e.target() && e.target() != this) return;
  // started_ is not reset by halt, so the setup below runs once in the object's life: putting a
  // removed game back on the stage does not start it again.
  if (started_) return;
  started_ = true;
  removeEventListener(engine::Event::ADDED_TO_STAGE, this, &Application3::_onAddedToStageFunc);
  _information.totalLocations = static_cast<int>(_information.locations.size());

  _openCanvasFunc();

  // Must come before the first playSound, which silently does nothing while there is no sound
  // manager.
  _mySoundManager = std::make_shared<ru3::tolvanek::MySoundManager>(
      ctx_, ctx_.classes().create<engine::MovieClip>("SoundBtn3"), 46, 0xFFFFFF, 0x990033, 46);
  _mySoundManager->setName("_mySoundManager");
  _mySoundManager->setX(580);
  _mySoundManager->setY(-56);
  _container->addChild(_mySoundManager);
  // The loop count is the largest 32-bit signed integer, which in practice means the music goes on
  // without end.
  playSound("BackgroundSound3", 2147483647);

  _addOverlayFunc();

  _cursor = ctx_.classes().create<engine::MovieClip>("Cursor3");
  // An empty clip stands in when the art has no pointer, so the lines below and the move and leave
  // handlers can use _cursor without a null check.
  if (!_cursor) _cursor = std::make_shared<engine::MovieClip>();
  _cursor->setName("_cursor");
  _cursor->gotoAndStop(1);
  // The clip sits under the pointer while a shape is shown, so it must not take the mouse events
  // meant for what lies beneath it.
  _cursor->setMouseEnabled(false);
  _cursor->setMouseChildren(false);
  engine::DropShadowFilter shadow;
  shadow.distance = 4;
  shadow.angle = 45;
  shadow.color = 0x000000;
  shadow.alpha = 0.3;
  shadow.blurX = shadow.blurY = 4;
  shadow.strength = 1;
  _cursor->setFilters({shadow});
  _container->addChild(_cursor);
  _cursorUpdate("default");

  _addFadePlaneFunc();
  tween(_shadowScreen, _DELAY, {{engine::TweenProperty::Alpha, 0}}, cubicInOut());

  _welcomeFunc();
}

void Application3::_onRemovedFromStageFunc(engine::Event& e) {
  if (e.target() && e.target() != this) return;
  halt();
}

void Application3::endSparkles() {
  // halt can come here before the overlay exists, for instance when the game is destroyed without
  // having stood on the stage.
  if (!_before) return;
  auto effects = _before->children();  // a copy: each effect leaves as it ends
  for (const auto& e : effects)
    if (auto f = std::dynamic_pointer_cast<toolkit::FlickeringCore>(e)) f->cancel();
}

void Application3::halt() {
  // Set before anything is stopped: tween, delay, blink and runTimeline all refuse to start once
  // it is true, so a callback set off by the stopping below cannot bring new work to life.
  halted_ = true;
  endSparkles();
  *alive_ = false;
  for (auto& b : blinks_) b.end();
  blinks_.clear();
  // A timeline run cannot be cancelled; taking its clip's frame listening ends it.
  for (auto& w : runs_)
    if (auto clip = w.lock()) clip->removeEventListeners(engine::Event::ENTER_FRAME);
  runs_.clear();
  frames_.clear();
  keys_.clear();
  pointer_.clear();
  screen_.clear();
  run_.clear();
  // Tweens the toolkit's controls started on their own parts end with the game too.
  if (ctxAlive_.expired()) return;
  // ctx_ is a plain reference, so it may be touched only after the weak pointer above has shown
  // that the engine still exists. The walk then covers this object and everything below it, using
  // a stack instead of recursion.
  std::vector<engine::DisplayObject*> below{this};
  while (!below.empty()) {
    engine::DisplayObject* o = below.back();
    below.pop_back();
    ctx_.tweens().killTweensOf(o);
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o))
      for (const auto& child : c->children()) below.push_back(child.get());
  }
}

void Application3::tween(const std::shared_ptr<engine::DisplayObject>& target, double seconds,
                         const engine::TweenValues& to, engine::TweenOptions options) {
  // A refused tween also drops its onComplete, so whatever was to follow it does not happen. The
  // connection of a started one goes into run_, which halt clears but a change of scene does not.
  if (!target || halted_) return;
  auto t = ctx_.tweens().to(target, seconds, to, std::move(options));
  if (t) run_ += t->connection();
}

void Application3::delay(double seconds, std::function<void()> fn) {
  if (halted_) return;
  // Context::after is given milliseconds: a delay of 1.5 seconds is passed on as 1500.
  run_ += ctx_.after(seconds * 1000, std::move(fn));
}

// A label that is not empty takes precedence, and frame is then ignored; _beginFunc passes 0 with
// "end" for that reason.
void Application3::runTimeline(const std::shared_ptr<engine::MovieClip>& clip, int frame, std::function<void()> arrived,
                               const std::string& label) {
  if (!clip || halted_) return;
  runs_.push_back(clip);
  // The callback can outlive the game, so it holds the flag weakly. After halt the flag reads
  // false, and after destruction the lock fails; either way arrived, which may capture this, is
  // not called.
  std::weak_ptr<bool> alive = alive_;
  auto onArrival = [alive, arrived = std::move(arrived), label](uint32_t, const std::optional<std::string>& l) {
    auto a = alive.lock();
    if (!a || !*a) return;
    // An arrival that reports no label also counts as different from the wanted one and is
    // ignored.
    if (!label.empty() && l != label) return;
    arrived();
  };
  if (label.empty())
    ru3::tolvanek::TimelineControl(clip, frame, 1, onArrival);
  else
    ru3::tolvanek::TimelineControl(clip, label, 1, onArrival);
}

void Application3::blink(const std::shared_ptr<engine::DisplayObject>& target) {
  if (!target || halted_) return;
  blinks_.emplace_back(target);
}

void Application3::playSound(const std::string& name, int loops) {
  if (!_mySoundManager) return;
  try {
    _mySoundManager->addSound(name, 0, loops);
  } catch (const std::invalid_argument&) {
    // a sound the art does not hold plays nothing
  }
}

void Application3::playClick() { playSound("ClickSound3", 1); }

// Fades the plane in over _DELAY seconds, after delay seconds, and calls next once it is opaque,
// so that the change of screen is hidden. If the game has halted, the fade does not start and next
// is not called.
void Application3::_animationTransitionBetweenScenesFunc(std::function<void()> next, int delay) {
  tween(_shadowScreen, _DELAY, {{engine::TweenProperty::Alpha, 1}},
        cubicInOut(delay, [this, next = std::move(next)] { _onCompleteAnimationTransitionBetweenScenesFunc(next); }));
}

void Application3::_announceScreenFunc(const std::string& className, int frame) {
  auto* s = stage();
  if (!s) return;
  // This instance serves the stage's preparation alone; _sceneEntryFunc creates its own when the
  // fade is complete. An unknown class is skipped here, as the scene itself has a fallback.
  auto screen = ctx_.classes().create<engine::MovieClip>(className);
  if (!screen) return;
  if (frame > 0) screen->gotoAndStop(frame);
  s->showSoon(screen, _main);
}

void Application3::_onCompleteAnimationTransitionBetweenScenesFunc(const std::function<void()>& next) {
  // The new scene has to be built before the plane starts to clear, or the old one would show
  // through.
  next();
  tween(_shadowScreen, _DELAY, {{engine::TweenProperty::Alpha, 0}}, cubicInOut());
}

std::shared_ptr<engine::MovieClip> Application3::_sceneEntryFunc(const std::string& className, bool soundFromLeft) {
  // Listening, per-frame rules and blinking of the old scene end before its children are removed,
  // so none of them acts on a screen that is gone.
  screen_.clear();
  keys_.clear();
  frames_.clear();
  for (auto& b : blinks_) b.end();
  blinks_.clear();
  _clearContFunc(*_main);
  // Has to precede the clearing of _before: it finds the running effects among that container's
  // children, and an emptied container would leave nothing to cancel.
  endSparkles();
  _clearContFunc(*_before);
  _cursorUpdate("default");

  auto screen = ctx_.classes().create<engine::MovieClip>(className);
  // Thanks to this fallback the result is not null, and callers look up children without checking
  // it. A missing class gives an empty screen whose lookups find nothing.
  if (!screen) screen = std::make_shared<engine::MovieClip>();
  screenName_ = className;
  screen->setName("screen");
  _main->addChildAt(screen, 0);
  hidePortalControls(*screen);

  // The sound button slides in from just outside the canvas, a second after the scene.
  const engine::TweenOptions slide = cubicInOut(_DELAY);
  // From the left the button moves along y = 100 from x = -56 to 10; otherwise it drops at x = 580
  // from y = -46 - _INDENT to 10. Both the wait and the slide last _DELAY.
  if (soundFromLeft) {
    _mySoundManager->setOrientationSlider("right");
    _mySoundManager->setX(-56);
    _mySoundManager->setY(100);
    tween(_mySoundManager, _DELAY, {{engine::TweenProperty::X, 10}}, slide);
  } else {
    _mySoundManager->setOrientationSlider("left");
    _mySoundManager->setName("_mySoundManager");
    _mySoundManager->setX(580);
    _mySoundManager->setY(-46 - _INDENT);
    tween(_mySoundManager, _DELAY, {{engine::TweenProperty::Y, 10}}, slide);
  }
  return screen;
}

void Application3::_welcomeFunc() {
  auto screen = _sceneEntryFunc("WelcomeScreen3");
  if (auto play = screen->getChildByName("play_btn")) {
    makeButton(play);
    play->setAlpha(0);
    // The wait of two _DELAYs outlasts the plane's own fade of one, so the button starts to appear
    // on a screen already in full view and is opaque after three.
    tween(play, _DELAY, {{engine::TweenProperty::Alpha, 1}}, cubicInOut(2 * _DELAY));
    screen_ += play->addEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickPlayBtnFunc);
  }
}

void Application3::_onClickPlayBtnFunc(engine::MouseEvent& e) {
  // The old screen stays in place during the fade, so the listener is taken off at once; a second
  // click would otherwise start a second transition.
  if (auto* target = e.currentTarget())
    target->removeEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickPlayBtnFunc);
  playClick();
  _announceScreenFunc("BeginScreen3");
  _animationTransitionBetweenScenesFunc([this] { _beginFunc(); });
}

void Application3::_beginFunc() {
  auto screen = _sceneEntryFunc("BeginScreen3");
  if (auto go = screen->getChildByName("gotoGym_btn")) {
    makeButton(go);
    // Stays hidden until the body's timeline arrives at "end", when
    // _onCompleteAnimationBeginScreenFunc shows it and makes it blink.
    go->setVisible(false);
    screen_ += go->addEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickGotoGymBtnFunc);
  }
  auto body = screen->getChild<engine::MovieClip>("body");
  if (body)
    runTimeline(
        body, 0, [this] { _onCompleteAnimationBeginScreenFunc(); }, "end");
}

void Application3::_onCompleteAnimationBeginScreenFunc() {
  // Looked up afresh because the arrival comes later, when another screen may be on show; one
  // without this button is left alone.
  auto screen = currentScreen();
  if (!screen) return;
  if (auto go = screen->getChildByName("gotoGym_btn")) {
    go->setVisible(true);
    blink(go);
  }
}

void Application3::_onClickGotoGymBtnFunc(engine::MouseEvent& e) {
  if (auto* target = e.currentTarget())
    target->removeEventListener(engine::MouseEvent::CLICK, this, &Application3::_onClickGotoGymBtnFunc);
  playClick();
  // The frame of location 1, action 1 is passed along so that the picture prepared is the one that
  // action shows, not just the clip's first.
  _announceScreenFunc("DocationScreen_1", _actionFrameFunc(1, 1));
  _animationTransitionBetweenScenesFunc([this] { _gameFunc(); });
}

void Application3::_cursorUpdate(const std::string& name) {
  if (name == "default") {
    ctx_.stage().showPointer();
    // With the listeners gone, a later move can no longer hide the system pointer again through
    // _conteinerMoveFunc.
    pointer_.clear();
    return;
  }
  if (!_cursor) return;
  try {
    // Tried before any listener is touched, so an unknown name leaves the present shape shown and
    // following as before.
    _cursor->gotoAndStop(name);
  } catch (const std::invalid_argument&) {
    return;  // a shape the pointer does not have changes nothing
  }
  // Drops the listeners of the previous shape; without this, changing from one shape to another
  // would pile them up.
  pointer_.clear();
  pointer_ += ctx_.stage().addEventListener(engine::MouseEvent::MOUSE_MOVE, this, &Application3::_conteinerMoveFunc);
  // A touch lands with no move before it: the pointer stands where the finger pressed.
  pointer_ +=
      ctx_.stage().addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &Application3::_conteinerMoveFunc, true);
  pointer_ += ctx_.stage().addEventListener(engine::MouseEvent::ROLL_OUT, this, &Application3::_conteinerLeaveFunc);
  ctx_.stage().hidePointer();
  _cursor->setVisible(true);
  // Parks the clip at twice the canvas size, out of view, until the first move or press gives it a
  // real position.
  _cursor->setX(2 * _CWIDTH);
  _cursor->setY(2 * _CHEIGHT);
}

void Application3::_conteinerMoveFunc(engine::MouseEvent& e) {
  // The canvas may stand turned in its host: the box is the game's own.
  engine::Point p = globalToLocal({e.stageX(), e.stageY()});
  // Cuts towards zero: 300.7 becomes 300, and -0.4 becomes zero and still counts as inside. A
  // point outside the box leaves the clip where it last stood.
  const double x = std::trunc(p.x), y = std::trunc(p.y);
  if (x < 0 || x > _CWIDTH || y < 0 || y > _CHEIGHT) return;
  ctx_.stage().hidePointer();
  _cursor->setVisible(true);
  _cursor->setX(x);
  _cursor->setY(y);
}

void Application3::_conteinerLeaveFunc(engine::Event& e) {
  // Leaving an object within the stage is ignored; the clip hides when the stage itself is left,
  // and the next move inside the canvas shows it again.
  if (e.target() == &ctx_.stage()) _cursor->setVisible(false);
}

}  // namespace workout
