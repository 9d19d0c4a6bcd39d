#pragma once
#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;

// Pixel hit tests: an object is drawn in hit-test mode (every fill and line at full alpha) onto
// one pixel at the tested point, which counts as a hit once anything covers it.

// Whether obj or a visible descendant draws on the stage point (objToStage: obj's full
// transform). Alpha does not matter; masks do.
bool hitTestPixel(const DisplayObject& obj, const Matrix& objToStage, Point stagePoint);
// The same for obj's own content only, children excluded.
bool hitTestContent(const DisplayObject& obj, const Matrix& objToStage, Point stagePoint);

}  // namespace engine
