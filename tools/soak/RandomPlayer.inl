#pragma once
// The template part of RandomPlayer: the acts, each as input and the frames it spans.
#include <iterator>

#include "engine/driver/InputRecorder.h"

namespace soak {

template <class RunFrame>
void RandomPlayer::act(RunFrame&& runFrame) {
  auto frames = [&](int n) {
    for (int i = 0; i < n; i++) runFrame();
  };
  const int kind = below(100);
  if (kind < 60) {
    engine::Point at;
    if (!pickControl(&at)) at = anywhere();
    presses_++;
    input_.pointerMove({at.x, at.y});
    input_.pointerDown({at.x, at.y});
    frames(1 + below(3));
    input_.pointerUp({at.x, at.y});
  } else if (kind < 85) {
    engine::Point at = anywhere();
    blindPresses_++;
    input_.pointerMove({at.x, at.y});
    input_.pointerDown({at.x, at.y});
    frames(1 + below(3));
    input_.pointerUp({at.x, at.y});
  } else if (kind < 95) {
    engine::Point from = anywhere(), to = anywhere();
    input_.pointerDown({from.x, from.y});
    const int steps = 5 + below(20);
    for (int i = 1; i <= steps; i++) {
      double t = double(i) / steps;
      input_.pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      frames(1);
    }
    input_.pointerUp({to.x, to.y});
  } else if (kind < 98) {
    static constexpr unsigned kKeys[] = {77, 32, 13, 37, 38, 39, 40, 27};  // M, space, enter, arrows, escape
    unsigned key = kKeys[below(int(std::size(kKeys)))];
    input_.keyDown(key);
    frames(1);
    input_.keyUp(key);
  } else {
    input_.deactivate();
    frames(15 + below(60));
    input_.activate();
  }
  frames(5 + below(40));
}

}  // namespace soak
