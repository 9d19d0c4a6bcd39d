#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "story/orvane/Snd.h"

namespace engine {
class Context;
class MovieClip;
}  // namespace engine

namespace story {

class Game;
class Level;
class SceneHost;
namespace orvane {
class Cursor;
class Effects;
}  // namespace orvane

struct StoryState;
// Builds one scene: a controller that adds its background to the host.
using SceneClass = std::shared_ptr<Level> (*)(engine::Context&, StoryState&);

// One visit of the story: the links every scene reaches, the level counter, the fields the
// scenes share and the sound service. Each Game makes its own as it is built, so a new visit,
// or a second engine beside this one, shares none of it; only what SndPersisting holds carries
// over to the next visit. The display objects here are handles; the display tree owns them.
struct StoryState {
  StoryState(engine::Context& ctx, std::shared_ptr<orvane::SndPersisting> kept)
      : persisting(std::move(kept)), snd(ctx, *persisting) {}
  StoryState(const StoryState&) = delete;
  StoryState& operator=(const StoryState&) = delete;

  // The game's links (read by scripts as Game.NAME).
  struct GameLinks {
    std::weak_ptr<Game> gameLink;
    std::weak_ptr<engine::MovieClip> menu;
    std::weak_ptr<SceneHost> level;  // the scene host
    std::weak_ptr<orvane::Cursor> curs;
    std::vector<SceneClass> levelsArray;
    std::weak_ptr<orvane::Effects> eff;
    int levelId = 0;
  } game;

  // What the scenes share, one set for all of them (read by scripts as Level.NAME).
  struct SceneFields {
    std::weak_ptr<engine::MovieClip> back;
    std::weak_ptr<Level> level;  // the current scene
    std::weak_ptr<engine::MovieClip> cloud;
    std::weak_ptr<engine::MovieClip> finger;
    std::weak_ptr<engine::MovieClip> hand;
    std::weak_ptr<engine::MovieClip> progressBar;
    std::vector<std::weak_ptr<engine::MovieClip>> ingrArray;
    int count = 0;
  } level;

  // Kept alive while a scene of this visit may still sound.
  std::shared_ptr<orvane::SndPersisting> persisting;
  orvane::Snd snd;
};

}  // namespace story
