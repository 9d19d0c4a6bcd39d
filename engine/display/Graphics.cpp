/*
 * Records vector drawing commands and replays them through cairo. Shapes are broken down into
 * moves, lines and cubics that pass through addCmd, which copies each one to the current group's
 * fill path, to its latest stroke, or to both, and moves the pen. A new fill opens a new group, so
 * draw can paint groups in recorded order, each fill beneath its own strokes. The line style and
 * pen outlive a group and carry strokes on into the next. Recorded commands drop the cached bounds
 * and invalidate the owner; bounds measures the paths again when next asked.
 */
#include "engine/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"

namespace engine {

namespace {
constexpr double kKappa = 0.5522847498307936;  // cubic control distance of a quarter circle

// Colour is read as 0xRRGGBB: the top byte is ignored and alpha comes separately. 0xFF8000 gives
// red 1.0, green about 0.502 and blue 0.
void setSource(cairo_t* cr, uint32_t color, double alpha) {
  cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                        alpha);
}

// Gradients live in a box of -819.2..819.2 units mapped by their matrix.
cairo_pattern_t* makePattern(const Gradient& g, bool opaque) {
  cairo_pattern_t* p;
  if (g.type == GradientType::Linear) {
    p = cairo_pattern_create_linear(-819.2, 0, 819.2, 0);
  } else {
    // The clamp keeps the focal point within the outer circle. A ratio of 0.5 puts it at x =
    // 409.6, and the gradient spreads from there to the circle of radius 819.2 around the origin.
    double f = std::clamp(g.focalPointRatio, -1.0, 1.0) * 819.2;
    p = cairo_pattern_create_radial(f, 0, 0, 0, 0, 819.2);
  }
  // The three lists are read in parallel, so entries beyond the shortest one are ignored.
  size_t n = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = g.colors[i];
    // Ratios run from 0 to 255 and cairo offsets from 0 to 1, so 51 becomes 0.2. With opaque set,
    // each stop gets alpha 1 and its own alpha is ignored.
    cairo_pattern_add_color_stop_rgba(p, std::clamp(g.ratios[i], 0.0, 255.0) / 255.0, ((c >> 16) & 0xFF) / 255.0,
                                      ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                      opaque ? 1.0 : std::clamp(g.alphas[i], 0.0, 1.0));
  }
  cairo_pattern_set_extend(p, g.spread == SpreadMethod::Pad       ? CAIRO_EXTEND_PAD
                              : g.spread == SpreadMethod::Reflect ? CAIRO_EXTEND_REFLECT
                                                                  : CAIRO_EXTEND_REPEAT);
  // Cairo's pattern matrix goes from user space to pattern space, the reverse of the gradient's
  // matrix, so the inverse is handed over.
  Matrix inv = g.matrix.inverted();
  cairo_matrix_t m{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
  cairo_pattern_set_matrix(p, &m);
  return p;
}
// Fills or strokes the current path with a gradient or a plain colour.
void paint(cairo_t* cr, const Gradient* gradient, uint32_t color, double alpha, bool opaque, void (*op)(cairo_t*)) {
  if (gradient) {
    cairo_pattern_t* p = makePattern(*gradient, opaque);
    cairo_set_source(cr, p);
    op(cr);
    // The caller of makePattern owns the pattern. The context holds its own reference from
    // cairo_set_source, so dropping ours here leaks nothing and leaves the source valid.
    cairo_pattern_destroy(p);
  } else {
    setSource(cr, color, opaque ? 1.0 : alpha);
    op(cr);
  }
}
}  // namespace

// Makes a group without a fill when there is none, so that lines can be recorded before the first
// beginFill. The reference lasts only until groups_ next grows or is cleared.
Graphics::Group& Graphics::current() {
  if (groups_.empty()) groups_.emplace_back();
  return groups_.back();
}

// Must follow whatever alters the drawn result: without it bounds would return its cached boxes
// and the owner's content version would not move. The owner may be null.
void Graphics::changed() {
  boundsValid_ = false;
  if (owner_) owner_->invalidate();
}

void Graphics::beginFill(uint32_t color, double alpha) {
  // Closes a fill still open, which leaves an empty group behind; draw skips it. The line style
  // and the pen are untouched, so strokes carry on into the new group.
  endFill();
  Group g;
  g.hasFill = true;
  g.color = color;
  g.alpha = alpha;
  groups_.push_back(std::move(g));
  filling_ = true;
  changed();
}

