#include "toolkit/common/effects/FlickeringCore.h"

#include <cmath>

#include "engine/Context.h"
#include "engine/display/Stage.h"
#include "engine/events/MouseEvent.h"

namespace toolkit {

namespace {
constexpr double kTurn = 12;      // degrees per tick
constexpr double kGrowth = 0.04;  // scale per tick
constexpr double kTickMs = 20;
}  // namespace

FlickeringCore::FlickeringCore(std::shared_ptr<engine::DisplayObject> source, uint32_t particles)
    : _source(std::move(source)), _particles(particles) {
  setMouseEnabled(false);
  setMouseChildren(false);
  added_ = addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event& e) {
    if (e.target() == this) onAddedToStage();
  });
}

FlickeringCore::~FlickeringCore() {
  if (auto t = _timer.lock()) t->stop();
}

void FlickeringCore::onAddedToStage() {
  added_.disconnect();
  engine::Context* ctx = context();
  if (!ctx) return;
  if (_source) _rect = _source->getRect(stage());
  auto timer = ctx->timer(kTickMs);
  _timer = timer;
  // The timer's listener holds the effect while the burst runs; stop() lets it go.
  tick_ = timer->addEventListener(
      engine::TimerEvent::TIMER,
      [self = std::static_pointer_cast<FlickeringCore>(shared_from_this())](engine::Event&) { self->onTimer(); });
  timer->start();
}

void FlickeringCore::stop() {
  if (auto t = _timer.lock()) t->stop();
  tick_.disconnect();
}

void FlickeringCore::cancel() {
  auto keep = shared_from_this();
  stop();
  added_.disconnect();
  removeChildren();
  if (auto* p = parent()) p->removeChild(this);
}

void FlickeringCore::onTimer() {
  auto keep = shared_from_this();
  try {
    auto timer = _timer.lock();
    if (!timer) return;
    const auto n = static_cast<uint32_t>(timer->currentCount());
    if (n < _particles) tryParticle();
    if (numChildren() > 0) updateParticles();
    if (numChildren() == 0 && n > _particles) {
      stop();
      // Taken off its container before the end: nothing left to leave, nothing to say.
      if (auto* p = parent()) p->removeChild(this);
    }
  } catch (...) {
    stop();
  }
}

void FlickeringCore::tryParticle() {
  engine::Context* ctx = context();
  if (!ctx) return;
  const double x = std::ceil(ctx->random() * _rect.width + _rect.x);
  const double y = std::ceil(ctx->random() * _rect.height + _rect.y);
  // Stage points are unsigned: a point left of or above the stage's origin makes no particle.
  if (x < 0 || y < 0 || x > 4294967295.0 || y > 4294967295.0) return;
  if (!_source || !_source->hitTestPoint(x, y, true)) return;
  auto glitter = makeGlitter();
  // Over that point of the source, whatever the transform of the container holding us.
  engine::Point at = globalToLocal({x, y});
  glitter->setX(at.x);
  glitter->setY(at.y);
  glitter->setScaleX(0);
  glitter->setScaleY(0);
  addChild(glitter);
}

void FlickeringCore::updateParticles() {
  auto particles = children();  // a copy: spent particles leave during the walk
  for (const auto& child : particles) {
    auto* g = dynamic_cast<GlitterCore*>(child.get());
    if (!g) continue;
    g->setRotation(g->rotation() + kTurn);
    g->setLifeUnits(g->lifeUnits() - GlitterCore::kLifeStep);
    double scale = g->scaleX();
    if (g->lifeUnits() > GlitterCore::kLifeHalf) {
      scale += kGrowth;
    } else if (g->lifeUnits() <= 0) {
      removeChild(g);
      continue;
    } else {
      scale -= kGrowth;
    }
    g->setScaleX(scale);
    g->setScaleY(scale);
    // The renderer cannot draw through a flat transform; a particle that small shows nothing.
    g->setVisible(std::abs(scale) > 1e-9);
  }
}

}  // namespace toolkit
