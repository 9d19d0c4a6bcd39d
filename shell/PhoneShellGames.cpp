// Hosting the three games, one table row each: their screens silence the phone, create the game
// by class name into a container turned by 90 degrees, and catch the back button and the game's
// own play-again button.
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/SoundMixer.h"
#include "shell/PhoneShell.h"

namespace shell {

// One hosted game: where it stands on the timeline, what is made, where it goes, who answers.
struct PhoneShell::GameRow {
  int openingScreen;    // entered from the link; silences the phone and marks the game entered
  int runningScreen;    // the screen the game runs on (the opening one for the story)
  int passScreen;       // passed through between the two (0: none)
  const char* opening;  // the class made on the opening screen
  std::shared_ptr<engine::DisplayObject> PhoneShell::*openingField;
  const char* application;  // made on the running screen (null: the opening object is the game)
  const char* container;
  Handler back;
  Handler playAgain;
  int enteredEntry;     // ENT
  int playedEntry;      // BBArr1
  const char* restart;  // the label that starts the game anew
  bool feedbackOnOpening;
  bool drawsOwnPointer;  // the system pointer hides over the game
};

namespace {
using P = PhoneShell;
}

const std::vector<PhoneShell::GameRow>& PhoneShell::gameRows() {
  static const std::vector<GameRow> kRows = {
      {15, 15, 0, "Preloader1", &P::preloader, nullptr, "mc1", &P::onclick, &P::onclick6, 2, 1, "s36", false, true},
      {16, 18, 17, "Preloader2", &P::preloaderw, "Application1", "mc14", &P::oncli90, &P::onclick61, 1, 2, "s37", false,
       false},
      {19, 21, 20, "Preloader3", &P::preloaderv, "Application3", "mc15", &P::oncli903, &P::onclick615, 3, 3, "s38",
       true, false},
  };
  return kRows;
}

bool PhoneShell::isGameScreen(int frame) {
  for (const auto& row : gameRows())
    if (frame == row.runningScreen) return true;
  return false;
}

void PhoneShell::enterGame(int frame) {
  for (const auto& row : gameRows()) {
    if (frame == row.openingScreen) return openGame(row);
    if (frame == row.passScreen) return showFeedback(false);
    if (frame == row.runningScreen) {
      stop();
      showFeedback(false);
      return hostGame(row, ctx_.classes().create<engine::DisplayObject>(row.application));
    }
  }
}

void PhoneShell::openGame(const GameRow& row) {
  stop();
  showFeedback(row.feedbackOnOpening);
  callF();
  outFin = true;
  ENT[row.enteredEntry] = 1;
  auto opening = ctx_.classes().create<engine::DisplayObject>(row.opening);
  this->*row.openingField = opening;
  if (!row.application) return hostGame(row, opening);
  // The opening object takes itself off again at once and lets the timeline play on.
  if (opening) addChild(opening);
}

void PhoneShell::hostGame(const GameRow& row, const std::shared_ptr<engine::DisplayObject>& game) {
  visit_.clear();
  auto back = clip("nb14");
  if (back) back->gotoAndStop(3);
  auto container = getChild<engine::DisplayObjectContainer>(row.container);
  if (container) {
    if (game) container->addChild(game);
    container->setRotation(90);
  }
  if (back) {
    back->setButtonMode(true);
    visit_ += back->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, row.back);
  }
  if (container) visit_ += container->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, row.playAgain);
  if (row.drawsOwnPointer)
    if (auto* st = stage()) visit_ += st->addEventListener(engine::MouseEvent::MOUSE_MOVE, this, &P::onclickfff);
}

void PhoneShell::leaveGame(const GameRow& row) {
  // Ends the visit's listening (the pointer moves on the stage with it), and lets the game go:
  // the next entry makes a new one, and nothing of this visit is kept alive by the phone.
  visit_.clear();
  this->*row.openingField = nullptr;
  // A game that drew its own pointer leaves the phone needing the system's again.
  if (row.drawsOwnPointer) ctx_.stage().showPointer();
  showChild(row.container, false);
  ctx_.mixer().stopAll();
}

void PhoneShell::gameBack(int n) {
  leaveGame(gameRows()[n - 1]);
  gotoAndStop("s1");
}

void PhoneShell::gamePlayAgain(int n, engine::Event& e) {
  auto* pressed = dynamic_cast<engine::DisplayObject*>(e.target());
  if (!pressed || pressed->name() != "playAgain_btn") return;
  const GameRow& row = gameRows()[n - 1];
  BBArr1[row.playedEntry] = 1;
  leaveGame(row);
  gotoAndStop(row.restart);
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
    ctx_.stage().showPointer();
  else
    ctx_.stage().hidePointer();
}

}  // namespace shell
