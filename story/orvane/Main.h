#pragma once
#include <memory>

namespace engine {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace engine

namespace story::orvane {

// Turning a drawn clip into one bitmap, so that its vectors are not drawn again every frame.
class Main {
 public:
  // Replaces the container's children and drawing by one bitmap of them, in the same place. A
  // container with empty bounds is left as it is.
  static void rasterize_fnc(engine::DisplayObjectContainer& container);
  // Keeps every picture in obj's tree as a layer in the screen's axes: the host turns the game
  // by a quarter, and a picture drawn through that turn takes the renderer's slow road where a
  // kept layer is a plain copy.
  static void keepPicturesAsLayers(engine::DisplayObject& obj);
};

}  // namespace story::orvane
