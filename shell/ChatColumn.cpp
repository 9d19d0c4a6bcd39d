#include "shell/ChatColumn.h"

#include <string>

#include "engine/art/ArtLibrary.h"

namespace shell {

ChatColumn::ChatColumn(engine::Context& context, int chat)
    : engine::MovieClip(context, context.art().timeline("ChatColumn" + std::to_string(chat))) {
  // Chat 1's extra bubbles are frames 5 to 7 of the shared art, chat 2's 8 to 10, chat 3's 11 to 13.
  const char* extras[3] = {"w1", "w11", "w12"};
  for (int i = 0; i < 3; ++i) {
    if (auto bubble = getChild<engine::MovieClip>(extras[i])) {
      bubble->gotoAndStop(2 + 3 * chat + i);
      bubble->setVisible(false);
    }
  }
}

}  // namespace shell
