// The link screens after the chats: one algorithm, run on each screen's own fields (the Link
// table below). Bubbles are revealed on delays until the link is shown; once its game has been
// played to its end, the next visit reveals the follow-up bubbles.
#include <string>

#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "shell/PhoneShell.h"

namespace shell {

using Step = void (PhoneShell::*)();

struct PhoneShell::Link {
  const char* label;
  int PhoneShell::*counter;
  std::vector<double> PhoneShell::*saved;  // the column's x and y
  int phaseEntry;                          // BBNm entry
  int playedEntry;                         // BBArr1 entry of its game
  int followUpEntry;                       // BBArr1 entry of its follow-up
  int bubbles;                             // a1 .. aN
  std::vector<int> shownOnEntry;           // by counter (1 ..); the last holds for larger counters
  int phaseDoneAt;                         // the first phase is complete from this counter on
  int extraAt, extraBubble;                // a reveal to this counter also shows that bubble
  int chainBelow;                          // after a scroll, a next reveal while the counter is below this
  int followUpShows;                       // a bubble the follow-up shows at once (0: none)
  const char* header;                      // header whose picture is set, or null
  int headerFrame;
  const char* linkBubble;
  const char* gameLabel;
  Handler back;
  Handler press;
  Step reveal;
  Handler scroll;
};

const PhoneShell::Link& PhoneShell::link(int n) {
  using P = PhoneShell;
  static const Link kLinks[3] = {
      // after chat 3: shopping
      {"s24",
       &P::ic,
       &P::mSA,
       1,
       2,
       4,
       5,
       {1, 2, 3, 5},
       3,
       4,
       5,
       3,
       0,
       nullptr,
       0,
       "a3",
       "s29",
       &P::ytbonMM12348,
       &P::sendWebsite,
       &P::lp1,
       &P::knHom1},
      // after chat 2: the gym
      {"s26", &P::ic1,         &P::mSA1,         2,        3,          5, 4, {1, 2, 4}, 2, 3, 4, 0, 0, "w3", 3, "a2",
       "s32", &P::ytbonMM1234, &P::sendWebsite1, &P::lp12, &P::knHom12},
      // after chat 1: the story
      {"s40", &P::ic2,           &P::mSA2,          3,        1,           6, 3, {2, 3}, 1, 0, 0, 0, 3, "w2", 2, "a2",
       "s28", &P::ytbonMM12348w, &P::sendWebsite14, &P::lp13, &P::knHom112},
  };
  return kLinks[(n >= 1 && n <= 3 ? n : 3) - 1];
}

namespace {
std::string bubble(int i) { return "a" + std::to_string(i); }

void showIn(const std::shared_ptr<engine::DisplayObject>& column, int i, bool v) {
  if (auto b = PhoneShell::childIn(column, bubble(i))) b->setVisible(v);
}
}  // namespace

void PhoneShell::enterLink(int n) {
  const Link& l = link(n);
  auto column = getChildByName("ma");
  if (auto window = getChildByName("ft"); window && column) column->setMask(window);
  showFeedback(true);
  if (l.header)
    if (auto face = clipIn(getChildByName(l.header), "d")) face->gotoAndStop(l.headerFrame);
  if ((this->*l.counter) >= 2 && column) {
    column->setX((this->*l.saved)[1]);
    column->setY((this->*l.saved)[2]);
  }
  wirePress(getChildByName("nb14"), l.back);

  for (int i = 1; i <= l.bubbles; ++i) showIn(column, i, false);
  if ((this->*l.counter) >= l.phaseDoneAt) BBNm[l.phaseEntry] = 1;
  size_t row = std::min<size_t>(static_cast<size_t>(std::max((this->*l.counter), 1)), l.shownOnEntry.size()) - 1;
  for (int i = 1; i <= l.shownOnEntry[row]; ++i) showIn(column, i, true);
  for (int i = 1; i <= l.shownOnEntry[row]; ++i) say(linkLine(4 - n, i));
  if (column) listen(*column, engine::MouseEvent::MOUSE_DOWN, &PhoneShell::voiceTap);

  wirePress(childIn(column, l.linkBubble), l.press);
  linkSchedule(n);
  announceLinkGame(n);
}

void PhoneShell::announceLinkGame(int n) {
  // The game's first screen, by the label that hosts it. The window turns its view for a game
  // as much as the game's container turns it, so its pictures are drawn upright at the
  // window's scale: told of here unturned, straight under the phone.
  const std::string label = link(n).gameLabel;
  const char* first = label == "s28" ? "Menu_scr" : label == "s29" ? "WelcomeScreen" : "WelcomeScreen3";
  auto* s = stage();
  if (!s) return;
  if (auto screen = ctx_.classes().create<engine::DisplayObject>(first)) s->showSoon(screen, self());
}

void PhoneShell::linkSchedule(int n) {
  const Link& l = link(n);
  bool played = BBArr1[l.playedEntry] == 1;
  if (!played && BBNm[l.phaseEntry] == 0) {
    km = after(5000, l.reveal);
  } else if (BBNm[l.phaseEntry] == 1 && played && BBArr1[l.followUpEntry] == 0) {
    BBArr1[l.followUpEntry] = 1;
    if (l.followUpShows) showIn(getChildByName("ma"), l.followUpShows, true);
    if (l.followUpShows) say(linkLine(4 - n, l.followUpShows));
    km = after(4000, l.reveal);
  }
}

void PhoneShell::linkReveal(int n) {
  const Link& l = link(n);
  if (label() != l.label) return;
  // The first pending delay to fire reveals; a newer one from a later entry is dropped.
  ctx_.clearTimeout(static_cast<unsigned>(km));
  (this->*l.counter) += 1;
  if ((this->*l.counter) >= l.phaseDoneAt) BBNm[l.phaseEntry] = 1;
  auto column = getChildByName("ma");
  showIn(column, (this->*l.counter), true);
  if (l.extraAt && (this->*l.counter) == l.extraAt) showIn(column, l.extraBubble, true);
  say(linkLine(4 - n, (this->*l.counter)));
  if (l.extraAt && (this->*l.counter) == l.extraAt) say(linkLine(4 - n, l.extraBubble));
  everyFrame(l.scroll);
  announceLinkGame(n);  // again: the child may have stayed long on the screen
}

void PhoneShell::linkScroll(int n) {
  // A scroll left unfinished goes on when the screen is shown again.
  const Link& l = link(n);
  if (label() != l.label) return;
  auto column = getChildByName("ma");
  if (!column) return;
  column->setY(column->y() - 4);
  auto revealed = childIn(column, bubble((this->*l.counter)));
  auto line = getChildByName("hop1");
  if (revealed && line && revealed->hitTestObject(*line)) {
    stopEveryFrame(l.scroll);
    if (l.chainBelow && (this->*l.counter) < l.chainBelow) km = after(4000, l.reveal);
  }
}

void PhoneShell::linkBack(int n) {
  const Link& l = link(n);
  if (auto column = getChildByName("ma")) (this->*l.saved)[1] = column->x(), (this->*l.saved)[2] = column->y();
  flash(getChildByName("nb14"));
  gotoAndStop(2);
}

void PhoneShell::linkPress(int n) {
  const Link& l = link(n);
  auto column = getChildByName("ma");
  auto linkBubble = childIn(column, l.linkBubble);
  if (!linkBubble || !linkBubble->visible() || BBArr1[l.playedEntry] == 1) return;
  (this->*l.saved)[1] = column->x();
  (this->*l.saved)[2] = column->y();
  ctx_.clearTimeout(static_cast<unsigned>(km));
  cuD = muteFrame();
  gotoAndStop(l.gameLabel);
}

void PhoneShell::ytbonMM12348(engine::Event&) { linkBack(1); }
void PhoneShell::sendWebsite(engine::Event&) { linkPress(1); }
void PhoneShell::FFFunh1() { linkSchedule(1); }
void PhoneShell::lp1() { linkReveal(1); }
void PhoneShell::knHom1(engine::Event&) { linkScroll(1); }

void PhoneShell::ytbonMM1234(engine::Event&) { linkBack(2); }
void PhoneShell::sendWebsite1(engine::Event&) { linkPress(2); }
void PhoneShell::FFFunh() { linkSchedule(2); }
void PhoneShell::lp12() { linkReveal(2); }
void PhoneShell::knHom12(engine::Event&) { linkScroll(2); }

void PhoneShell::ytbonMM12348w(engine::Event&) { linkBack(3); }
void PhoneShell::sendWebsite14(engine::Event&) { linkPress(3); }
void PhoneShell::FFFunh56() { linkSchedule(3); }
void PhoneShell::lp13() { linkReveal(3); }
void PhoneShell::knHom112(engine::Event&) { linkScroll(3); }

}  // namespace shell
