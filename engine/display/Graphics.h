#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

typedef struct _cairo cairo_t;

namespace engine {

enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };
enum class CapsStyle { Round, None, Square };
enum class JointStyle { Round, Bevel, Miter };

// A gradient: colours (0xRRGGBB) with alphas and ratios (0..255 along the gradient), laid out
// by a gradient box matrix (see Matrix::createGradientBox).
struct Gradient {
  GradientType type = GradientType::Linear;
  std::vector<uint32_t> colors{};
  std::vector<double> alphas{};
  std::vector<double> ratios{};
  Matrix matrix{};
  SpreadMethod spread = SpreadMethod::Pad;
  double focalPointRatio = 0;
};

// A recorded vector drawing: moves, lines, curves, fills and line styles in the order given. Fills use the even-odd
// rule, so a shape drawn twice inside one fill has a hole. The owner is told of every change.
class Graphics {
 public:
  explicit Graphics(class DisplayObject* owner) : owner_(owner) {}

  void beginFill(uint32_t color, double alpha = 1);
  void beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                         std::vector<double> ratios, const Matrix& matrix = {}, SpreadMethod spread = SpreadMethod::Pad,
                         double focalPointRatio = 0);
  void endFill();
  // A thickness of NaN (the default) means no line; 0 is a hairline.
  void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0, double alpha = 1,
                 CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round, double miterLimit = 3);
  void lineGradientStyle(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                         std::vector<double> ratios, const Matrix& matrix = {});
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  // A quadratic curve through the control point to the anchor.
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
  void drawRect(double x, double y, double width, double height);
  // ellipseWidth and ellipseHeight are the corner ellipse's size (twice the radius).
  void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                     double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double width, double height);
  void clear();

  bool isEmpty() const { return groups_.empty(); }
  // The rectangle, when the drawing is nothing but one opaque, unstroked, axis-aligned filled
  // rectangle (a mask of that shape clips instead of compositing through).
  std::optional<Rectangle> soleRectangle() const;
  // Bounds of the drawing in its own coordinates, with or without the lines' thickness.
  Rectangle bounds(bool withStrokes) const;
  // Draws into cr at its current transform; in opaque mode every fill and line is drawn at
  // full alpha (for hit tests, where an invisible fill still counts).
  void draw(cairo_t* cr, bool opaque) const;

 private:
  enum class Op { Move, Line, Cubic };
  struct Cmd {
    Op op;
    double x1, y1, x2, y2, x3, y3;
  };
  struct Line {
    double thickness = std::numeric_limits<double>::quiet_NaN();
    uint32_t color = 0;
    double alpha = 1;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    double miterLimit = 3;
    bool hasGradient = false;
    Gradient gradient{};
    bool visible() const { return thickness == thickness; }
  };
  struct Stroke {
    Line line;
    std::vector<Cmd> cmds;
  };
  struct Group {
    bool hasFill = false;
    bool gradientFill = false;
    uint32_t color = 0;
    double alpha = 1;
    Gradient gradient{};
    std::vector<Cmd> fillCmds;
    std::vector<Stroke> strokes;
  };

  Group& current();
  void addCmd(const Cmd& c);
  void changed();
  static void appendPath(cairo_t* cr, const std::vector<Cmd>& cmds, bool close);

  DisplayObject* owner_;
  std::vector<Group> groups_;
  Line line_;
  bool filling_ = false;
  double penX_ = 0, penY_ = 0;
  mutable bool boundsValid_ = false;
  mutable Rectangle bounds_[2];
};

}  // namespace engine
