#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// An axis-aligned rectangle; width and height may be 0 (empty).
struct Rectangle {
  double x = 0, y = 0, width = 0, height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  // Whether o lies wholly inside (its edges on this one's count).
  bool encloses(const Rectangle& o) const {
    return x <= o.x && y <= o.y && right() >= o.right() && bottom() >= o.bottom();
  }
  bool intersects(const Rectangle& o) const {
    return !isEmpty() && !o.isEmpty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  Rectangle intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y), r = std::min(right(), o.right()),
           b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  // The smallest rectangle holding both; an empty rectangle adds nothing.
  Rectangle united(const Rectangle& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y), r = std::max(right(), o.right()),
           b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
  Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
  bool operator==(const Rectangle&) const = default;
};

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. a and d scale, b and c turn
// and skew, tx and ty move; a point is a row vector multiplied on the left.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotationRadians(double r) {
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // The box a gradient fill is mapped into: width, height, rotation (radians) and offset.
  static Matrix createGradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0) {
    Matrix m = scaling(width / 1638.4, height / 1638.4);
    m = m.concat(rotationRadians(rotation));
    m.tx = tx + width / 2;
    m.ty = ty + height / 2;
    return m;
  }

  // This transform followed by o.
  Matrix concat(const Matrix& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
  }
  Matrix inverted() const {
    double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // The bounds of a rectangle after this transform.
  Rectangle transformRect(const Rectangle& r) const {
    if (r.isEmpty()) {
      Point p = transformPoint({r.x, r.y});
      return {p.x, p.y, 0, 0};
    }
    Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}), transformPoint({r.x, r.bottom()}),
                  transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  bool operator==(const Matrix&) const = default;
};

}  // namespace engine
