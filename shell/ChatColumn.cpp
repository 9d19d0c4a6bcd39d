#include "shell/ChatColumn.h"

#include <algorithm>
#include <string>

#include "engine/art/ArtLibrary.h"
#include "engine/device/Config.h"

namespace shell {

namespace {
std::string columnSymbol(engine::Context& context, int chat) {
  std::string plain = "ChatColumn" + std::to_string(chat);
  std::string pictures = "Picture" + plain;
  return context.settings().getBool("chat.pictures") && context.art().hasSymbol(pictures) ? pictures : plain;
}
}  // namespace

ChatColumn::ChatColumn(engine::Context& context, int chat)
    : engine::MovieClip(context, context.art().timeline(columnSymbol(context, chat))) {
  pictures_ = columnSymbol(context, chat) != "ChatColumn" + std::to_string(chat);
  // Chat 1's extra bubbles are frames 5 to 7 of the shared art, chat 2's 8 to 10, chat 3's 11 to 13.
  const char* extras[3] = {"w1", "w11", "w12"};
  for (int i = 0; i < 3; ++i) {
    if (auto bubble = getChild<engine::MovieClip>(extras[i])) {
      bubble->gotoAndStop(2 + 3 * chat + i);
      bubble->setVisible(false);
    }
  }
}

bool ChatColumn::reachesLine(const engine::DisplayObject& element, const engine::DisplayObject& line) const {
  if (!pictures_) return element.hitTestObject(line);
  engine::Rectangle band = element.getBounds(&line);
  double height = std::min(band.height, kLineBubble);
  band.y = band.bottom() - height;
  band.height = height;
  return band.intersects(line.getBounds(&line));
}

std::vector<double> ChatColumn::thumbTargets(double last) const {
  // After exchange n the column has scrolled until the element after it (h(n + 1), or the tail
  // c9 after the eighth) waits at kWaitingTop, so its scroll is that element's y less kWaitingTop.
  std::vector<double> targets(9, 0.0);
  auto scrolled = [this](int n) {
    auto next = getChildByName(n < 8 ? "h" + std::to_string(n + 1) : std::string("c9"));
    return next ? next->y() - kWaitingTop : 0.0;
  };
  double whole = scrolled(8);
  for (int n = 1; n <= 8; ++n) targets[n] = whole > 0 ? kThumbTop + (last - kThumbTop) * scrolled(n) / whole : last;
  return targets;
}

bool ChatColumn::settle(const engine::DisplayObject& element, const engine::DisplayObject& window) {
  engine::Rectangle bounds = element.getBounds(&window);
  if (window.getBounds(&window).encloses(bounds)) return false;
  setY(y() + kRestBottom - bounds.bottom());
  return true;
}

}  // namespace shell
