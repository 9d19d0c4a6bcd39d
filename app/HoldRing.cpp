#include "app/HoldRing.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {
void setColor(cairo_t* cr, unsigned rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}
constexpr unsigned kCream = 0xFFF4E0, kCherry = 0xE84A5F, kPlum = 0x3B2A4A;
}  // namespace

HoldRing::HoldRing(int width, int height) {
  // A thumb's width on any window: a twentieth of its shorter side, never below 16 pixels.
  radius_ = std::max(16.0, std::min(width, height) / 20.0);
  const double margin = radius_ * 0.6;
  cx_ = width - margin - radius_;
  cy_ = margin + radius_;
}

engine::Rectangle HoldRing::bounds() const {
  const double r = radius_ + 4;
  return {std::floor(cx_ - r), std::floor(cy_ - r), std::ceil(2 * r) + 1, std::ceil(2 * r) + 1};
}

void HoldRing::draw(cairo_t* cr, double share) const {
  share = std::clamp(share, 0.0, 1.0);
  const double band = radius_ * 0.38, mid = radius_ - band / 2;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The plum rim and the cream track.
  cairo_new_path(cr);
  cairo_arc(cr, cx_, cy_, mid, 0, 2 * M_PI);
  setColor(cr, kPlum);
  cairo_set_line_width(cr, band + 6);
  cairo_stroke_preserve(cr);
  setColor(cr, kCream);
  cairo_set_line_width(cr, band);
  cairo_stroke(cr);
  // The part of the hold that has passed, clockwise from the top.
  if (share > 0) {
    const double start = -M_PI / 2;
    cairo_new_path(cr);
    cairo_arc(cr, cx_, cy_, mid, start, start + share * 2 * M_PI);
    setColor(cr, kCherry);
    cairo_set_line_width(cr, band * 0.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace app
