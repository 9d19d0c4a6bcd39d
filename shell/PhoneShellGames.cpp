// Hosting the three games: their screens silence the phone, create the game by class name
// into a container turned by 90 degrees, and catch the back button and the game's own
// play-again button.
#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/SoundMixer.h"
#include "shell/PhoneShell.h"

namespace shell {

namespace {
std::shared_ptr<engine::DisplayObject> create(const char* name) {
  return engine::Engine::current().classes().create<engine::DisplayObject>(name);
}
}  // namespace

void PhoneShell::enterGame(int frame) {
  switch (frame) {
    case 15: {  // the story
      stop();
      showFeedback(false);
      callF();
      outFin = true;
      ENT[2] = 1;
      preloader = create("Preloader1");
      auto back = clip("nb14");
      if (back) back->gotoAndStop(3);
      auto container = getChild<engine::DisplayObjectContainer>("mc1");
      if (container) {
        if (preloader) container->addChild(preloader);
        container->setRotation(90);
      }
      wirePress(back, "onclick", &PhoneShell::onclick);
      if (container)
        listen(*container, engine::MouseEvent::MOUSE_DOWN, "onclick6", [](PhoneShell& s, engine::Event& e) { s.onclick6(e); });
      if (auto* st = stage())
        listen(*st, engine::MouseEvent::MOUSE_MOVE, "onclickfff", [](PhoneShell& s, engine::Event& e) { s.onclickfff(e); });
      break;
    }
    case 16:  // the shopping game's opening: its preloader lets the timeline play on
      stop();
      showFeedback(false);
      callF();
      ENT[1] = 1;
      outFin = true;
      preloaderw = create("Preloader2");
      if (preloaderw) addChild(preloaderw);
      break;
    case 19:  // the workout game's opening, alike
      showFeedback(true);
      callF();
      outFin = true;
      ENT[3] = 1;
      stop();
      preloaderv = create("Preloader3");
      if (preloaderv) addChild(preloaderv);
      break;
    case 17:
    case 20:
      showFeedback(false);
      break;
    case 18:
    case 21: {
      bool shopping = frame == 18;
      stop();
      showFeedback(false);
      auto container = getChild<engine::DisplayObjectContainer>(shopping ? "mc14" : "mc15");
      if (container) {
        if (auto game = create(shopping ? "Application1" : "Application3")) container->addChild(game);
        container->setRotation(90);
      }
      auto back = clip("nb14");
      if (back) back->gotoAndStop(3);
      if (shopping) {
        wirePress(back, "oncli90", &PhoneShell::oncli90);
        if (container)
          listen(*container, engine::MouseEvent::MOUSE_DOWN, "onclick61", [](PhoneShell& s, engine::Event& e) { s.onclick61(e); });
      } else {
        wirePress(back, "oncli903", &PhoneShell::oncli903);
        if (container)
          listen(*container, engine::MouseEvent::MOUSE_DOWN, "onclick615", [](PhoneShell& s, engine::Event& e) { s.onclick615(e); });
      }
      break;
    }
    default:
      break;
  }
}

namespace {
const char* kContainers[4] = {"", "mc1", "mc14", "mc15"};
const char* kRestarts[4] = {"", "s36", "s37", "s38"};
}  // namespace

void PhoneShell::gameBack(int n) {
  if (n == 1) {
    if (auto* st = stage()) unlisten(*st, "onclickfff");
    // The story drew its own pointer; the phone needs the system's again.
    engine::Engine::current().showPointer();
  }
  showChild(kContainers[n], false);
  engine::Engine::current().mixer().stopAll();
  gotoAndStop("s1");
}

void PhoneShell::gamePlayAgain(int n, engine::Event& e) {
  auto* pressed = dynamic_cast<engine::DisplayObject*>(e.target());
  if (!pressed || pressed->name() != "playAgain_btn") return;
  if (n == 1) {
    if (auto* st = stage()) unlisten(*st, "onclickfff");
    engine::Engine::current().showPointer();
  }
  BBArr1[n] = 1;
  showChild(kContainers[n], false);
  engine::Engine::current().mixer().stopAll();
  gotoAndStop(kRestarts[n]);
}

void PhoneShell::onclick(engine::Event&) { gameBack(1); }
void PhoneShell::onclick6(engine::Event& e) { gamePlayAgain(1, e); }
void PhoneShell::oncli90(engine::Event&) { gameBack(2); }
void PhoneShell::onclick61(engine::Event& e) { gamePlayAgain(2, e); }
void PhoneShell::oncli903(engine::Event&) { gameBack(3); }
void PhoneShell::onclick615(engine::Event& e) { gamePlayAgain(3, e); }

void PhoneShell::onclickfff(engine::Event& e) {
  // The story draws its own pointer; the system's shows only over the back button's flash.
  auto* over = dynamic_cast<engine::DisplayObject*>(e.target());
  if (over && over->name() == "mc")
    engine::Engine::current().showPointer();
  else
    engine::Engine::current().hidePointer();
}

}  // namespace shell
