#include "shell/ads/AdCounts.h"

#include "engine/inspect/Probes.h"

namespace shell {

namespace {
// One app runs one phone, so one set of counts serves the whole process.
AdCounts counts;
}  // namespace

AdCounts& adCounts() { return counts; }

void resetAdCounts() { counts = {}; }

void registerAdProbes(engine::Probes& probes) {
  probes.setProbe("ads.fullscreen", [] { return engine::Value(counts.fullscreen); });
  probes.setProbe("ads.video", [] { return engine::Value(counts.video); });
}

}  // namespace shell
