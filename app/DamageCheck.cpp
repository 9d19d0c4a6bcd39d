/*
 * Tests that redrawing only what changed gives the same pixels as a full drawing. The constructor
 * hooks check to the end of each engine frame; check updates kept_ through view_, and every Nth
 * time draws fresh_ in full for compare. The first difference is described in failure_, and from
 * then on check does nothing.
 */
#include "app/DamageCheck.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>

#include "engine/Engine.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"

namespace app {

DamageCheck::DamageCheck(engine::Engine& engine, double scale, int every) : engine_(engine), every_(every) {
  engine::Stage& stage = engine.stage();
  // Rounds up so that a partial pixel at the edge has room: 401 stage units at scale 0.5 give 201
  // pixels.
  int w = static_cast<int>(std::ceil(stage.stageWidth() * scale));
  int h = static_cast<int>(std::ceil(stage.stageHeight() * scale));
  box_ = Letterbox(stage.stageWidth(), stage.stageHeight(), w, h, 0);
  kept_ = engine::makeSurface(w, h);
  fresh_ = engine::makeSurface(w, h);
  engine.setFrameEndHook([this] { check(); });
}

// The hook holds this object's address, so it must be gone before the object is; the engine has to
// outlive the check.
DamageCheck::~DamageCheck() { engine_.setFrameEndHook(nullptr); }

void DamageCheck::check() {
  if (!failure_.empty() || !kept_ || !fresh_) return;
  frames_++;
  const double engineMs = sinceDrawn_.lapMs();
  // kept_ carries over from frame to frame, so an area wrongly skipped can still be caught at a
  // later comparison.
  const auto& drawn = view_.draw(engine_, kept_.get(), box_);
  const double drawMs = sinceDrawn_.lapMs();
  const int w = cairo_image_surface_get_width(kept_.get()), h = cairo_image_surface_get_height(kept_.get());
  double share = 0;
  for (const auto& b : drawn.boxes) share += b.width * b.height / (double(w) * h);
  redrawn_ += share;
  if (log_) {
    log_->write({engine_.frameCount(), engineMs, drawMs, 0, share, engine_.pictures().cachedRasterBytes(),
                 screen_ ? screen_() : std::string()});
    sinceDrawn_.lapMs();
  }
  // The whole frame afresh, in the same tiles the window draws it in.
  if (frames_ % every_ != 0) return;
  compared_++;
  // Without forgetting, whole_ would also draw only the changes and there would be no full drawing
  // to compare with.
  whole_.forget();
  whole_.draw(engine_, fresh_.get(), box_);
  compare();
  // Drops the time spent comparing, so that it is not counted as the next frame's engine time.
  sinceDrawn_.lapMs();
}

void DamageCheck::compare() {
  const int w = cairo_image_surface_get_width(kept_.get()), h = cairo_image_surface_get_height(kept_.get());

  const int stride = cairo_image_surface_get_stride(kept_.get());
  const unsigned char* a = cairo_image_surface_get_data(kept_.get());
  const unsigned char* b = cairo_image_surface_get_data(fresh_.get());
  int left = w, top = h, right = -1, bottom = -1, most = 0;
  int64_t count = 0;
  for (int y = 0; y < h; ++y) {
    // Rows are stride bytes apart, which may exceed the width times 4; the padding is left out of
    // the comparison.
    const auto* ra = reinterpret_cast<const uint32_t*>(a + static_cast<std::ptrdiff_t>(y) * stride);
    const auto* rb = reinterpret_cast<const uint32_t*>(b + static_cast<std::ptrdiff_t>(y) * stride);
    if (std::memcmp(ra, rb, static_cast<size_t>(w) * 4) == 0) continue;
    for (int x = 0; x < w; ++x) {
      if (ra[x] == rb[x]) continue;
      left = std::min(left, x), right = std::max(right, x), count++;
      for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(int((ra[x] >> shift) & 0xFF) - int((rb[x] >> shift) & 0xFF)));
    }
    top = std::min(top, y), bottom = y;
  }
  // right is still -1 when no pixel differed.
  if (right < 0) return;
  std::ostringstream why;
  why << "frame " << engine_.frameCount() << ": drawing only what changed differs from a full drawing in " << count
      << " pixels in " << left << "," << top << " " << (right - left + 1) << "x" << (bottom - top + 1)
      << " (window pixels), by up to " << most << " in a channel";
  failure_ = why.str();
}

}  // namespace app
