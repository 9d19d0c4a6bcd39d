#pragma once
#include <functional>
#include <string>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/events/EventDispatcher.h"

namespace promo {

// A sum or a product of two small numbers, for a grown-up to work out.
struct GateQuestion {
  int a = 0;
  int b = 0;
  bool product = false;
  int answer() const { return product ? a * b : a + b; }
  // "7 + 5" or "3 × 6".
  std::string text() const;
  bool operator==(const GateQuestion&) const = default;
};

// The grown-ups' gate, laid over the whole stage (as the stage's child "gate") before an
// address opens: a waving grown-up and a chime call an adult, who types the answer on the big
// number keys n0 to n9. The right answer runs the opening; a wrong one or the close button
// leaves the gate with nothing opened. Built on the art's timeline "LinkGate".
class LinkGate : public engine::MovieClip {
 public:
  explicit LinkGate(engine::Context& context);

  // Shows question on the stage and chimes; open runs once, on the right answer.
  void ask(const GateQuestion& question, std::function<void()> open);
  const GateQuestion& question() const { return question_; }
  // The digits typed so far.
  const std::string& typed() const { return typed_; }

 private:
  // Lies on the stage so that it stands upright in the window's view of it.
  void standUpright();
  void pressKey(engine::Event& e);
  void pressClose(engine::Event& e);
  // Takes the gate off the stage and ends its listening; runs the opening when right.
  void finish(bool right);

  engine::Context& ctx_;
  GateQuestion question_;
  std::string typed_;
  std::function<void()> open_;
  engine::ConnectionSet own_;
  std::weak_ptr<engine::DisplayObject> below_;  // the modal object the gate was shown over
};

}  // namespace promo
