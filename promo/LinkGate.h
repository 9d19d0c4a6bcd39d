#pragma once
#include <functional>
#include <string>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/events/EventDispatcher.h"
#include "promo/GateQuestion.h"
#include "promo/GateTries.h"

namespace promo {

// The grown-ups' gate, laid over the whole stage (as the stage's child "gate") before something
// a child must not do alone: a waving grown-up and a chime call an adult, who reads the question
// in words and types the answer on the big number keys n0 to n9. The right answer runs the
// opening. A wrong one shows a new question after a short, quiet pause (nothing that rewards a
// child for trying again); three wrong in a row rest the gate for half a minute. The close
// button leaves with nothing opened. Built on the art's timeline "LinkGate".
class LinkGate : public engine::MovieClip {
 public:
  // The pause after a wrong answer before the next question.
  static constexpr int64_t kPauseMs = 1500;
  // Shown instead of a question while the gate rests.
  // The smallest size the question's words step down to.
  static constexpr double kQuestionMinSize = 19;
  static constexpr const char* kRestText = "Please wait a little,\nthen try again";

  // next draws each new question.
  LinkGate(engine::Context& context, std::function<GateQuestion()> next);

  // Shows the gate on the stage with a new question (or resting, if it is) and chimes; open
  // runs once, on the right answer.
  void ask(std::function<void()> open);
  const GateQuestion& question() const { return question_; }
  // The digits typed so far.
  const std::string& typed() const { return typed_; }
  // Whether the keys wait: the pause after a wrong answer, or the rest after three.
  bool waiting() const { return pending_.connected(); }
  bool resting() const;

 private:
  // Lies on the stage so that it stands upright in the window's view of it.
  void standUpright();
  void showQuestion();
  void rest();
  void pressKey(engine::Event& e);
  void pressClose(engine::Event& e);
  void answered(bool right);
  // Takes the gate off the stage and ends its listening; runs the opening when right.
  void finish(bool right);
  void setTexts(const std::string& question, const std::string& answer);
  int64_t nowMs() const;

  engine::Context& ctx_;
  std::function<GateQuestion()> next_;
  GateQuestion question_;
  GateTries tries_;  // kept from one showing to the next: closing does not end a rest
  std::string typed_;
  std::function<void()> open_;
  engine::ConnectionSet own_;
  engine::Connection pending_;                  // the end of a pause or a rest
  std::weak_ptr<engine::DisplayObject> below_;  // the modal object the gate was shown over
};

}  // namespace promo
