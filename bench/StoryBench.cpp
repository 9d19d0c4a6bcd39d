// The story's scenes hosted in the phone's turned container on the story's screen, as the window
// (turned for the game) draws them. BM_StorySweetSteam is the busiest frame of the whole story
// script's frame log once its pictures are made: scene 12's sweet steam waved towards the queen
// (a finger moving to and fro over it, the steam and the clouds redrawn over most of the
// window). BM_StoryProcession and BM_StorySteam are chosen screens: the procession of scene 1
// (the palanquin, the bearers' walk, the herald and the crowd) kept on the move, and the steam
// of scene 3 (a garden-wide soft bitmap over the background, the cup and its smoke).
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/PhoneScreen.h"
#include "engine/display/Stage.h"
#include "story/Game.h"
#include "story/SceneHost.h"

namespace {

// The story's game, wherever the phone put it.
story::Game* findGame(engine::DisplayObject& obj) {
  if (auto* game = dynamic_cast<story::Game*>(&obj)) return game;
  if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(&obj))
    for (const auto& child : c->children())
      if (auto* game = findGame(*child)) return game;
  return nullptr;
}

// The whole-story script's road through scene 12 up to the waving: the push, the cup and the
// candle carried to the midwife.
std::string roadToSweetSteam() {
  std::ifstream in(TOYPHONE_SOURCE_DIR "/tests/data/scripts/games/story-phone.script");
  std::string line, road;
  bool inScene = false;
  int carried = 0;
  while (carried < 2 && std::getline(in, line)) {
    if (inScene) road += line + "\n";
    if (line.rfind("# 12:", 0) == 0) inScene = true;
    if (inScene && line.rfind("up ", 0) == 0) ++carried;
  }
  return road + "frames 2\n";
}

// The phone on the story's screen, Play pressed, the story at its scene.
class StoryScene : public bench::PhoneScreen {
 public:
  explicit StoryScene(int scene) : scene_(scene) {
    engine_.runFrames(1);
    phone_->gotoAndStop("s28");
    engine_.runFrames(2);
    game_ = findGame(*phone_);
    if (!game_) throw std::runtime_error("the phone showed no story");
    auto menu = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(game_->state().game.menu.lock());
    if (!menu) throw std::runtime_error("the phone showed no story menu");
    engine::Point play = menu->getChildByName("play_btn")->localToGlobal({0, 0});
    engine_.stage().pointerDown(play.x, play.y);
    engine_.stage().pointerUp(play.x, play.y);
    engine_.stage().pointerMove(240, 400);
    if (scene > 1) {
      game_->state().game.levelId = scene - 1;
      game_->state().game.level.lock()->levelStart_fnc();
    }
    engine_.runFrames(2);
  }

 protected:
  void wave() {
    // The script's own stroke: six pixels to and fro over the steam, one way a frame.
    to_ = !to_;
    engine_.stage().pointerMove(to_ ? 163 : 157, to_ ? 377 : 383);
  }

 public:
  void beforeFrame() override {
    // Keep the procession on the move: back to the road's start before it comes to rest.
    if (auto back = game_->state().level.back.lock(); scene_ == 1 && back && back->currentFrame() >= 118)
      back->gotoAndPlay(20);
  }

 private:
  int scene_;
  bool to_ = false;
  story::Game* game_ = nullptr;  // held by the phone for the whole benchmark
};

// Scene 12 with the sweet steam being waved, as the child waves it. The waving ends the scene
// after some 320 frames, so each repetition counts a fixed 200 after the warm-up.
class StorySweetSteam : public StoryScene {
 public:
  StorySweetSteam() : StoryScene(12) { play(roadToSweetSteam()); }
  void beforeFrame() override { wave(); }
};

const bool registered = [] {
  bench::registerScreen({"BM_StoryProcession", [] { return std::make_unique<StoryScene>(1); }, true, true});
  bench::registerScreen({"BM_StorySteam", [] { return std::make_unique<StoryScene>(3); }, true, true});
  bench::registerScreen({"BM_StorySweetSteam", [] { return std::make_unique<StorySweetSteam>(); }, true, true, 200});
  return true;
}();

}  // namespace
