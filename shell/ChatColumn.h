#pragma once
#include <vector>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"

namespace shell {

// A chat's message column (ChatColumn1, 2, 3): the three extra reply bubbles share one art, so
// the column sends its w1, w11, w12 to its own chat's frames of it and hides them until the
// chat reveals them. With chat.pictures on, and where the art has one, the column is the
// picture column (PictureChatColumn1, 2, 3), whose picture bubbles stand two slots tall.
class ChatColumn : public engine::MovieClip {
 public:
  // A one-line bubble's height: the band of a bubble that has to reach the reading line.
  static constexpr double kLineBubble = 52;
  // The window y of an element's bottom once it has come to rest (a one-line bubble's top is
  // then at 360 in the 420-tall window), and where each next element's top waits, a gap of 12
  // below, before it glides up.
  static constexpr double kRestBottom = 412;
  static constexpr double kWaitingTop = kRestBottom + 12;
  // The thumb's y before any exchange (the top of its drag bounds).
  static constexpr double kThumbTop = 3;

  ChatColumn(engine::Context& context, int chat);

  bool hasPictures() const { return pictures_; }

  // Whether a scrolling element has come up to the reading line. A plain column tests the
  // element's whole bounds; a picture column only its lowest one-line band, so that a
  // two-slot bubble glides on until all of it stands inside the window.
  bool reachesLine(const engine::DisplayObject& element, const engine::DisplayObject& line) const;

  // The thumb's y after exchange n (entries 1 to 8; entry 0 unused), from kThumbTop before the
  // first exchange to last after the eighth, in step with how far the column has scrolled.
  std::vector<double> thumbTargets(double last) const;

  // Where element does not stand wholly inside window, moves the column so that it rests as a
  // finished exchange leaves it; says whether it moved.
  bool settle(const engine::DisplayObject& element, const engine::DisplayObject& window);

 private:
  bool pictures_ = false;
};

}  // namespace shell
