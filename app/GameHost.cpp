#include "app/GameHost.h"

#include <deque>

#include "engine/Context.h"
#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/display/Stage.h"
#include "engine/inspect/Inspectable.h"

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
  auto made = context.classes().create<engine::DisplayObject>(row->className);
  if (!made) return nullptr;
  auto host = std::make_shared<GameHost>();
  host->adoptContext(&context);
  host->setName("host");
  host->container_ = std::make_shared<engine::Sprite>();
  host->container_->setName("container");
  // Where the phone's game containers stand: the top right corner, turned clockwise.
  host->container_->setX(context.stage().stageWidth());
  host->container_->setRotation(90);
  host->addChild(host->container_);
  host->game_ = made;
  host->container_->addChild(made);
  if (context.settings().getBool("view.turn_games")) context.stage().setViewTurn(270);
  return host;
}

std::shared_ptr<engine::DisplayObject> GameHost::controller() const {
  std::deque<std::shared_ptr<engine::DisplayObject>> queue{game_};
  while (!queue.empty()) {
    auto o = queue.front();
    queue.pop_front();
    if (dynamic_cast<engine::Inspectable*>(o.get())) return o;
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o.get()))
      for (const auto& child : c->children()) queue.push_back(child);
  }
  return game_;
}

}  // namespace app
