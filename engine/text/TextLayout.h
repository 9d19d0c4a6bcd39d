#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// How a text field's characters look; sizes and spacings in stage units.
struct TextStyle {
  std::string font = "Comic Neue";
  double size = 22;
  uint32_t color = 0x3B2A4A;  // 0xRRGGBB
  bool bold = true, italic = false;
  enum Align { Left, Center, Right } align = Left;
  double leading = 0, letterSpacing = 0;  // extra space between lines, between characters
  bool operator==(const TextStyle&) const = default;
};

// The box a text field draws into, in stage units from the field's origin.
struct TextBox {
  double width = 100, height = 100;
  bool wordWrap = false;
  bool multiline = false;  // only matters for editing; line breaks in the text always show
};

// The room between a text field's edge and its text, on every side.
inline constexpr double kTextGutter = 2;

// The size of the laid-out text in stage units (no gutter), wrapped at wrapWidth when it is
// above 0; an empty text is one line high and 0 wide.
Point measureText(const std::string& utf8, const TextStyle& style, double wrapWidth = 0);
// Draws the text into the box at the context's current transform: inset by the gutter,
// wrapped to the box's inner width if wordWrap, aligned within the inner width, clipped to the box.
void drawText(cairo_t* cr, const std::string& utf8, const TextStyle& style, const TextBox& box);

}  // namespace engine
