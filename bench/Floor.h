#pragma once

#include "bench/Canvas.h"

namespace bench {

// The least a frame can cost: one cairo fill of the whole surface with a solid colour (the
// SOURCE operator, no blending).
void fillWhole(Canvas& canvas);

// Milliseconds of one fillWhole at width x height in this process: the median of nine batches,
// measured once per size.
double floorMillis(int width, int height);

}  // namespace bench
