#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/events/Connection.h"
#include "engine/events/MouseEvent.h"
#include "engine/inspect/Inspectable.h"
#include "toolkit/hosting/HostedGame.h"
#include "toolkit/ru3/effects/BlinkEffect.h"
#include "workout/Information.h"

namespace ru3::tolvanek {
class MySoundManager;
}

namespace workout {

// The workout game: a hosted game's frame (toolkit::HostedGame) with the screens at the bottom,
// the sound button, an overlay for sparkles, a pointer of its own and the white plane that fades
// between scenes on top. It
// plays welcome, begin, the four gym locations from the table `_information`, the wardrobe and
// the result. It starts when it first stands on the stage and stops everything it runs when it
// leaves the stage; it never removes itself.
class Application3 : public toolkit::HostedGame, public engine::Inspectable {
 public:
  explicit Application3(engine::Context& context);
  ~Application3() override;

  std::optional<engine::Value> stateField(const std::string& name) const override;
  std::vector<std::string> stateFieldNames() const override;

  Information _information;

  // The screen on show (the child at index 0 of _main) and the name of its class.
  std::shared_ptr<engine::MovieClip> currentScreen() const;
  const std::string& screenName() const { return screenName_; }
  const std::shared_ptr<engine::Sprite>& before() const { return _before; }
  const std::shared_ptr<engine::MovieClip>& cursor() const { return _cursor; }
  const std::shared_ptr<engine::Sprite>& shadowScreen() const { return _shadowScreen; }
  const std::shared_ptr<ru3::tolvanek::MySoundManager>& soundManager() const { return _mySoundManager; }

  // The sparkles a choice gets over the part it changed: a tenth of its width and height.
  static uint32_t _sparkleBudgetFunc(const engine::DisplayObject& part);

  // The pointer service: "default" gives the system pointer back; any other name shows that
  // shape of Cursor3 in its place.
  void _cursorUpdate(const std::string& name = "default");

 private:
  // --- frame and opening screens ---
  void _onAddedToStageFunc(engine::Event& e);
  void _onRemovedFromStageFunc(engine::Event& e);
  void _animationTransitionBetweenScenesFunc(std::function<void()> next, int delay = 0);
  // Tells the stage of the screen a fade leads to (className shown at frame, 0 for its first),
  // so that its pictures are rasterized during the fade rather than in its first frame.
  void _announceScreenFunc(const std::string& className, int frame = 0);
  // The frame of the screen that action of location shows (0 when the table has none).
  int _actionFrameFunc(int location, int action) const;
  void _onCompleteAnimationTransitionBetweenScenesFunc(const std::function<void()>& next);
  std::shared_ptr<engine::MovieClip> _sceneEntryFunc(const std::string& className, bool soundFromLeft = false);
  void _welcomeFunc();
  void _onClickPlayBtnFunc(engine::MouseEvent& e);
  void _beginFunc();
  void _onCompleteAnimationBeginScreenFunc();
  void _onClickGotoGymBtnFunc(engine::MouseEvent& e);
  void _conteinerMoveFunc(engine::MouseEvent& e);
  void _conteinerLeaveFunc(engine::Event& e);

  // --- locations and their actions ---
  void _gameFunc();
  void _locationFunc();
  void _actionFunc();
  void _onClickObjectFunc(engine::MouseEvent& e);
  void _keyFunc();
  void _onKeyboardDownFunc(engine::KeyboardEvent& e);
  void _onClickKeyFunc(engine::MouseEvent& e);
  void _updateKeyFunc();
  void _onEnterFramesAnimationKeyboardFunc(engine::Event& e);
  void _recursiveControlAnimationFunc(engine::DisplayObjectContainer& container, bool playFlag, int frame = 0);
  void _controlAnimationFunc(engine::MovieClip& clip, bool playFlag, int frame);
  void _onCompleteAnimationKeyboardFunc();
  void _updateActionFunc();
  void _endLocationFunc();
  void _onClickNextBtnFunc_1(engine::MouseEvent& e);
  std::shared_ptr<engine::MovieClip> _getObjectFunc(const std::string& field, const std::string& locationKey,
                                                    const std::string& actionKey);
  void _updateIndicator(double share);
  LocationRecord& currentLocationRecord();
  ActionRecord& currentActionRecord();
  std::shared_ptr<engine::MovieClip> keyClip(unsigned code) const;

  // --- wardrobe and result ---
  void _dressupFunc();
  void _updateWardrobeFunc();
  void _onClickDressFunc(engine::MouseEvent& e);
  void _onMouseOverDressFunc(engine::MouseEvent& e);
  void _onMouseOutDressFunc(engine::MouseEvent& e);
  void _updateDressFunc(engine::DisplayObjectContainer& hero);
  void _onClickNextBtnFunc_2(engine::MouseEvent& e);
  void _resultFunc();

  // --- helpers ---
  // Plays a sound of the art through the sound manager, from its start.
  void playSound(const std::string& name, int loops);
  void playClick();
  void blink(const std::shared_ptr<engine::DisplayObject>& target);
  void tween(const std::shared_ptr<engine::DisplayObject>& target, double seconds, const engine::TweenValues& to,
             engine::TweenOptions options = {});
  void delay(double seconds, std::function<void()> fn);
  // Runs clip to target with the timeline control; arrival calls back while this game runs.
  void runTimeline(const std::shared_ptr<engine::MovieClip>& clip, int frame, std::function<void()> arrived,
                   const std::string& label = "");
  // Ends the sparkle bursts in _before at once.
  void endSparkles();
  // Stops what the game runs: listening, delays, tweens, blinking and timeline runs.
  void halt();

  engine::Context& ctx_;
  std::weak_ptr<engine::Context> ctxAlive_;  // expires with the engine
  std::shared_ptr<ru3::tolvanek::MySoundManager> _mySoundManager;
  std::shared_ptr<engine::MovieClip> _cursor;
  std::string screenName_;
  bool started_ = false;
  bool halted_ = false;

  // The current action's object and subject (fresh empty clips where the action names none).
  std::shared_ptr<engine::MovieClip> object_;
  std::shared_ptr<engine::MovieClip> subject_;

  std::vector<ru3::tolvanek::BlinkEffect> blinks_;
  std::vector<std::weak_ptr<engine::MovieClip>> runs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  engine::ConnectionSet own_;      // this object's own stage listening
  engine::ConnectionSet run_;      // the game's delays and tweens
  engine::ConnectionSet screen_;   // the current screen's controls
  engine::ConnectionSet keys_;     // the armed key: the stage's key presses, the on-screen key's tap
  engine::ConnectionSet frames_;   // the per-frame rule of a key action
  engine::ConnectionSet pointer_;  // following the pointer for a pointer shape
};

}  // namespace workout
