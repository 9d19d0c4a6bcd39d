// The game's frame: its layers, the sound control, the fades between screens, the welcome
// screen, and the end of everything a visit started when the game leaves the stage.
#include "shopping/Application1.h"

#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/inspect/FieldTable.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "shopping/Looks.h"

namespace shopping {

using engine::TweenProperty;

namespace {

using A = Application1;

const engine::FieldTable<A>& fields() {
  static const engine::FieldTable<A> kFields = {
      {"_information", [](const A&) { return engine::Value(); },
       [](const A& a, const std::string& rest) { return a.information().valueAt(rest); }},
      {"_information.currentLocation", [](const A& a) { return *a.information().valueAt("currentLocation"); }, {}},
      {"screen",
       [](const A& a) {
         auto s = a.currentScreen();
         return s ? engine::Value(s->name()) : engine::Value();
       },
       {}},
  };
  return kFields;
}

}  // namespace

Application1::Application1(engine::Context& context) : ctx_(context), _information(ShoppingTable::initial()) {
  setName("Application1");
  // The target is compared with this so that only the game's own arrival on the stage starts it,
  // not that of something inside it.
  _selfOwn += addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event& e) {
    if (e.target() == this) _startFunc();
  });
  _selfOwn += addEventListener(engine::Event::REMOVED_FROM_STAGE, [this](engine::Event& e) {
    if (e.target() == this) _endFunc();
  });
  // A game that is already on the stage gets no arrival event for it, so it starts here.
  if (isOnStage()) _startFunc();
}

Application1::~Application1() {
  // The finale's run is held by the clip's frame listening: end it, or the clip stays behind.
  if (_finale) _finale->stop();
}

std::optional<engine::Value> Application1::stateField(const std::string& name) const {
  return fields().read(*this, name);
}

std::vector<std::string> Application1::stateFieldNames() const { return fields().names(); }

std::shared_ptr<engine::MovieClip> Application1::currentScreen() const {
  if (!_main || _main->numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<engine::MovieClip>(_main->getChildAt(0));
}

void Application1::_startFunc() {
  if (_started) return;
  _started = true;
  _shadow = engine::DropShadowFilter{4, 46, 0x000000, 0.3, 4, 4};

  _openCanvasFunc();

  auto skin = ctx_.classes().create<engine::MovieClip>("SoundBtn");
  _mySoundManager = std::make_shared<ru::tolvanek::MySoundManager>(ctx_, skin, 46, 0xFFFFFF, 0x990033, 46);
  _mySoundManager->setOrientationSlider("left");
  _mySoundManager->setCacheAsBitmap(true);  // redrawn only when it changes, not as it slides
  _container->addChild(_mySoundManager);
  _mySoundManager->addSound("BackgroundSound", 0, 2147483647, 0.2, 0);

  _addOverlayFunc();

  // The fade plane, brighter at the rim.
  _addFadePlaneFunc();
  auto rim = std::make_shared<engine::Sprite>();
  rim->graphics().beginGradientFill(engine::GradientType::Radial, {_BGCOLOR, _BGCOLOR}, {0, 0.9}, {0, 255},
                                    engine::Matrix::createGradientBox(_CWIDTH, _CHEIGHT));
  rim->graphics().drawRect(0, 0, _CWIDTH, _CHEIGHT);
  rim->graphics().endFill();
  _shadowScreen->addChild(rim);
  // The plane and its rim never change: kept as one bitmap, a fade frame is a single blit
  // through the plane's alpha instead of the full-screen gradient drawn again.
  _shadowScreen->setCacheAsBitmap(true);

  _gameOwn += ctx_.tweens()
                  .fromTo(_shadowScreen, _DELAY, {{TweenProperty::Alpha, 1}}, {{TweenProperty::Alpha, 0}}, cubicInOut())
                  ->connection();
  _welcomeFunc();
}

void Application1::_endFunc() {
  // There is no _objectConteiner on a screen without draggable copies, such as the welcome screen.
  // Where there is one, a drag still in hand is ended on each copy that is a Sprite.
  if (_objectConteiner)
    for (const auto& copy : _objectConteiner->children())
      if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(copy)) sprite->stopDrag();
  _dragOwn.clear();
  _screenOwn.clear();
  _endBlinksFunc();
  _endSparklesFunc();
  if (_finale) _finale->stop();
  _finale.reset();
  _gameOwn.clear();  // the fades and the sound control's slides
  if (_mySoundManager) {
    // Clearing _gameOwn ends only the tweens registered there; others running on the control or on
    // its two volume parts have to be ended by their target.
    ctx_.tweens().killTweensOf(_mySoundManager.get());
    ctx_.tweens().killTweensOf(_mySoundManager->volumeControlCont().get());
    ctx_.tweens().killTweensOf(_mySoundManager->volumeControl().get());
  }
}

void Application1::_endSparklesFunc() {
  // The list holds weak pointers, so sparkles that are already gone are skipped and the rest are
  // cancelled.
  for (auto& weak : _sparkles)
    if (auto sparkle = weak.lock()) sparkle->cancel();
  _sparkles.clear();
}

void Application1::_endBlinksFunc() {
  for (auto& b : _blinks) {
    // The kill comes after end(), so that it also catches the tween back to rest.
    b.end();
    // Its way back to rest is a tween of its own.
    if (auto target = b.displayObject()) ctx_.tweens().killTweensOf(target.get());
  }
  _blinks.clear();
}

std::string Application1::_screenOfStepFunc(Step step) const {
  if (step == &Application1::_selectionFunc) return "SelectionScreen";
  if (step == &Application1::_finalAnimationFunc) return "FinalAnimationScreen";
  if (step == &Application1::_resultFunc) return "ResultScreen";
  if (step == &Application1::_locationFunc && _information.currentLocation)
    return "LocationScreen_" + std::to_string(frameOfItem(*_information.currentLocation));
  return "";
}

