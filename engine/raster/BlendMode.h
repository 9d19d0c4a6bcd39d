#pragma once
#include <cairo.h>

#include <optional>
#include <string_view>

namespace engine {

// How an object's pixels combine with what lies beneath it: the display tree's blend modes.
enum class BlendMode {
  Normal,
  Layer,
  Multiply,
  Screen,
  Lighten,
  Darken,
  Difference,
  Add,
  Subtract,
  Invert,
  Alpha,
  Erase,
  Overlay,
  Hardlight
};

// The cairo operator that draws an object with this blend mode (see the .cpp for the approximations).
cairo_operator_t toCairoOperator(BlendMode mode);
// The mode's lower-case name, as art and scripts write it ("normal", "hardlight"...).
std::string_view blendModeName(BlendMode mode);
// The mode with that name, or nullopt for an unknown name.
std::optional<BlendMode> blendModeFromName(std::string_view name);

}  // namespace engine
