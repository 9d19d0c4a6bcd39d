// The three chats: one algorithm, run on each chat's own fields (the Chat table below). Each
// press of the send button reveals the child's next message, scrolls it up to the reading
// line, then reveals the friend's reply (twice on the double-reply exchanges).
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"
#include "shell/ChatColumn.h"
#include "shell/PhoneShell.h"

namespace shell {

using Step = void (PhoneShell::*)();

// One chat's fields (members of the shell) and handlers.
struct PhoneShell::Chat {
  // Frame label of the chat's screen. The message scroll and the thumb release compare it with
  // label() and do nothing on another screen.
  const char* label;
  // Number of the latest exchange, from 0 for an untouched chat to 8 for a complete one. It picks
  // the bubbles "h" and "c" of that number and indexes DS.
  int PhoneShell::*bn;
  // Count of double replies whose first bubble has reached the reading line. It decides which
  // second bubble chatReply reveals.
  int PhoneShell::*vcc;
  // Resting place after the last finished exchange: [1] is the column's x, [2] its y and [3] the
  // thumb's y.
  std::vector<double> PhoneShell::*vc;
  // Thumb position for each exchange, indexed by bn. The first two chats share one table.
  std::vector<double> PhoneShell::*DS;
  engine::Rectangle PhoneShell::*r;
  // Thumb and column heights as enterChat leaves them, read after the saved place is restored.
  // Dragging is measured from this pair.
  double PhoneShell::*scMax;
  double PhoneShell::*coMax;
  double PhoneShell::*pa;
  int doubles[3];      // the exchanges whose reply has a second bubble
  const char* header;  // w1, w2, w3
  int depth;           // how many "d" below the header the activity animation lies
  bool resetActivity;  // sent to frame 1 on entry
  // A Handler receives an event and is attached as a listener; a Step takes no argument and is run
  // by after() when a pause ends.
  Handler send;
  Handler messageScroll;
  Step reply;
  Handler replyScroll;
  Step exchangeDone;
  Step done;
  Handler back;
  Handler thumbPress;
  Handler release;
  Handler drag;
};

const PhoneShell::Chat& PhoneShell::chat(int n) {
  using P = PhoneShell;
  static const Chat kChats[3] = {
      {"s10",     &P::bn1,      &P::vcc1, &P::vc1, &P::DS1,        &P::r,   &P::scMax, &P::coMax, &P::pa,
       {2, 5, 6}, "w1",         4,        true,    &P::nmonMM1234, &P::om1, &P::qW1,   &P::vom1,  &P::up12,
       &P::op141, &P::onMM1234, &P::w,    &P::e1,  &P::e2},
      {"s11",     &P::bn2,       &P::vcc2, &P::vc2, &P::DS1,         &P::r1,   &P::scMax1, &P::coMax1, &P::pa1,
       {2, 5, 6}, "w2",          5,        false,   &P::HnmonMM1234, &P::Hom1, &P::qW12,   &P::vom12,  &P::Hup12,
       &P::op14,  &P::bonMM1234, &P::w1r,  &P::e11, &P::e21},
      {"s12",     &P::bn3,        &P::vcc3, &P::vc3, &P::DS2,          &P::r2,    &P::scMax2, &P::coMax2, &P::pa2,
       {2, 4, 6}, "w3",           3,        true,    &P::nHnmonMM1234, &P::nHom1, &P::qW13,   &P::vom123, &P::nHup12,
       &P::op1,   &P::tbonMM1234, &P::w2e,  &P::e12, &P::e22},
  };
  return kChats[(n >= 1 && n <= 3 ? n : 3) - 1];
}

int* PhoneShell::chatCounter(int n) { return &(this->*chat(n).bn); }

int PhoneShell::chatDouble(int n, int i) { return chat(n).doubles[i]; }

namespace {
// Second bubbles inside the column "ma", in the order of Chat::doubles. The "w1" here is looked up
// in the column, the header "w1" on the shell itself.
const char* kExtras[3] = {"w1", "w11", "w12"};

// The friend's activity animation: depth times "d" below the header.
std::shared_ptr<engine::MovieClip> activity(PhoneShell& shell, const char* header, int depth) {
  std::shared_ptr<engine::DisplayObject> at = shell.getChildByName(header);
  // The walk ends early at a missing level, and the null result is then ignored by the callers.
  for (int i = 0; i < depth && at; ++i) at = PhoneShell::childIn(at, "d");
  return std::dynamic_pointer_cast<engine::MovieClip>(at);
}

// For the first chat, exchange 5 gives 1, which selects the extra bubble "w11"; exchange 3 gives
// -1, a reply with a single bubble.
int doubleIndex(const int (&doubles)[3], int n) {
  for (int i = 0; i < 3; ++i)
    if (doubles[i] == n) return i;
  return -1;
}

bool touches(const std::shared_ptr<engine::DisplayObject>& a, const std::shared_ptr<engine::DisplayObject>& b) {
  return a && b && a->hitTestObject(*b);
}

// Whether an element of the column has come up to the reading line; the column knows how much
// of a tall picture bubble has to reach it.
//
// An element already wholly above the line counts as having reached it: the column scrolls up
// until its element touches the line, and one that stood past it when the scroll began (a column
// left displaced) would otherwise scroll on for ever, the chat empty and its exchange stuck.
bool reachesLine(const std::shared_ptr<engine::DisplayObject>& column,
                 const std::shared_ptr<engine::DisplayObject>& element,
                 const std::shared_ptr<engine::DisplayObject>& line) {
  if (!element || !line) return false;
  if (element->getBounds(line.get()).bottom() < line->getBounds(line.get()).y) return true;
  auto chatColumn = std::dynamic_pointer_cast<ChatColumn>(column);
  if (!chatColumn) return touches(element, line);
  return chatColumn->reachesLine(*element, *line);
}

// Chat 3's thumb targets, set on each entry of its screen.
const std::vector<double> kChat3Thumb = {0, 28.8, 65.8, 93.8, 122.8, 151.8, 203.8, 220.8, 265};

void show(const std::shared_ptr<engine::DisplayObject>& o, bool v) {
  if (o) o->setVisible(v);
}

void toFrame(const std::shared_ptr<engine::MovieClip>& c, int frame) {
  if (c) c->gotoAndStop(frame);
}
}  // namespace

void PhoneShell::enterChat(int n) {
  const Chat& c = chat(n);
  auto header = getChildByName(c.header);
  toFrame(clipIn(header, "d"), n);
  if (c.resetActivity) toFrame(activity(*this, c.header, c.depth), 1);
  showFeedback(true);
  showChild("btn1", false);
  showChild("start_btn1", false);
  showChild("base", false);

  auto column = getChildByName("ma");
  if (n == 3) DS2 = kChat3Thumb;
  // A picture column is longer: its thumb travels the same track in step with it.
  if (auto pictures = std::dynamic_pointer_cast<ChatColumn>(column); pictures && pictures->hasPictures())
    (this->*c.DS) = pictures->thumbTargets((this->*c.DS)[8]);
  toFrame(clipIn(column, "c9"), 10);
  for (int i = 1; i <= 8; ++i) {
    toFrame(clipIn(column, "c" + std::to_string(i)), 9);
    toFrame(clipIn(column, "h" + std::to_string(i)), 9);
  }
  auto balloon = clipIn(getChildByName("Qmsg"), "mc");
  auto bar = getChildByName("s");
  auto thumb = childIn(bar, "s1");
  if ((this->*c.bn) >= 1) {
    for (int i = 1; i <= (this->*c.bn); ++i) {
      toFrame(clipIn(column, "h" + std::to_string(i)), i);
      toFrame(clipIn(column, "c" + std::to_string(i)), i);
    }
    toFrame(balloon, (this->*c.bn) + 1);
    if (column) column->setX((this->*c.vc)[1]), column->setY((this->*c.vc)[2]);
    if (thumb) thumb->setY((this->*c.vc)[3]);
  }
  for (int i = 0; i < 3; ++i)
    if ((this->*c.bn) >= c.doubles[i]) show(childIn(column, kExtras[i]), true);
  // Progress saved while chat.pictures was the other way would leave this column scrolled too
  // far or not far enough: its last element is brought back to where an exchange leaves it.
  if (auto ours = std::dynamic_pointer_cast<ChatColumn>(column); ours && (this->*c.bn) >= 1) {
    int i = doubleIndex(c.doubles, (this->*c.bn));
    auto last = childIn(column, i >= 0 ? std::string(kExtras[i]) : "c" + std::to_string((this->*c.bn)));
    auto window = getChildByName("ft");
    if (last && window && ours->settle(*last, *window) && thumb) thumb->setY((this->*c.DS)[(this->*c.bn)]);
  }

  wirePress(getChildByName("nb14"), c.back);
  wirePress(getChildByName("start_btn1"), c.back);

  if (auto window = getChildByName("ft")) {
    window->setMouseEnabled(false);
    if (auto w = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(window)) w->setMouseChildren(false);
    if (column) column->setMask(window);
  }
  if ((this->*c.bn) == 8) {
    toFrame(balloon, 10);
    showChild("start_btn1", true);
  }
  auto send = clip("btn2");
  toFrame(send, 2);
  wirePress(send, c.send);

  (this->*c.scMax) = thumb ? thumb->y() : 0;
  (this->*c.coMax) = column ? column->y() : 0;
  (this->*c.pa) = 20;
  wirePress(thumb, c.thumbPress);
  if (column) listen(*column, engine::MouseEvent::MOUSE_DOWN, &PhoneShell::voiceTap);
  if (auto next = getChildByName("Qmsg")) listen(*next, engine::MouseEvent::MOUSE_DOWN, &PhoneShell::voiceTap);
  sayNext(n);
}

void PhoneShell::chatSend(int n) {
  const Chat& c = chat(n);
  playSound("sk1");
  flash(getChildByName("btn2"));
  if ((this->*c.bn) < 8) {
    chatStart(n);
    return;
  }
  // A complete chat leads to its link screen until that screen's follow-up has started.
  int followUp = n == 1 ? 6 : n == 2 ? 5 : 4;
  // Index 6, 5 or 4 for chats 1, 2 and 3. Zero leads to the link screen, any other value to "s1".
  if (BBArr1[followUp] == 0) {
    cuD = muteFrame();
    gotoAndStop(n == 1 ? "s40" : n == 2 ? "s26" : "s24");
  } else {
    gotoAndStop("s1");
  }
}

void PhoneShell::chatStart(int n) {
  const Chat& c = chat(n);
  (this->*c.bn) += 1;
  toFrame(clipIn(getChildByName("Qmsg"), "mc"), 9);
  showChild("base", true);
  toFrame(clipIn(getChildByName("ma"), "h" + std::to_string((this->*c.bn))), (this->*c.bn));
  say(chatLine(n, (this->*c.bn), "child"));
  everyFrame(c.messageScroll);
}

namespace {
// One step of a scroll: the column up by 8, the thumb down by 1 until its target.
void scrollStep(PhoneShell& shell, double thumbTarget) {
  if (auto column = shell.getChildByName("ma")) column->setY(column->y() - 8);
  // The test includes the target, so a thumb standing at 40 with target 40 still moves to 41.
  // chatExchangeDone puts it on the exact value.
  if (auto thumb = PhoneShell::childIn(shell.getChildByName("s"), "s1"); thumb && thumb->y() <= thumbTarget)
    thumb->setY(thumb->y() + 1);
}
}  // namespace

void PhoneShell::chatMessageScroll(int n) {
  const Chat& c = chat(n);
  if (label() != c.label) return;
  scrollStep(*this, (this->*c.DS)[(this->*c.bn)]);
  auto column = getChildByName("ma");
  if (reachesLine(column, childIn(column, "h" + std::to_string((this->*c.bn))), getChildByName("hop1"))) {
    stopEveryFrame(c.messageScroll);
    after(1000, c.reply);
  }
}

void PhoneShell::chatReply(int n) {
  const Chat& c = chat(n);
  playSound("sk2");
  auto column = getChildByName("ma");
  toFrame(clipIn(column, "c" + std::to_string((this->*c.bn))), (this->*c.bn));
  if ((this->*c.vcc) >= 1 && (this->*c.vcc) <= 3) show(childIn(column, kExtras[(this->*c.vcc) - 1]), true);
  // The second bubble of a double reply comes once the first has reached the line.
  const int i = doubleIndex(c.doubles, (this->*c.bn));
  say(chatLine(n, (this->*c.bn), i >= 0 && (this->*c.vcc) == i + 1 ? "adds" : "friend"));
  if (auto dots = activity(*this, c.header, c.depth)) dots->gotoAndPlay(2);
  everyFrame(c.replyScroll);
}

void PhoneShell::chatReplyScroll(int n) {
  // No screen guard here: the overlay keeps the child on the chat for the whole exchange.
  const Chat& c = chat(n);
  scrollStep(*this, (this->*c.DS)[(this->*c.bn)]);
  auto column = getChildByName("ma");
  auto line = getChildByName("hop1");
  auto replyBubble = childIn(column, "c" + std::to_string((this->*c.bn)));
  int i = doubleIndex(c.doubles, (this->*c.bn));
  if (i < 0) {
    if (reachesLine(column, replyBubble, line)) {
      stopEveryFrame(c.replyScroll);
      chatReplyArrived(n);
    }
    return;
  }
  if (reachesLine(column, replyBubble, line) && (this->*c.vcc) == i) {
    // The first bubble reached the line: the second follows a second later.
    (this->*c.vcc) = i + 1;
    stopEveryFrame(c.replyScroll);
    after(1000, c.reply);
  } else if (reachesLine(column, childIn(column, kExtras[i]), line) && (this->*c.vcc) == i + 1) {
    stopEveryFrame(c.replyScroll);
    chatReplyArrived(n);
  }
}

void PhoneShell::chatReplyArrived(int n) {
  const Chat& c = chat(n);
  // Ends the animation that chatReply set playing from frame 2.
  toFrame(activity(*this, c.header, c.depth), 1);
  int i = doubleIndex(c.doubles, (this->*c.bn));
  if (i >= 0) show(childIn(getChildByName("ma"), kExtras[i]), true);
  after(1000, c.exchangeDone);
}

void PhoneShell::chatExchangeDone(int n) {
  const Chat& c = chat(n);
  playSound("sk5");
  auto balloon = clipIn(getChildByName("Qmsg"), "mc");
  toFrame(balloon, (this->*c.bn) + 1);
  auto column = getChildByName("ma");
  auto thumb = childIn(getChildByName("s"), "s1");
  (this->*c.vc)[1] = column ? column->x() : 0;
  (this->*c.vc)[2] = column ? column->y() : 0;
  (this->*c.vc)[3] = (this->*c.DS)[(this->*c.bn)];
  if (thumb) thumb->setY((this->*c.DS)[(this->*c.bn)]);
  keepProgress();
  showChild("base", false);
  sayNext(n);
  if ((this->*c.bn) == 8) {
    toFrame(balloon, 10);
    showChild("base", true);
    after(2000, c.done);
  }
}

void PhoneShell::chatDone(int n) {
  showChild("base", false);
  if (n == 1) gotoAndStop("s39");
  if (n == 2) gotoAndStop("s25");
  if (n == 3) {
    showChild("start_btn1", true);
    gotoAndStop("s23");
  }
}

void PhoneShell::chatBack(int) {
  flash(getChildByName("nb14"));
  gotoAndStop(2);
}

void PhoneShell::chatThumbPress(int n) {
  const Chat& c = chat(n);
  // Before the first exchange there is no saved resting place for the drag to be limited by.
  if ((this->*c.bn) < 1) return;
  auto thumb = std::dynamic_pointer_cast<engine::Sprite>(childIn(getChildByName("s"), "s1"));
  if (!thumb) return;
  (this->*c.r) = engine::Rectangle{4, 3, 0, 250};
  // The zero width fixes the thumb at x 4 and lets it move between y 3 and 253.
  thumb->startDrag(false, (this->*c.r));
  // Listened for on the stage, so letting go away from the thumb also ends the drag.
  if (auto* st = stage()) listen(*st, engine::MouseEvent::MOUSE_UP, c.release);
  listen(*thumb, engine::Event::ENTER_FRAME, c.drag);
}

void PhoneShell::chatThumbDrag(int n) {
  const Chat& c = chat(n);
  auto column = getChildByName("ma");
  auto thumb = std::dynamic_pointer_cast<engine::Sprite>(childIn(getChildByName("s"), "s1"));
  if (!column || !thumb) return;
  // The thumb may only go above where the last exchange left it.
  if (thumb->y() > (this->*c.vc)[3]) {
    column->setX((this->*c.vc)[1]);
    column->setY((this->*c.vc)[2]);
    thumb->setY((this->*c.vc)[3]);
    thumb->stopDrag();
    unlisten(*thumb, engine::Event::ENTER_FRAME, c.drag);
  }
  column->setY((this->*c.coMax) -
               ((thumb->y() - (this->*c.scMax)) / (this->*c.r).height) * (column->height() + (this->*c.pa)));
}

void PhoneShell::chatThumbRelease(int n) {
  const Chat& c = chat(n);
  if (label() != c.label) return;
  auto thumb = std::dynamic_pointer_cast<engine::Sprite>(childIn(getChildByName("s"), "s1"));
  if (!thumb) return;
  thumb->stopDrag();
  unlisten(*thumb, engine::Event::ENTER_FRAME, c.drag);
}

// Each chat's named handlers, each one step of the shared algorithm.
void PhoneShell::nmonMM1234(engine::Event&) { chatSend(1); }
void PhoneShell::DFun1() { chatStart(1); }
void PhoneShell::om1(engine::Event&) { chatMessageScroll(1); }
void PhoneShell::qW1() { chatReply(1); }
void PhoneShell::vom1(engine::Event&) { chatReplyScroll(1); }
void PhoneShell::km1() { chatReplyArrived(1); }
void PhoneShell::up12() { chatExchangeDone(1); }
void PhoneShell::op141() { chatDone(1); }
void PhoneShell::onMM1234(engine::Event&) { chatBack(1); }
void PhoneShell::w(engine::Event&) { chatThumbPress(1); }
void PhoneShell::e1(engine::Event&) { chatThumbRelease(1); }
void PhoneShell::e2(engine::Event&) { chatThumbDrag(1); }

// Each wrapper supplies the chat number, which neither a listener nor a timed step can pass. The
// matching row in chat() must name wrappers of the same chat.
void PhoneShell::HnmonMM1234(engine::Event&) { chatSend(2); }
void PhoneShell::DFun2() { chatStart(2); }
void PhoneShell::Hom1(engine::Event&) { chatMessageScroll(2); }
void PhoneShell::qW12() { chatReply(2); }
void PhoneShell::vom12(engine::Event&) { chatReplyScroll(2); }
void PhoneShell::Hkm1() { chatReplyArrived(2); }
void PhoneShell::Hup12() { chatExchangeDone(2); }
void PhoneShell::op14() { chatDone(2); }
void PhoneShell::bonMM1234(engine::Event&) { chatBack(2); }
void PhoneShell::w1r(engine::Event&) { chatThumbPress(2); }
void PhoneShell::e11(engine::Event&) { chatThumbRelease(2); }
void PhoneShell::e21(engine::Event&) { chatThumbDrag(2); }

// Scrolls and drags are started and stopped through the same table entry, so a listener is removed
// by the pointer it was added with.
void PhoneShell::nHnmonMM1234(engine::Event&) { chatSend(3); }
void PhoneShell::DFun3() { chatStart(3); }
void PhoneShell::nHom1(engine::Event&) { chatMessageScroll(3); }
void PhoneShell::qW13() { chatReply(3); }
void PhoneShell::vom123(engine::Event&) { chatReplyScroll(3); }
void PhoneShell::nHkm1() { chatReplyArrived(3); }
void PhoneShell::nHup12() { chatExchangeDone(3); }
void PhoneShell::op1() { chatDone(3); }
void PhoneShell::tbonMM1234(engine::Event&) { chatBack(3); }
void PhoneShell::w2e(engine::Event&) { chatThumbPress(3); }
void PhoneShell::e12(engine::Event&) { chatThumbRelease(3); }
void PhoneShell::e22(engine::Event&) { chatThumbDrag(3); }

}  // namespace shell
