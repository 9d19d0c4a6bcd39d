// The end of the game: the finale stepped to its "end", the result photo, and play again.
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "shopping/Application1.h"

namespace shopping {

namespace {
// The finale's flash (ShopFinaleFlash in the body's timeline) stands from frame 100 and ends at
// this scale at 120; its raster is made ahead from this frame on.
constexpr int kFlashAheadFrame = 70;
constexpr double kFlashFullScale = 4;
}  // namespace

void Application1::_finalAnimationFunc() {
  auto screen = _showScreenFunc("FinalAnimationScreen");
  _hideOutsideControlsFunc(*screen, {"logo_btn", "moreGames_btn"});
  if (auto body = screen->getChild<engine::MovieClip>("body")) {
    // Changing every frame, and at the end four screens wide with the flash: a kept bitmap of it
    // would be made anew each frame at that size.
    body->setCacheAsBitmap(false);
    // Kept only so that a game taken away mid-finale can end the run.
    _finale.emplace(body);
    _finale->goTo("end", 1, [this](uint32_t frame, const std::optional<std::string>& label) {
      _onCompleteFinalAnimationFunc(frame, label);
    });
    // The flash grows from frame 100 to four times its size by 120: its picture is rasterized
    // ahead at that size, and the frames of its growth are drawn from it.
    std::weak_ptr<engine::MovieClip> weakBody = body;
    body->addFrameScript(kFlashAheadFrame, [this, weakBody] {
      auto* s = stage();
      auto bodyNow = weakBody.lock();
      if (!s || !bodyNow) return;
      auto flash = ctx_.classes().create<engine::DisplayObject>("ShopFinaleFlash");
      if (!flash) return;
      flash->setScaleX(kFlashFullScale);
      flash->setScaleY(kFlashFullScale);
      s->showSoon(flash, bodyNow);
    });
  }
  _placeSoundManagerFunc();
}

void Application1::_onCompleteFinalAnimationFunc(uint32_t, const std::optional<std::string>& label) {
  if (label != "end") return;
  _animationTransitionBetweenScenesFunc(&Application1::_resultFunc);
}

void Application1::_resultFunc() {
  if (_finale) _finale->stop();
  _finale.reset();
  auto screen = _showScreenFunc("ResultScreen");
  auto photo = screen->getChild<engine::MovieClip>("photoContainer");
  _hideOutsideControlsFunc(*screen, {"logo_btn", "moreGames_btn", "banner_1_mc", "banner_2_mc", "freeGames_mc",
                                     "photo_btn", "facebook_btn"});
  if (photo) {
    _hideOutsideControlsFunc(*photo, {"logo_btn"});
    if (auto hero = photo->getChild<engine::MovieClip>("hero")) _updateHeroFunc(*hero);
    if (auto reflection = photo->getChild<engine::MovieClip>("reflection"))
      if (auto hero = reflection->getChild<engine::MovieClip>("hero")) _updateHeroFunc(*hero);
  }
  auto again = screen->getChildByName("playAgain_btn");
  // Play again starts a new game in this one's place, which opens on its welcome.
  if (auto* s = stage()) s->showSoon(ctx_.classes().create<engine::MovieClip>("WelcomeScreen"), _main);
  _fadeInFunc(again, _DELAY, _DELAY);
  _wireFirstClickFunc(again, &Application1::_playBtnClickFunc1);
  _placeSoundManagerFunc();
}

void Application1::_playBtnClickFunc1(engine::Event& e) {
  if (auto* btn = e.currentTarget())
    btn->removeEventListener(engine::MouseEvent::CLICK, this, &Application1::_playBtnClickFunc1);
  auto keep = self();
  _screenOwn.clear();
  _clearContFunc(*_main);
  _clearContFunc(*_before);
  auto* parent = this->parent();
  if (!parent) return;
  parent->removeChild(this);
  if (auto* clip = dynamic_cast<engine::MovieClip*>(parent)) clip->play();
}

}  // namespace shopping
