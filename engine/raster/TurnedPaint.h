#pragma once
#include "engine/core/Geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class InkHull;

// Paints an ARGB32 image through sourceToDevice (source pixel space to cr's device space) with
// bilinear sampling and `alpha`, over what is there: what cairo's bilinear paint draws, at a
// few times its speed, for a layer turned every frame. It paints only into an ARGB32 image
// target with the OVER operator and a clip of whole rectangles, the current matrix the
// identity; otherwise it draws nothing and returns false, and the caller paints through cairo.
//
// Rows are painted with the fastest code this machine runs (AVX2 where the processor has it,
// else SSE2 on x86-64) or, asked for, with SSE2 or the portable code every machine runs: all
// give the same bytes. A pixel's
// sample follows from its own position alone, so a tile painted by itself gets the same pixels
// as when it is painted as part of a larger clip.
//
// Given the hull of the source's ink in its own pixels (origin 0, 0, scale 1), it leaves alone,
// unread, the pixels whose samples lie beyond it: clear corners of a round layer cost nothing.
enum class TurnedRows { Fastest, Sse2, Portable };
bool paintTurned(cairo_t* cr, cairo_surface_t* source, const Matrix& sourceToDevice, double alpha,
                 TurnedRows rows = TurnedRows::Fastest, const InkHull* ink = nullptr);

}  // namespace engine
