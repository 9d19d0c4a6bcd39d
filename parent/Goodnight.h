#pragma once
#include <functional>
#include <memory>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"

namespace parent {

class HoldButton;

// The goodnight screen at the end of the day's play time: a night sky with a sleeping moon and
// the friends asleep, laid over the whole stage (as the stage's child "goodnight") and taking
// every press, so nothing a child does wakes the phone; it stands upright in every view. The grown-ups' button in its
// corner, held and then answered through the gate (ask), offers more time today or no limit.
class Goodnight : public engine::MovieClip {
 public:
  // What a grown-up chose.
  enum class Choice { MoreTime, NoLimit };
  using Ask = std::function<void(std::function<void()> onRight)>;

  // The smallest size the choices' words step down to.
  static constexpr double kChoiceMinSize = 20;

  Goodnight(engine::Context& context, Ask ask, std::function<void(Choice)> chose);
  ~Goodnight() override;

  // Lays the screen over the stage and plays the lullaby.
  void show();
  // Takes the screen off the stage.
  void hide();
  bool shown() const { return parent() != nullptr; }
  // Whether the grown-ups' choice is on show (after the gate).
  bool choosing() const;
  // The grown-ups' button, for a hold.
  HoldButton& button() { return *button_; }

 private:
  // Lies on the stage so that it stands upright in the window's view of it.
  void standUpright();
  // Writes the choices' words in the run's language.
  void labelChoices();
  void offerChoice();
  void pressChoice(engine::Event& e);

  engine::Context& ctx_;
  Ask ask_;
  std::function<void(Choice)> chose_;
  std::shared_ptr<HoldButton> button_;
  engine::ConnectionSet own_;
};

}  // namespace parent