void Application1::_animationTransitionBetweenScenesFunc(Step next, int delay) {
  // The next screen's pictures are rasterized during the fade, not all in its first frame.
  const std::string nextScreen = _screenOfStepFunc(next);
  if (auto* s = stage(); s && !nextScreen.empty())
    s->showSoon(ctx_.classes().create<engine::MovieClip>(nextScreen), _main);
  engine::TweenOptions in = cubicInOut(delay);
  in.onComplete = [this, next] {
    (this->*next)();
    _gameOwn += ctx_.tweens().to(_shadowScreen, _DELAY, {{TweenProperty::Alpha, 0}}, cubicInOut())->connection();
  };
  _gameOwn += ctx_.tweens().to(_shadowScreen, _DELAY, {{TweenProperty::Alpha, 1}}, in)->connection();
}

void Application1::_placeSoundManagerFunc() {
  _mySoundManager->setOrientationSlider("left");
  _mySoundManager->setX(_CWIDTH - 46 - _INDENT);
  _mySoundManager->setY(-46 - _INDENT);
  _gameOwn +=
      ctx_.tweens().to(_mySoundManager, _DELAY, {{TweenProperty::Y, _INDENT}}, cubicInOut(_DELAY))->connection();
}

// Everything tied to the old screen ends before its children are removed: listeners and tweens in
// _screenOwn, drags, blinks and sparkles. A caller must therefore add the new screen's listeners
// and fades after this call, or they are cleared too. className has to be one the registry can
// create, since the result is used at once.
std::shared_ptr<engine::MovieClip> Application1::_showScreenFunc(const std::string& className) {
  _screenOwn.clear();
  _dragOwn.clear();
  _endBlinksFunc();
  _objectConteiner.reset();
  _endSparklesFunc();
  _clearContFunc(*_main);
  _clearContFunc(*_before);
  auto screen = ctx_.classes().create<engine::MovieClip>(className);
  screen->setName(className);
  _cacheStillPartsFunc(*screen);
  // Index 0 is where currentScreen() looks, so anything else a screen step adds to _main has to go
  // above it.
  _main->addChildAt(screen, 0);
  return screen;
}

void Application1::_cacheStillPartsFunc(engine::DisplayObjectContainer& container) {
  // The game stands turned in the phone, where every picture drawn anew is resampled: each part
  // of a screen keeps its turned picture until it changes. The heroine is kept part by part, so
  // that one part fading in after a drop leaves the others' pictures alone.
  for (const auto& child : container.children()) {
    // Three cases: the children of "hero" are cached one by one, "reflection" and "photoContainer"
    // are searched in the same way so that a hero inside them is also split, and any other child
    // is cached whole.
    auto inner = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(child);
    if (inner && child->name() == "hero")
      for (const auto& part : inner->children()) part->setCacheAsBitmap(true);
    else if (inner && (child->name() == "reflection" || child->name() == "photoContainer"))
      _cacheStillPartsFunc(*inner);
    else
      child->setCacheAsBitmap(true);
  }
}

void Application1::_hideOutsideControlsFunc(engine::DisplayObjectContainer& screen,
                                            std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (auto c = screen.getChildByName(name)) c->setVisible(false);
}

void Application1::_playEffectFunc(const std::string& name) {
  double x = 0;
  // The pointer is turned into the game's own coordinates, because the pan follows the game's x
  // axis and the game stands turned on the stage. Off the stage x stays 0.
  if (auto* s = stage()) x = globalToLocal(s->pointer()).x;
  _mySoundManager->addSound(name, 0, 1, 1, _mySoundManager->panFromStage(x));
}

void Application1::_wireFirstClickFunc(const std::shared_ptr<engine::DisplayObject>& control,
                                       void (Application1::*handler)(engine::Event&)) {
  // With its children shut out of mouse input, the whole control acts as one button. A control
  // that is not a Sprite skips this but still gets the listener.
  if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(control)) {
    sprite->setMouseChildren(false);
    sprite->setButtonMode(true);
  }
  // The listener is not removed after one click by this method: the handler has to do that itself,
  // as _playBtnClickFunc does. Otherwise it lasts until the next _showScreenFunc clears
  // _screenOwn.
  _screenOwn += control->addEventListener(engine::MouseEvent::CLICK, this, handler);
}

void Application1::_fadeInFunc(const std::shared_ptr<engine::DisplayObject>& obj, double seconds, double delay) {
  _screenOwn += ctx_.tweens()
                    .fromTo(obj, seconds, {{TweenProperty::Alpha, 0}}, {{TweenProperty::Alpha, 1}}, cubicInOut(delay))
                    ->connection();
}

// _showScreenFunc comes first because it clears _screenOwn, where the button's fade and click
// listener are then kept.
void Application1::_welcomeFunc() {
  auto screen = _showScreenFunc("WelcomeScreen");
  auto play = screen->getChildByName("play_btn");
  _fadeInFunc(play, _DELAY, 2.5);
  _wireFirstClickFunc(play, &Application1::_playBtnClickFunc);
  _hideOutsideControlsFunc(*screen, {"logo_btn", "moreGames_btn"});
  _placeSoundManagerFunc();
}

void Application1::_playBtnClickFunc(engine::Event& e) {
  _playEffectFunc("ClickSound");
  if (auto* btn = e.currentTarget())
    btn->removeEventListener(engine::MouseEvent::CLICK, this, &Application1::_playBtnClickFunc);
  _animationTransitionBetweenScenesFunc(&Application1::_selectionFunc);
}

}  // namespace shopping
