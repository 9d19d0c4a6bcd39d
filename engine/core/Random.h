#pragma once
#include <cstdint>

namespace engine {

// The engine's random source: a small, fast generator (splitmix64) whose seed makes a run
// replay exactly.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { setSeed(seed); }
  void setSeed(uint64_t seed) { state_ = seed; }
  // A number in [0, 1), uniform.
  double next() { return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0); }
  uint64_t nextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  uint64_t state_;
};

}  // namespace engine
