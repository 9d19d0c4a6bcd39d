#pragma once
#include "engine/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/events/Connection.h"

namespace parent {

// The friends' goodbye, shortly before the day's play time ends: a card with the three friends
// and a waving hand drops in at the top of the stage with a soft bye-bye, stays a few seconds
// and goes. It takes no press: play goes on under it. Built on the art's "Goodbye".
class Goodbye : public engine::MovieClip {
 public:
  static constexpr int64_t kShownMs = 5000;

  explicit Goodbye(engine::Context& context);
  // Shows the card (again, from the start, if it is up).
  void show();
  bool shown() const { return parent() != nullptr; }

 private:
  engine::Context& ctx_;
  engine::Connection leave_;
  engine::ConnectionSet waves_;
};

}  // namespace parent
