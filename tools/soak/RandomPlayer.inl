#pragma once
// The template part of RandomPlayer: the acts, each as input and the frames it spans.
#include <iterator>

#include "engine/recording/InputRecorder.h"

namespace soak {

template <class RunFrame>
void RandomPlayer::press(engine::Point at, RunFrame& runFrame) {
  input_.pointerMove(at);
  input_.pointerDown(at);
  for (int i = 1 + below(3); i > 0; i--) runFrame();
  input_.pointerUp(at);
}

// A number on the dial, digit by digit, each after the dial has come home, then the call key.
template <class RunFrame>
void RandomPlayer::dial(RunFrame& runFrame) {
  static constexpr const char* kNumbers[] = {"52064", "61592", "73418", "12345"};  // the friends', a wrong one
  numbersDialled_++;
  for (const char* digit = kNumbers[below(int(std::size(kNumbers)))]; *digit; digit++) {
    engine::Point at;
    if (!aimAt(std::string("phone.base.p") + *digit, &at)) return;
    press(at, runFrame);
    for (int i = 0; i < 90; i++) runFrame();
  }
  engine::Point call;
  if (aimAt("nk.b13", &call)) press(call, runFrame);
}

template <class RunFrame>
void RandomPlayer::act(RunFrame&& runFrame) {
  auto frames = [&](int n) {
    for (int i = 0; i < n; i++) runFrame();
  };
  const int kind = below(100);
  if (onTheDial() && kind < 50) {
    dial(runFrame);
  } else if (kind < 60) {
    engine::Point at;
    if (!pickControl(&at)) at = anywhere();
    presses_++;
    press(at, runFrame);
  } else if (kind < 85) {
    blindPresses_++;
    press(anywhere(), runFrame);
  } else if (kind < 95) {
    engine::Point from = anywhere(), to = anywhere();
    input_.pointerDown(from);
    const int steps = 5 + below(20);
    for (int i = 1; i <= steps; i++) {
      double t = double(i) / steps;
      input_.pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      frames(1);
    }
    input_.pointerUp(to);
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
