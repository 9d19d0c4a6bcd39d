#include "app/GameHost.h"

#include <deque>

#include "engine/Context.h"
#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/MouseEvent.h"
#include "engine/inspect/Inspectable.h"
#include "engine/sound/SoundMixer.h"

namespace app {

namespace {
struct HostedGame {
  const char* name;
  const char* className;  // what the phone creates into the game's container
};
const HostedGame kGames[] = {{"story", "Preloader1"}, {"shopping", "Application1"}, {"workout", "Application3"}};

// The phone's colours: the dark plum of its frame, the cherry of its buttons, cream, the
// plum outline.
constexpr unsigned kFrame = 0x2B2035, kCherry = 0xE84A5F, kCream = 0xFFF4E0, kOutline = 0x3B2A4A;
constexpr unsigned kEscape = 27;
// The game's 640 × 480 canvas turned fills this much of the stage's height; the band below it
// holds the back button.
constexpr double kGameHeight = 640;
constexpr double kBackRadius = 40;  // 80 px across: a child's fingertip and more

// A round cherry button with a cream arrow pointing back, drawn about its centre.
std::shared_ptr<engine::Sprite> backButton() {
  auto b = std::make_shared<engine::Sprite>();
  b->setName("back_btn");
  auto& g = b->graphics();
  g.lineStyle(3, kOutline);
  g.beginFill(kCherry);
  g.drawCircle(0, 0, kBackRadius);
  g.endFill();
  g.lineStyle();
  g.beginFill(kCream);
  g.moveTo(-20, 0);
  g.lineTo(2, -18);
  g.lineTo(2, -8);
  g.lineTo(20, -8);
  g.lineTo(20, 8);
  g.lineTo(2, 8);
  g.lineTo(2, 18);
  g.lineTo(-20, 0);
  g.endFill();
  b->setButtonMode(true);
  b->setMouseChildren(false);
  return b;
}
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
  host->buildFrame(context);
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

void GameHost::buildFrame(engine::Context& context) {
  const engine::Stage& stage = context.stage();
  graphics().beginFill(kFrame);
  graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
  graphics().endFill();
  auto back = backButton();
  back->setX(stage.stageWidth() / 2);
  back->setY(kGameHeight + (stage.stageHeight() - kGameHeight) / 2);
  // Turned with the game, so that the arrow points back in the window's turned view.
  if (context.settings().getBool("view.turn_games")) back->setRotation(90);
  addChild(back);
  own_ += back->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) { leave_ = true; });
  own_ += context.stage().addEventListener(engine::KeyboardEvent::KEY_UP, [this](engine::Event& e) {
    if (auto* key = dynamic_cast<engine::KeyboardEvent*>(&e); key && key->keyCode() == kEscape) leave_ = true;
  });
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
