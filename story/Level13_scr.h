#pragma once
#include "story/Level.h"

namespace story {

// The birth: a push, six slow breaths with rests between, the baby, the knife and the candle
// brought to the midwife, the candle's warm light, and the cord cut.
class Level13_scr : public Level {
 public:
  Level13_scr(engine::Context& ctx, StoryState& state);
  // Also takes the candle off the game: hidden once brought, it would stay there, playing, after
  // every visit.
  void end() override;

  int breathCount = 0;
  std::shared_ptr<engine::MovieClip> candle, candleAnim;

 private:
  void push();
  void breath();
  void pause();
  void knifePut();
  void candlePut();
  void candleEnded();
  void cut();
  std::shared_ptr<engine::MovieClip> head() const;
};

}  // namespace story
