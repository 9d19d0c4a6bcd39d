/*
 * Pulses a glow by rewriting an object's filter list on each ENTER_FRAME. pulseGlow_fnc copies the
 * object's filters and appends the glow; pulse() then resizes that last entry and hands the list
 * back. removePulseGlow_fnc recognises the entry by its equality with GlowStart.
 */
#include "story/orvane/Effects.h"

#include "engine/events/Event.h"

namespace story::orvane {

namespace {
// The blur steps by 0.4, so compare its ends with a little room for rounding.
constexpr double kSlack = 1e-9;
}  // namespace

Effects::Effects() {
  GlowStart.color = 0xFFFFFF;
  GlowStart.alpha = 8;
  GlowStart.blurX = GlowStart.blurY = 2;
  GlowStart.strength = 5;
  GlowStart.quality = 5;
}

void Effects::pulseGlow_fnc(const std::shared_ptr<engine::DisplayObject>& obj, uint32_t color) {
  if (!obj) return;
  GlowStart.color = color;
  object = obj;
  filtersArray = obj->filters();
  filtersArray.push_back(GlowStart);
  pulse_ = obj->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { pulse(); });
}

void Effects::pulse() {
  auto obj = object.lock();
  if (!obj) return;
  const double step = glowTrigger ? -0.4 : 0.4;
  GlowStart.blurX += step;
  GlowStart.blurY += step;
  // The blur climbs from 2 to 8 in 15 steps of 0.4. Without the slack, a sum rounded to just under
  // 8 would take one more step, to 8.4, before turning.
  if (GlowStart.blurX >= 8 - kSlack) glowTrigger = true;
  if (GlowStart.blurX <= 2 + kSlack) glowTrigger = false;
  // Keeps the last entry equal to GlowStart, which the removal relies on to find it.
  if (!filtersArray.empty()) filtersArray.back() = GlowStart;
  obj->setFilters(filtersArray);
}

void Effects::removePulseGlow_fnc(const std::shared_ptr<engine::DisplayObject>& obj) {
  if (!obj) return;
  if (object.lock() == obj) pulse_.disconnect();
  if (!filtersArray.empty() && std::holds_alternative<engine::GlowFilter>(filtersArray.back()) &&
      std::get<engine::GlowFilter>(filtersArray.back()) == GlowStart)
    filtersArray.pop_back();
  obj->setFilters(filtersArray);
}

}  // namespace story::orvane
