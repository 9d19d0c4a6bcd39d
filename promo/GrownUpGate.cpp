/*
 * Makes random sums or products and puts them to the user through a link gate, which is created on
 * first use and then reused.
 */
#include "promo/GrownUpGate.h"

#include "engine/Context.h"

namespace promo {

int GrownUpGate::pick(int low, int high) const {
  // Both ends are included: pick(2, 9) with a random value of 0.5 gives 2 + int(0.5 * 8) = 6.
  return low + static_cast<int>(ctx_.random() * (high - low + 1));
}

GateQuestion GrownUpGate::nextQuestion() {
  GateQuestion q;
  // Draws again until the question differs from the previous one.
  do {
    q.product = ctx_.random() < 0.5;
    q.a = q.product ? pick(2, 5) : pick(2, 9);
    q.b = pick(2, 9);
  } while (q == last_);
  last_ = q;
  return q;
}

void GrownUpGate::ask(std::function<void()> onRight) {
  if (!gate_) gate_ = std::make_shared<LinkGate>(ctx_);
  // A gate already on display keeps its question, and the new callback is dropped.
  if (gate_->parent()) return;
  gate_->ask(nextQuestion(), std::move(onRight));
}

bool GrownUpGate::shown() const { return gate_ && gate_->parent(); }

}  // namespace promo