void Graphics::beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& matrix, SpreadMethod spread,
                                 double focalPointRatio) {
  endFill();
  Group g;
  g.hasFill = true;
  g.gradientFill = true;
  // Opacity comes from the stops' alphas here; the group's own alpha is not used when draw paints
  // a gradient.
  g.gradient = {type, std::move(colors), std::move(alphas), std::move(ratios), matrix, spread, focalPointRatio};
  groups_.push_back(std::move(g));
  filling_ = true;
  changed();
}

void Graphics::endFill() {
  // Without an open fill there is nothing to separate, so repeated calls add no empty groups.
  // Nothing visible changes here, hence no call to changed().
  if (!filling_) return;
  filling_ = false;
  // Later drawing without a fill goes into a group of its own.
  groups_.emplace_back();
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
  line_ = Line{.thickness = thickness,
               .color = color,
               .alpha = alpha,
               .caps = caps,
               .joints = joints,
               .miterLimit = miterLimit,
               .hasGradient = false,
               .gradient = {}};
  // The pen keeps its place: the next stroke segment starts where the last one ended.
  Group& g = current();
  // The stroke holds a copy of the style, so later style changes leave recorded strokes alone.
  // With only this Move in it, draw and bounds pass it over, so changed() can wait for the next
  // command.
  g.strokes.push_back({line_, {{Op::Move, penX_, penY_, 0, 0, 0, 0}}});
}

void Graphics::lineGradientStyle(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& matrix) {
  // Only the paint is replaced: thickness, caps, joints and miter limit stay as the last lineStyle
  // set them. A later lineStyle turns the gradient off again.
  line_.hasGradient = true;
  line_.gradient = {.type = type,
                    .colors = std::move(colors),
                    .alphas = std::move(alphas),
                    .ratios = std::move(ratios),
                    .matrix = matrix,
                    .spread = SpreadMethod::Pad,
                    .focalPointRatio = 0};
  Group& g = current();
  g.strokes.push_back({line_, {{Op::Move, penX_, penY_, 0, 0, 0, 0}}});
}

void Graphics::addCmd(const Cmd& c) {
  Group& g = current();
  if (g.hasFill) g.fillCmds.push_back(c);
  if (line_.visible()) {
    // A group opened by beginFill or endFill has no stroke yet, so one is started at the pen.
    // After lineTo(10, 0) and beginFill, lineTo(10, 10) strokes from (10, 0). This must come
    // before the pen moves below.
    if (g.strokes.empty()) g.strokes.push_back({line_, {{Op::Move, penX_, penY_, 0, 0, 0, 0}}});
    g.strokes.back().cmds.push_back(c);
  }
  // A cubic ends at its third point; a move or a line has its only point in x1, y1.
  if (c.op == Op::Cubic) {
    penX_ = c.x3, penY_ = c.y3;
  } else {
    penX_ = c.x1, penY_ = c.y1;
  }
  changed();
}

void Graphics::moveTo(double x, double y) { addCmd({Op::Move, x, y, 0, 0, 0, 0}); }
void Graphics::lineTo(double x, double y) { addCmd({Op::Line, x, y, 0, 0, 0, 0}); }

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
  // A quadratic curve is exactly a cubic with controls two thirds of the way to the control point.
  double x0 = penX_, y0 = penY_;
  // From a pen at (0, 0), control (30, 60) and end (60, 0) give the cubic controls (20, 40) and
  // (40, 40).
  addCmd({Op::Cubic, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0), ax + 2.0 / 3.0 * (cx - ax),
          ay + 2.0 / 3.0 * (cy - ay), ax, ay});
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
  addCmd({Op::Cubic, c1x, c1y, c2x, c2y, ax, ay});
}

