/*
 * Sets up a visit the first time the game reaches the stage and takes it down once, on leaving the
 * stage or in the destructor. The start fills the static links, the scene list and the sound
 * arrays that scenes rely on, then adds the menu and, above it, the cursor. The state behind the
 * field table is static too, so it outlasts the object that filled it.
 */
#include "story/Game.h"

#include "engine/Context.h"
#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "engine/driver/FieldTable.h"
#include "story/Level.h"
#include "story/StoryScenes.h"
#include "story/orvane/Cursor.h"
#include "story/orvane/Snd.h"

namespace story {

using orvane::Snd;

std::weak_ptr<Game> Game::gameLink;
std::weak_ptr<engine::MovieClip> Game::menu;
std::weak_ptr<Level> Game::level;
std::weak_ptr<orvane::Cursor> Game::curs;
std::vector<Game::SceneClass> Game::levelsArray;
std::weak_ptr<orvane::Effects> Game::eff;
int Game::levelId = 0;

namespace {
// The effects in table order: where each sounds is the scenes' business.
const std::vector<std::string> kEffects = {"Click_snd",   "Click3_snd", "Bonus_snd",  "Baby_snd",
                                           "Achi_snd",    "Oh_snd",     "Massage_snd", "Fire_snd",
                                           "Fanfare_snd", "Breath_snd", "Sucking_snd", "Crowd_snd"};

// Handles whose clip is gone are skipped, so the result can be shorter than ingrArray.
engine::Value ingredientNames() {
  std::vector<engine::Value> names;
  for (const auto& w : Level::ingrArray)
    if (auto o = w.lock()) names.emplace_back(o->name());
  return engine::Value(std::move(names));
}

const engine::FieldTable<Game>& fields() {
  static const engine::FieldTable<Game> table = {
      {"Game.levelId", [](const Game&) { return engine::Value(Game::levelId); }},
      {"Level.count", [](const Game&) { return engine::Value(Level::count); }},
      {"Level.ingrArray", [](const Game&) { return ingredientNames(); }},
      {"Snd.musicTrigger", [](const Game&) { return engine::Value(Snd::musicTrigger); }},
      {"Snd.soundTrigger", [](const Game&) { return engine::Value(Snd::soundTrigger); }},
      {"Snd.musicPosition", [](const Game&) { return engine::Value(Snd::musicPosition); }},
      {"Snd.musNumb", [](const Game&) { return engine::Value(Snd::musNumb); }},
  };
  return table;
}
}  // namespace

Game::Game(engine::Context& ctx) : ctx_(ctx) {
  setName("game");
  stage_ += addEventListener(engine::Event::ADDED_TO_STAGE, this, &Game::onAddedToStage);
}

Game::~Game() { endVisit(); }

void Game::onAddedToStage(engine::Event& e) {
  // Only the game's own first arrival counts: putting it back on the stage does not set it up
  // again.
  if (e.target() != this || started_) return;
  started_ = true;
  stage_ += addEventListener(engine::Event::REMOVED_FROM_STAGE, this, &Game::onRemovedFromStage);
  gameLink = std::static_pointer_cast<Game>(self());
  // While this list is empty levelStart_fnc builds nothing, because any levelId is then out of
  // range.
  levelsArray = sceneClasses();
  Snd::musicArray = {"Music1_mus"};
  Snd::soundArray = kEffects;
  // The host stops every sound when it ends a visit, without telling the game.
  Snd::musicTrigger = false;
  Snd::music_fnc(ctx_);
  auto m = ctx_.classes().create<engine::MovieClip>("Menu_scr");
  if (m) {
    m->setName("menu");
    menu = m;
    addChild(m);
  }
  auto c = std::make_shared<orvane::Cursor>(ctx_);
  c->setName("curs");
  curs = c;
  addChild(c);
}

void Game::onRemovedFromStage(engine::Event& e) {
  if (e.target() != this) return;
  endVisit();
}

void Game::endVisit() {
  // Leaving the stage and the destructor both lead here, so the second call must do nothing.
  if (ended_ || !started_) return;
  ended_ = true;
  stage_.clear();
  // The shared link may already name a later visit's host; the parent test leaves that one alone.
  if (auto host = level.lock(); host && host->parent() == this) host->endScenes();
  // In the destructor a link to this game no longer locks, so an expired link also counts as ours.
  // A link to another living game leaves the sound to that game.
  if (gameLink.lock().get() == this || gameLink.expired()) Snd::endVisit();
}

std::optional<engine::Value> Game::stateField(const std::string& name) const { return fields().read(*this, name); }

std::vector<std::string> Game::stateFieldNames() const { return fields().names(); }

}  // namespace story
