#pragma once
#include <memory>

namespace engine {
class DisplayObjectContainer;
}

namespace story::orvane {

// Turning a drawn clip into one bitmap, so that its vectors are not drawn again every frame.
class Main {
 public:
  // Replaces the container's children and drawing by one bitmap of them, in the same place. A
  // container with empty bounds is left as it is.
  static void rasterize_fnc(engine::DisplayObjectContainer& container);
};

}  // namespace story::orvane
