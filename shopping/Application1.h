#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/events/Connection.h"
#include "engine/events/MouseEvent.h"
#include "engine/inspect/Inspectable.h"
#include "engine/raster/Filters.h"
#include "shopping/ShoppingTable.h"
#include "toolkit/hosting/HostedGame.h"
#include "toolkit/ru/effects/BlinkEffect.h"
#include "toolkit/ru/effects/Flickering.h"
#include "toolkit/ru/sound/MySoundManager.h"
#include "toolkit/ru/timeline/TimelineControl.h"

namespace shopping {

// The shopping game: a hosted game's frame (toolkit::HostedGame) in which it builds its screens
// (welcome, selection, the four shops, the finale, the result), fades between them through white
// and owns the sound control.
// It starts once it is on the stage and ends its every listening, timer and tween when it
// leaves the stage; the host learns of its end by the press on "playAgain_btn".
class Application1 : public toolkit::HostedGame, public engine::Inspectable {
 public:
  explicit Application1(engine::Context& context);
  ~Application1() override;

  std::optional<engine::Value> stateField(const std::string& name) const override;
  std::vector<std::string> stateFieldNames() const override;

  const ShoppingTable& information() const { return _information; }
  // The screen shown now (_main's child at index 0), or null.
  std::shared_ptr<engine::MovieClip> currentScreen() const;
  const std::shared_ptr<ru::tolvanek::MySoundManager>& soundManager() const { return _mySoundManager; }
  const std::shared_ptr<engine::Sprite>& shadowScreen() const { return _shadowScreen; }
  const std::shared_ptr<engine::Sprite>& before() const { return _before; }

 private:
  using Step = void (Application1::*)();

  // The frame.
  void _startFunc();
  void _endFunc();
  void _endBlinksFunc();
  void _endSparklesFunc();
  void _animationTransitionBetweenScenesFunc(Step next, int delay = 0);
  // The art class of the screen a step shows; empty for none.
  std::string _screenOfStepFunc(Step step) const;
  void _placeSoundManagerFunc();
  // Empties _main and _before and shows a new screen of that art class.
  std::shared_ptr<engine::MovieClip> _showScreenFunc(const std::string& className);
  void _cacheStillPartsFunc(engine::DisplayObjectContainer& container);
  // Hides the controls of a screen that lead outside the game.
  static void _hideOutsideControlsFunc(engine::DisplayObjectContainer& screen,
                                       std::initializer_list<const char*> names);
  // An effect sound, panned from where the pointer stands.
  void _playEffectFunc(const std::string& name);
  // A control that answers its first click only: the listener is kept in the screen's set.
  void _wireFirstClickFunc(const std::shared_ptr<engine::DisplayObject>& control,
                           void (Application1::*handler)(engine::Event&));
  void _fadeInFunc(const std::shared_ptr<engine::DisplayObject>& obj, double seconds, double delay);

  // Welcome.
  void _welcomeFunc();
  void _playBtnClickFunc(engine::Event& e);

  // Selection and the shops.
  void _selectionFunc();
  void _onMouseOverLocationFunc(engine::Event& e);
  void _onMouseOutLocationFunc(engine::Event& e);
  void _onClickLocationFunc(engine::Event& e);
  void _onClickPayBtnFunc(engine::Event& e);
  void _locationFunc();
  void _onMouseDownObjectFunc(engine::Event& e);
  void _onMouseUpObjectFunc(engine::Event& e);
  void _holdByTheMiddleFunc(engine::MovieClip& copy);
  void _onMouseOverObjectFunc(engine::Event& e);
  void _onMouseOutObjectFunc(engine::Event& e);
  void _onClickCategoryFunc(engine::Event& e);
  void _onClickBuyBtnFunc(engine::Event& e);
  void _onClickNextBtnFunc(engine::Event& e);
  void _exceptionsFunc(const std::string& category);
  void _updateObjectsOfCategoryFunc();
  void _updateHeroFunc(engine::MovieClip& hero);
  // The shop's heroine and her reflection, drawn after a change, the changed part faded in.
  void _redrawLocationHeroFunc();
  void _lockShelfFunc(const std::string& category);
  // The heroine's parts of the shop's categories answer a click (the fringe too, once named).
  void _wireHeroPartsFunc();
  std::shared_ptr<engine::MovieClip> _locationHeroFunc() const;
  std::shared_ptr<engine::MovieClip> _reflectionHeroFunc() const;

  // Finale and result.
  void _finalAnimationFunc();
  void _onCompleteFinalAnimationFunc(uint32_t frame, const std::optional<std::string>& label);
  void _resultFunc();
  void _playBtnClickFunc1(engine::Event& e);

  engine::Context& ctx_;
  bool _started = false;
  std::shared_ptr<ru::tolvanek::MySoundManager> _mySoundManager;
  std::shared_ptr<engine::Sprite> _objectConteiner;  // the shop's drag layer
  engine::DropShadowFilter _shadow;
  ShoppingTable _information;

  // The game's listening on itself; what runs for the whole game, for the screen shown, and
  // for the copy being dragged.
  engine::ConnectionSet _selfOwn;
  engine::ConnectionSet _gameOwn;
  engine::ConnectionSet _screenOwn;
  engine::ConnectionSet _dragOwn;
  std::vector<ru::tolvanek::BlinkEffect> _blinks;
  std::vector<std::weak_ptr<ru::tolvanek::Flickering>> _sparkles;
  std::optional<ru::tolvanek::TimelineControl> _finale;
};

}  // namespace shopping
