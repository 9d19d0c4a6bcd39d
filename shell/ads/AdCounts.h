#pragma once

namespace engine {
class Probes;
}

namespace shell {

// How many adverts this run has shown (drawn or, with ads.display none, only counted).
struct AdCounts {
  int fullscreen = 0;
  int video = 0;
};

// The run's counts; the ad clients add to them as they show adverts.
AdCounts& adCounts();
// Sets both counts back to 0 (a new run, a new test).
void resetAdCounts();
// Registers the script probes @ads.fullscreen and @ads.video, reading the counts above.
void registerAdProbes(engine::Probes& probes);

}  // namespace shell