void Graphics::drawRect(double x, double y, double w, double h) {
  moveTo(x, y);
  lineTo(x + w, y);
  lineTo(x + w, y + h);
  lineTo(x, y + h);
  // The return to the start is an explicit line because strokes are not closed when drawn; without
  // it the left side would have no outline. soleRectangle also counts on these five commands.
  lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  // Only NaN differs from itself, so a NaN eh means the corner height follows ew.
  if (eh != eh) eh = ew;
  // ew and eh are full corner diameters, and each radius is held to half its side so that opposite
  // corners cannot overlap: ew = 40 gives 20 when w is 100, but 15 when w is 30.
  double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2), ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
  if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
  double kx = rx * kKappa, ky = ry * kKappa;
  moveTo(x + rx, y);
  lineTo(x + w - rx, y);
  cubicCurveTo(x + w - rx + kx, y, x + w, y + ry - ky, x + w, y + ry);
  lineTo(x + w, y + h - ry);
  cubicCurveTo(x + w, y + h - ry + ky, x + w - rx + kx, y + h, x + w - rx, y + h);
  lineTo(x + rx, y + h);
  cubicCurveTo(x + rx - kx, y + h, x, y + h - ry + ky, x, y + h - ry);
  lineTo(x, y + ry);
  cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
  // Four cubics, one per quarter, starting at the right-hand point and running by way of cy + ry,
  // the left and cy - ry back to it. A width of 200 gives rx = 100 and controls about 55.2 from
  // the axis points.
  double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry, kx = rx * kKappa, ky = ry * kKappa;
  moveTo(cx + rx, cy);
  cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

// Gives the rectangle only when the whole drawing is one solid, fully opaque, axis-aligned box. A
// visible line style set with lineStyle rules it out even before anything is drawn with it.
std::optional<Rectangle> Graphics::soleRectangle() const {
  const Group* fill = nullptr;
  for (const auto& g : groups_) {
    for (const auto& st : g.strokes)
      if (!st.cmds.empty() && st.line.visible()) return std::nullopt;
    if (g.fillCmds.empty()) continue;
    if (fill || !g.hasFill || g.gradientFill || g.alpha < 1) return std::nullopt;
    fill = &g;
  }
  if (!fill || fill->fillCmds.size() != 5 || fill->fillCmds[0].op != Op::Move) return std::nullopt;
  const auto& c = fill->fillCmds;
  for (size_t i = 1; i < 5; ++i) {
    if (c[i].op != Op::Line) return std::nullopt;
    // Each side runs along an axis, turning at every corner, and the last closes the loop.
    const bool alongX = c[i].y1 == c[i - 1].y1, alongY = c[i].x1 == c[i - 1].x1;
    // Equal flags mean either a slanted side (neither holds) or one of zero length (both hold), so
    // a box with no width or height is refused.
    if (alongX == alongY) return std::nullopt;
    if (i > 1 && alongX == (c[i - 1].y1 == c[i - 2].y1)) return std::nullopt;
  }
  if (c[4].x1 != c[0].x1 || c[4].y1 != c[0].y1) return std::nullopt;
  // Corners 0 and 2 are opposite, and min and max sort them whichever way the box was drawn.
  // drawRect(10, 20, 30, 40) has (10, 20) and (40, 60) there, giving back 10, 20, 30, 40.
  const double l = std::min(c[0].x1, c[2].x1), t = std::min(c[0].y1, c[2].y1);
  return Rectangle{l, t, std::max(c[0].x1, c[2].x1) - l, std::max(c[0].y1, c[2].y1) - t};
}

void Graphics::clear() {
  groups_.clear();
  line_ = Line{};
  filling_ = false;
  penX_ = penY_ = 0;
  changed();
}

