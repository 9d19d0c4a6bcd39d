#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"

namespace story {

namespace orvane {
class Cursor;
class Drag;
}  // namespace orvane
class Game;

// The scene host and the base of every scene. The host is the one Level in the display tree:
// it holds the current scene's background and owns the scene object, a controller that is
// never shown. The shared fields are one set for all scenes; the display objects among them
// are handles, owned by the tree.
class Level : public engine::MovieClip {
 public:
  static std::weak_ptr<engine::MovieClip> back;
  static std::weak_ptr<Level> level;
  static std::weak_ptr<engine::MovieClip> cloud;
  static std::weak_ptr<engine::MovieClip> finger;
  static std::weak_ptr<engine::MovieClip> hand;
  static std::weak_ptr<engine::MovieClip> progressBar;
  static std::vector<std::weak_ptr<engine::MovieClip>> ingrArray;
  static int count;

  // The scene host; its start builds scene 1.
  explicit Level(engine::Context& ctx);
  ~Level() override;

  // Removes the current background and builds the scene at Game.levelId.
  static void levelStart_fnc(engine::Context& ctx);
  // Host only: ends the scenes it holds (the visit is over).
  void endScenes();
  // Ends everything this scene listens to.
  virtual void end();

  std::shared_ptr<orvane::Drag> drag;
  std::shared_ptr<engine::MovieClip> nextBtn;
  std::shared_ptr<engine::MovieClip> arrowCircle;

 protected:
  // A scene: a controller that hears frames without standing in the tree.
  Level(engine::Context& ctx, const char* background);

  std::shared_ptr<Game> game() const;
  std::shared_ptr<orvane::Cursor> cursor() const;
  // A new art clip by class name, named for scripts.
  std::shared_ptr<engine::MovieClip> make(const std::string& symbol, const std::string& name) const;
  std::shared_ptr<engine::MovieClip> child(const std::string& name) const;
  // A loose object on the game, above the background.
  std::shared_ptr<engine::MovieClip> addLoose(const std::string& symbol, const std::string& name, double x,
                                              double y) const;
  // A speech cloud on the background.
  std::shared_ptr<engine::MovieClip> addCloud(double x, double y, int frame);
  void raiseCursor() const;
  static void remove(const std::shared_ptr<engine::DisplayObject>& obj);
  void setDrag(std::shared_ptr<orvane::Drag> d);
  // A new pointing finger, kept by the scene across its drags.
  std::shared_ptr<engine::MovieClip> newFinger();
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
  std::shared_ptr<engine::MovieClip> bg_;
  std::shared_ptr<engine::MovieClip> finger_;
  int oldX = 0, oldY = 0;
  // The scene's listening by role; end() clears them all.
  engine::ConnectionSet press_, frame_, put_, next_, extra_;

 private:
  void init_fnc(engine::Event& e);
  void find(engine::Event& e);
  bool host_;
  int findTotal_ = 0;
  std::function<void()> found_;
  std::shared_ptr<Level> current_, previous_;
  std::shared_ptr<orvane::Drag> spentDrag_;
  engine::ConnectionSet stage_;
};

}  // namespace story
