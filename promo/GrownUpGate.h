#pragma once
#include <functional>
#include <memory>

#include "promo/LinkGate.h"

namespace engine {
class Context;
}

namespace promo {

// Asks a grown-up before something a child must not do alone (opening an address; leaving a
// locked-down app; the parent's corner): one gate per run, shown again for each request, its
// questions drawn from the seeded random source and never the same twice running, so nothing is
// learnt by heart.
class GrownUpGate {
 public:
  explicit GrownUpGate(engine::Context& context) : ctx_(context) {}

  // Shows the gate; onRight runs once, on the right answer. A request while the gate is up is
  // dropped (nothing below it takes presses then).
  void ask(std::function<void()> onRight);
  // Whether the gate is on the stage.
  bool shown() const;
  // The next question: a number from 21 to 99 to type, a sum of two numbers up to 99, or a
  // product of 3..9 and 3..9.
  GateQuestion nextQuestion();

 private:
  int pick(int low, int high) const;

  engine::Context& ctx_;
  std::shared_ptr<LinkGate> gate_;
  GateQuestion last_;
};

}  // namespace promo
