/*
 * Runs one visit to the story from the moment its root object reaches the stage until it leaves.
 * The shared state is made with the object, but the links, sound lists, menu and cursor wait for
 * the first arrival on stage. Leaving drops the stage listeners and ends the scenes through their
 * host. A table of named readers exposes chosen parts of the state for inspection.
 */
#include "story/Game.h"

#include "engine/Context.h"
#include "engine/device/ClassRegistry.h"
#include "engine/inspect/FieldTable.h"
#include "story/SceneHost.h"
#include "story/StoryScenes.h"
#include "story/orvane/Cursor.h"

namespace story {

namespace {
// The effects in table order: where each sounds is the scenes' business.
const std::vector<std::string> kEffects = {"Click_snd",   "Click3_snd", "Bonus_snd",   "Baby_snd",
                                           "Achi_snd",    "Oh_snd",     "Massage_snd", "Fire_snd",
                                           "Fanfare_snd", "Breath_snd", "Sucking_snd", "Crowd_snd"};

engine::Value ingredientNames(const StoryState& s) {
  std::vector<engine::Value> names;
  // The ingredients are held weakly, so those already destroyed are left out of the list.
  for (const auto& w : s.level.ingrArray)
    if (auto o = w.lock()) names.emplace_back(o->name());
  return engine::Value(std::move(names));
}

const engine::FieldTable<Game>& fields() {
  // The table is built on the first call and shared by every Game; each reader takes the game it
  // is asked about, so no state is kept here.
  static const engine::FieldTable<Game> table = {
      {"Game.levelId", [](const Game& g) { return engine::Value(g.state().game.levelId); }},
      {"Level.count", [](const Game& g) { return engine::Value(g.state().level.count); }},
      {"Level.ingrArray", [](const Game& g) { return ingredientNames(g.state()); }},
      {"Snd.musicTrigger", [](const Game& g) { return engine::Value(g.state().snd.musicTrigger); }},
      {"Snd.soundTrigger", [](const Game& g) { return engine::Value(g.state().snd.kept.soundTrigger); }},
      {"Snd.musicPosition", [](const Game& g) { return engine::Value(g.state().snd.kept.musicPosition); }},
      {"Snd.musNumb", [](const Game& g) { return engine::Value(g.state().snd.kept.musNumb); }},
  };
  return table;
}
}  // namespace

Game::Game(engine::Context& ctx, std::shared_ptr<orvane::SndPersisting> persisting)
    : ctx_(ctx), state_(std::make_shared<StoryState>(ctx, std::move(persisting))) {
  setName("game");
  // Only the arrival is listened for at first; the listener for leaving is added once the start
  // has run.
  stage_ += addEventListener(engine::Event::ADDED_TO_STAGE, this, &Game::onAddedToStage);
}

Game* Game::holding(engine::DisplayObject& obj) {
  // The walk begins at obj itself and goes up parent by parent, so the nearest Game wins. An
  // object not yet placed under one gives null.
  for (engine::DisplayObject* o = &obj; o; o = o->parent())
    if (auto* game = dynamic_cast<Game*>(o)) return game;
  return nullptr;
}

void Game::onAddedToStage(engine::Event& e) {
  // Events from other objects are ignored, and started_ is never set back, so the menu and cursor
  // are built at most once.
  if (e.target() != this || started_) return;
  started_ = true;
  stage_ += addEventListener(engine::Event::REMOVED_FROM_STAGE, this, &Game::onRemovedFromStage);
  auto& links = state_->game;
  links.gameLink = std::static_pointer_cast<Game>(self());
  links.levelsArray = sceneClasses();
  state_->snd.musicArray = {"Music1_mus"};
  state_->snd.soundArray = kEffects;
  // A fresh visit's music is off until this start turns it on, wherever the last visit left it.
  state_->snd.music_fnc();
  auto m = ctx_.classes().create<engine::MovieClip>("Menu_scr");
  // If the menu cannot be made by name the start still goes on, and the cursor is added without
  // it.
  if (m) {
    m->setName("menu");
    links.menu = m;
    addChild(m);
  }
  auto c = std::make_shared<orvane::Cursor>(ctx_);
  c->setName("curs");
  links.curs = c;
  // Added after the menu so that the cursor lies above it.
  addChild(c);
}

void Game::onRemovedFromStage(engine::Event& e) {
  if (e.target() != this) return;
  // This drops the arrival listener too, so putting the same Game back on the stage does not start
  // it again.
  stage_.clear();
  // The scenes hear frames wherever they stand, and would go on sounding into the one mixer
  // that the next visit plays through.
  if (auto host = state_->game.level.lock()) host->endScenes();
}

std::optional<engine::Value> Game::stateField(const std::string& name) const { return fields().read(*this, name); }

std::vector<std::string> Game::stateFieldNames() const { return fields().names(); }

}  // namespace story
