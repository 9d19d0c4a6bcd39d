// The phone's spoken lines: each bubble and balloon is said as it appears (through the engine's
// voice player, one line at a time, in order), and said again when the child taps it.
#include <string>

#include "engine/events/MouseEvent.h"
#include "engine/sound/VoicePlayer.h"
#include "shell/PhoneShell.h"

namespace shell {

namespace {
// The chat shown under a label (1 to 3), or 0.
int chatOf(const std::string& label) { return label == "s10" ? 1 : label == "s11" ? 2 : label == "s12" ? 3 : 0; }
// The text column of the link screen shown under a label (the friend's chat number), or 0.
int linkColumnOf(const std::string& label) { return label == "s40" ? 1 : label == "s26" ? 2 : label == "s24" ? 3 : 0; }
// The child of `root` that `target` lies in, or null.
std::shared_ptr<engine::DisplayObject> childHolding(const std::shared_ptr<engine::DisplayObject>& root,
                                                    engine::DisplayObject* target) {
  for (engine::DisplayObject* at = target; at && root; at = at->parent())
    if (at->parent() == root.get()) return at->shared<engine::DisplayObject>();
  return nullptr;
}
}  // namespace

std::string PhoneShell::chatLine(int n, int exchange, const char* who) {
  return "chat" + std::to_string(n) + "." + std::to_string(exchange) + "." + who;
}

std::string PhoneShell::linkLine(int column, int bubble) {
  return "link" + std::to_string(column) + ".a" + std::to_string(bubble);
}

void PhoneShell::say(const std::string& line) {
  // Muted or on a game's screen the phone says nothing, as it plays nothing.
  if (!pauseSound) ctx_.voices().say(line);
}

void PhoneShell::sayNext(int n) {
  const int done = *chatCounter(n);
  if (done < 8) say(chatLine(n, done + 1, "next"));
}

void PhoneShell::voiceTap(engine::Event& e) {
  auto* press = dynamic_cast<engine::MouseEvent*>(&e);
  if (!press || pauseSound) return;
  auto* target = dynamic_cast<engine::DisplayObject*>(press->target());
  const std::string screen = label();
  std::string line;
  if (int n = chatOf(screen)) {
    const int done = *chatCounter(n);
    if (childHolding(getChildByName("Qmsg"), target)) {
      if (done < 8) line = chatLine(n, done + 1, "next");
    } else if (auto bubble = childHolding(getChildByName("ma"), target)) {
      const std::string name = bubble->name();
      const int k = name.size() > 1 && name[1] >= '1' && name[1] <= '8' ? name[1] - '0' : 0;
      if (name.size() == 2 && k >= 1 && k <= done && name[0] == 'h') line = chatLine(n, k, "child");
      if (name.size() == 2 && k >= 1 && k <= done && name[0] == 'c') line = chatLine(n, k, "friend");
      const char* extras[3] = {"w1", "w11", "w12"};
      for (int i = 0; i < 3; ++i)
        if (name == extras[i] && bubble->visible()) line = chatLine(n, chatDouble(n, i), "adds");
    }
  } else if (int column = linkColumnOf(screen)) {
    if (auto bubble = childHolding(getChildByName("ma"), target);
        bubble && bubble->visible() && bubble->name().size() == 2)
      line = linkLine(column, bubble->name()[1] - '0');
  }
  if (!line.empty()) ctx_.voices().repeat(line);
}

}  // namespace shell
