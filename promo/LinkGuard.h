#pragma once
#include <memory>

#include "promo/GrownUpGate.h"

namespace engine {
class Context;
class Probes;
}  // namespace engine

namespace promo {

// Decides how addresses leave the app, for every opening there is (banners, the rate prompt's
// yes, the social page): links.enabled = false drops them all; links.gate asks the grown-ups'
// gate first; otherwise they open at once. Returns the run's gate, for whatever else must ask a
// grown-up (it works with links off too).
std::shared_ptr<GrownUpGate> guardLinks(engine::Context& context);
// Routes the addresses again by the settings of now, through gate (after a parent changed them).
void routeLinks(engine::Context& context, const std::shared_ptr<GrownUpGate>& gate);

// The script probes @gate.question ("7 + 5", nothing while no gate is shown), @gate.answer and
// @gate.shown.
void registerGateProbes(engine::Probes& probes, engine::Context& context);

}  // namespace promo
