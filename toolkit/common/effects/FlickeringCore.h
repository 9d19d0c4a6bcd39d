#pragma once
#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"
#include "engine/time/Timer.h"
#include "toolkit/common/effects/GlitterCore.h"

namespace toolkit {

// A short burst of sparkles over the visible shape of a source object; Flickering<Particle>
// says which particle it makes. Added to a container on the stage
// (normally a layer above the source), it tries one particle every 20 ms until its budget is
// spent, lets the last ones fade, and then removes itself. It takes no pointer events.
//
// Its running timer keeps it alive, so an effect taken off its container ticks on unseen and
// stops quietly when its last particle is gone.
class FlickeringCore : public engine::Sprite {
 public:
  ~FlickeringCore() override;

  const std::shared_ptr<engine::DisplayObject>& source() const { return _source; }
  // The source's stage bounds (without strokes) taken when the effect reached the stage.
  const engine::Rectangle& rect() const { return _rect; }
  // Ends the burst at once and takes the effect off its container (its owner is going).
  void cancel();
  // Whether the burst is still running.
  bool running() const {
    auto t = _timer.lock();
    return t && t->running();
  }

 protected:
  // particles: the budget; at most particles - 1 are tried, one per tick.
  FlickeringCore(std::shared_ptr<engine::DisplayObject> source, uint32_t particles);
  // A new particle of this version.
  virtual std::shared_ptr<GlitterCore> makeGlitter() const = 0;

 private:
  void onAddedToStage();
  void onTimer();
  void tryParticle();
  void updateParticles();
  void stop();

  std::shared_ptr<engine::DisplayObject> _source;
  uint32_t _particles;
  engine::Rectangle _rect;
  // The timer is held by its pending tick alone and holds this effect while the burst runs, so
  // nothing is left behind when the burst ends or its engine goes.
  std::weak_ptr<engine::Timer> _timer;
  engine::Connection added_, tick_;
};

}  // namespace toolkit
