#pragma once
#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/driver/Inspectable.h"
#include "engine/events/Connection.h"

namespace story {

class Level;
namespace orvane {
class Cursor;
class Effects;
}  // namespace orvane

// The story's root. Its links are shared by every scene and outlive one visit; they are handles
// that the display tree owns, so a visit that has ended keeps nothing of itself alive.
class Game : public engine::MovieClip, public engine::Inspectable {
 public:
  using SceneClass = std::shared_ptr<Level> (*)(engine::Context&);

  static std::weak_ptr<Game> gameLink;
  static std::weak_ptr<engine::MovieClip> menu;
  static std::weak_ptr<Level> level;  // the scene host
  static std::weak_ptr<orvane::Cursor> curs;
  static std::vector<SceneClass> levelsArray;
  static std::weak_ptr<orvane::Effects> eff;
  static int levelId;

  explicit Game(engine::Context& ctx);
  ~Game() override;

  engine::Context& ctx() const { return ctx_; }

  std::optional<engine::Value> stateField(const std::string& name) const override;
  std::vector<std::string> stateFieldNames() const override;

 private:
  void onAddedToStage(engine::Event& e);
  void onRemovedFromStage(engine::Event& e);
  // Ends every listening, per-frame step and music listener of this visit.
  void endVisit();

  engine::Context& ctx_;
  engine::ConnectionSet stage_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace story