void Graphics::appendPath(cairo_t* cr, const std::vector<Cmd>& cmds, bool close) {
  bool open = false;
  double sx = 0, sy = 0;
  for (const Cmd& c : cmds) {
    switch (c.op) {
      case Op::Move:
        if (open && close) cairo_close_path(cr);
        cairo_move_to(cr, c.x1, c.y1);
        sx = c.x1, sy = c.y1;
        open = true;
        break;
      case Op::Line:
        // A path that does not begin with a Move starts at the origin.
        if (!open) cairo_move_to(cr, 0, 0), open = true;
        cairo_line_to(cr, c.x1, c.y1);
        break;
      case Op::Cubic:
        if (!open) cairo_move_to(cr, 0, 0), open = true;
        cairo_curve_to(cr, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        break;
    }
  }
  (void)sx, (void)sy;
  if (open && close) cairo_close_path(cr);
}

namespace {
void applyLine(cairo_t* cr, double thickness, CapsStyle caps, JointStyle joints, double miter) {
  if (thickness <= 0) {
    // A hairline is one device pixel whatever the scale.
    double ux = 1, uy = 1;
    // Reads the context's current transform, so that must be final by now. At a scale of 4, (1, 1)
    // comes back as (0.25, 0.25), and a width of 0.25 units covers one pixel.
    cairo_device_to_user_distance(cr, &ux, &uy);
    cairo_set_line_width(cr, std::max(std::abs(ux), std::abs(uy)));
  } else {
    cairo_set_line_width(cr, thickness);
  }
  cairo_set_line_cap(cr, caps == CapsStyle::Round  ? CAIRO_LINE_CAP_ROUND
                         : caps == CapsStyle::None ? CAIRO_LINE_CAP_BUTT
                                                   : CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                          : joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                        : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, miter);
}
}  // namespace

void Graphics::draw(cairo_t* cr, bool opaque) const {
  if (groups_.empty()) return;  // most sprites only hold children
  cairo_save(cr);
  // Under even-odd, overlapping shapes in one fill cut holes: a rectangle drawn inside another
  // leaves a gap. Shapes from separate fills just cover each other.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (const Group& g : groups_) {
    if (g.hasFill && !g.fillCmds.empty()) {
      cairo_new_path(cr);
      appendPath(cr, g.fillCmds, true);
      paint(cr, g.gradientFill ? &g.gradient : nullptr, g.color, g.alpha, opaque, cairo_fill);
    }
    for (const Stroke& s : g.strokes) {
      // A stroke with a single command holds only its starting Move, so there is no segment to
      // draw.
      if (!s.line.visible() || s.cmds.size() < 2) continue;
      cairo_new_path(cr);
      appendPath(cr, s.cmds, false);
      applyLine(cr, s.line.thickness, s.line.caps, s.line.joints, s.line.miterLimit);
      paint(cr, s.line.hasGradient ? &s.line.gradient : nullptr, s.line.color, s.line.alpha, opaque, cairo_stroke);
    }
  }
  // The path is not part of the state cairo_save keeps, so it is cleared by hand to leave none of
  // it to the caller.
  cairo_new_path(cr);
  cairo_restore(cr);
}

namespace {
// Grows acc to hold r; unlike Rectangle::united, a line's zero-height box still counts.
void grow(Rectangle& acc, bool& have, const Rectangle& r) {
  if (!have) {
    acc = r;
    have = true;
    return;
  }
  double l = std::min(acc.x, r.x), t = std::min(acc.y, r.y);
  double rr = std::max(acc.right(), r.right()), b = std::max(acc.bottom(), r.bottom());
  acc = {l, t, rr - l, b - t};
}
}  // namespace

Rectangle Graphics::bounds(bool withStrokes) const {
  if (!boundsValid_) {
    // The surface is never painted on; cairo just needs one to give a context for building paths.
    // Its transform is the identity, so extents come out in the drawing's own coordinates.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    auto extents = [cr](const std::vector<Cmd>& cmds, bool close) {
      cairo_new_path(cr);
      appendPath(cr, cmds, close);
      double x1, y1, x2, y2;
      cairo_path_extents(cr, &x1, &y1, &x2, &y2);
      return Rectangle{x1, y1, x2 - x1, y2 - y1};
    };
    Rectangle shape, lined;
    bool haveShape = false, haveLined = false;
    for (const Group& g : groups_) {
      if (g.hasFill && !g.fillCmds.empty()) grow(shape, haveShape, extents(g.fillCmds, true));
      for (const Stroke& st : g.strokes) {
        if (!st.line.visible() || st.cmds.size() < 2) continue;
        Rectangle path = extents(st.cmds, false);
        // A stroke's centre line counts towards the bounds without strokes too, so a drawing made
        // only of lines still has a box there.
        grow(shape, haveShape, path);
        // Half the pen lies on each side of the path: a thickness of 4 grows the box by 2 all
        // round, a hairline by nothing.
        double half = std::max(st.line.thickness, 0.0) / 2;
        grow(lined, haveLined, path.inflated(half, half));
      }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    bounds_[0] = shape;
    bounds_[1] = shape;
    if (haveLined) {
      bool have = haveShape;
      grow(bounds_[1], have, lined);
    }
    boundsValid_ = true;
  }
  return bounds_[withStrokes ? 1 : 0];
}

}  // namespace engine
