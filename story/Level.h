#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"
#include "story/StoryState.h"

namespace story {

namespace orvane {
class Cursor;
class Drag;
}  // namespace orvane
class Game;

// The base of every scene: a controller that hears frames without standing in the tree. Its
// constructor puts its background on the scene host; the fields all scenes share are the
// visit's (StoryState::level), the ones below are this scene's own.
class Level : public engine::MovieClip {
 public:
  ~Level() override;

  // Ends everything this scene listens to.
  virtual void end();
  // Raises the cursor to the top of the game.
  void raiseCursor() const;

  std::shared_ptr<orvane::Drag> drag;
  std::shared_ptr<engine::MovieClip> nextBtn;
  std::shared_ptr<engine::MovieClip> arrowCircle;

 protected:
  Level(engine::Context& ctx, StoryState& state, const char* background);

  std::shared_ptr<Game> game() const;
  std::shared_ptr<orvane::Cursor> cursor() const;
  orvane::Snd& snd() const { return state_.snd; }
  // A new art clip by class name, named for scripts.
  std::shared_ptr<engine::MovieClip> make(const std::string& symbol, const std::string& name) const;
  std::shared_ptr<engine::MovieClip> child(const std::string& name) const;
  // A loose object on the game, above the background.
  std::shared_ptr<engine::MovieClip> addLoose(const std::string& symbol, const std::string& name, double x,
                                              double y) const;
  // A speech cloud on the background.
  std::shared_ptr<engine::MovieClip> addCloud(double x, double y, int frame);
  static void remove(const std::shared_ptr<engine::DisplayObject>& obj);
  void setDrag(std::shared_ptr<orvane::Drag> d);
  // A new pointing finger, kept by the scene across its drags.
  std::shared_ptr<engine::MovieClip> newFinger();
  // Builds the scene at Game.levelId.
  void levelStart_fnc() const;
  // Adds 1 to the level counter and builds the next scene.
  void goOn();
  // Shows next_btn and goes on at its press (the press is Next's alone).
  void listenNext(std::function<void()> before = {});
  // One rubbing frame: whether it counted (the probe is over the mark and the cursor moved).
  bool rubStep(const engine::DisplayObject& probe, const engine::DisplayObject& mark);
  void showProgress() const;
  // Mirrors a circular mark in place.
  static void mirror(engine::DisplayObject& mark);
  // The finding task over these children of the background; done runs after the last find.
  void startFinding(const std::vector<std::string>& names, int total, std::function<void()> done);
  // Per-frame on the scene object itself.
  engine::Connection everyFrame(std::function<void()> fn);

  engine::Context& ctx_;
  StoryState& state_;
  std::shared_ptr<engine::MovieClip> bg_;
  std::shared_ptr<engine::MovieClip> finger_;
  int oldX = 0, oldY = 0;
  // The scene's listening by role; end() clears them all.
  engine::ConnectionSet press_, frame_, put_, next_, extra_;

 private:
  void find(engine::Event& e);
  int findTotal_ = 0;
  std::function<void()> found_;
  std::shared_ptr<orvane::Drag> spentDrag_;
};

}  // namespace story
