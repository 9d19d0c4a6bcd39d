/*
 * Keeps the latest messages with the time each one ends, and draws them as a card at the foot of
 * the window. Two queues run in step, the text in one and its end time in the other, so every push
 * or pop must touch both. Call showing() before draw(), since only showing() drops lines whose
 * time is up.
 */
#include "app/ParentNotice.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace app {

void ParentNotice::add(const std::vector<std::string>& lines, int64_t nowMicros) {
  for (std::string line : lines) {
    // Matches only at the very start of the line; the 10 is the prefix's length with its blank. A
    // line that was nothing but the prefix is then skipped as empty.
    if (line.rfind("toyphone: ", 0) == 0) line.erase(0, 10);
    if (line.empty()) continue;
    lines_.push_back(line);
    // Each line gets the same time to show, so with a clock that does not run back the front ends
    // first, and expiry needs to look only there.
    until_.push_back(nowMicros + kShowMicros);
  }
  while (lines_.size() > kMostLines) lines_.pop_front(), until_.pop_front();
}

bool ParentNotice::showing(int64_t nowMicros) {
  while (!until_.empty() && until_.front() <= nowMicros) lines_.pop_front(), until_.pop_front();
  return !lines_.empty();
}

void ParentNotice::draw(cairo_t* cr, int width, int height) const {
  if (lines_.empty()) return;
  std::string text;
  for (const std::string& l : lines_) text += (text.empty() ? "" : "\n") + l;
  // Small beside the child's controls: a fortieth of the window's shorter side.
  const double px = std::max(12.0, std::min(width, height) / 40.0), pad = px * 0.6, margin = px;
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Comic Neue Bold");
  pango_font_description_set_absolute_size(font, px * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  // Pango measures in units of 1/PANGO_SCALE pixel. In a 1000 by 600 window px is 15 and pad 9, so
  // text wraps at 1000 - 2 * 24 = 952 pixels.
  pango_layout_set_width(layout, static_cast<int>((width - 2 * (margin + pad)) * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_text(layout, text.c_str(), -1);
  int tw = 0, th = 0;
  pango_layout_get_pixel_size(layout, &tw, &th);
  const double w = tw + 2 * pad, h = th + 2 * pad;
  const double x = std::round((width - w) / 2), y = std::round(height - margin - h), r = pad;
  cairo_save(cr);
  cairo_new_path(cr);
  // Four quarter circles make the rounded card; cairo joins each arc to the one before with a
  // straight line.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0xFF / 255.0, 0xF4 / 255.0, 0xE0 / 255.0, 0.94);
  // Keeps the path, which the outline's stroke below still needs.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0x3B / 255.0, 0x2A / 255.0, 0x4A / 255.0);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, x + pad, y + pad);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

}  // namespace app
