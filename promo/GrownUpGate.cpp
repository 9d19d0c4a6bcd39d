/*
 * Draws the questions and hands them to one LinkGate, which is built at the first request and
 * kept, so its count of wrong answers carries over to later ones.
 */
#include "promo/GrownUpGate.h"

#include "engine/Context.h"

namespace promo {

// The + 1 lets high come up: pick(0, 2) gives 0, 1 or 2 while random() stays below 1.
int GrownUpGate::pick(int low, int high) const { return low + static_cast<int>(ctx_.random() * (high - low + 1)); }

GateQuestion GrownUpGate::nextQuestion() {
  using Kind = GateQuestion::Kind;
  GateQuestion q;
  do {
    // A redraw must not keep b from the rejected draw, since == compares it too.
    q = {};
    switch (pick(0, 2)) {
      case 0:
        q.kind = Kind::Number;
        q.a = pick(21, 99);
        break;
      case 1:
        // Two-digit answers only: a one-digit one is a single press away for a child.
        q.kind = Kind::Sum;
        q.a = pick(10, 80);
        q.b = pick(3, 99 - q.a);
        break;
      default:
        q.kind = Kind::Product;
        q.a = pick(3, 9);
        q.b = pick(3, 9);
        break;
    }
  } while (q == last_);
  last_ = q;
  return q;
}

void GrownUpGate::ask(std::function<void()> onRight) {
  if (!gate_) gate_ = std::make_shared<LinkGate>(ctx_, [this] { return nextQuestion(); });
  if (gate_->parent()) return;
  gate_->ask(std::move(onRight));
}

bool GrownUpGate::shown() const { return gate_ && gate_->parent(); }

}  // namespace promo
