#pragma once

namespace engine {
class Context;
}

namespace story::orvane {

// The scenes' small maths: a tolerant comparison and a fair random integer.
class IMath {
 public:
  // Whether a and b differ by at most tolerance.
  static bool equal(double a, double b, double tolerance = 0.00001);
  // An integer from 0 to n, each equally likely, from r in [0, 1).
  static int rnd(int n, double r);
  // The same from the engine's random source.
  static int rnd(engine::Context& ctx, int n);
};

}  // namespace story::orvane
