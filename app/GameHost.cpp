#include "app/GameHost.h"

#include <deque>

#include "engine/Context.h"
#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/display/Stage.h"
#include "engine/inspect/Inspectable.h"
#include "engine/events/Event.h"
#include "engine/sound/SoundMixer.h"

namespace app {

namespace {
struct HostedGame {
  const char* name;
  const char* className;  // what the phone creates into the game's container
};
const HostedGame kGames[] = {{"story", "Preloader1"}, {"shopping", "Application1"}, {"workout", "Application3"}};
}  // namespace

const std::vector<std::string>& GameHost::gameNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& g : kGames) n.push_back(g.name);
    return n;
  }();
  return names;
}

std::shared_ptr<GameHost> GameHost::create(engine::Context& context, const std::string& game) {
  const HostedGame* row = nullptr;
  for (const auto& g : kGames)
    if (game == g.name) row = &g;
  if (!row) return nullptr;
  auto host = std::make_shared<GameHost>();
  host->adoptContext(&context);
  host->setName("host");
  host->className_ = row->className;
  host->container_ = std::make_shared<engine::Sprite>();
  host->container_->setName("container");
  // Where the phone's game containers stand: the top right corner, turned clockwise.
  host->container_->setX(context.stage().stageWidth());
  host->container_->setRotation(90);
  host->addChild(host->container_);
  if (!host->makeGame()) return nullptr;
  host->own_ += host->container_->addEventListener(engine::Event::REMOVED, host.get(), &GameHost::gameLeftFunc);
  if (context.settings().getBool("view.turn_games")) context.stage().setViewTurn(270);
  return host;
}

bool GameHost::makeGame() {
  auto made = context()->classes().create<engine::DisplayObject>(className_);
  if (!made) return false;
  game_ = made;
  container_->addChild(made);
  controller_ = game_;
  std::deque<std::shared_ptr<engine::DisplayObject>> queue{game_};
  while (!queue.empty()) {
    auto o = queue.front();
    queue.pop_front();
    if (dynamic_cast<engine::Inspectable*>(o.get())) {
      controller_ = o;
      break;
    }
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o.get()))
      for (const auto& child : c->children()) queue.push_back(child);
  }
  return true;
}

void GameHost::gameLeftFunc(engine::Event& e) {
  // Removals inside the game bubble here too; only the game's own leaving ends it. The new game
  // comes once the press that ended the old one has run its course.
  if (e.target() != game_.get()) return;
  restart_ = context()->after(0, [this] { restartFunc(); });
}

void GameHost::restartFunc() {
  if (game_ && game_->parent()) return;  // put back meanwhile: it plays on
  context()->mixer().stopAll();
  makeGame();
}

std::optional<engine::Value> GameHost::stateField(const std::string& name) const {
  auto* inspectable = dynamic_cast<const engine::Inspectable*>(controller_.get());
  return inspectable ? inspectable->stateField(name) : std::nullopt;
}

std::vector<std::string> GameHost::stateFieldNames() const {
  auto* inspectable = dynamic_cast<const engine::Inspectable*>(controller_.get());
  return inspectable ? inspectable->stateFieldNames() : std::vector<std::string>{};
}

}  // namespace app
