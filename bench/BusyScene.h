#pragma once
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class DisplayObject;
class Engine;
}  // namespace engine

namespace bench {

class BenchArt;

// A busy game screen on a 480 x 800 stage: a full-stage backdrop and 44 pictures in four
// layer sprites (the art's eleven prop files, each placed four times, some scaled or
// turned), five text fields, one picture with a glow and one with a drop shadow, and five
// pictures that move every frame (the shadowed one among them, as a dragged toy would).
class BusyScene {
 public:
  // Builds the scene on engine's stage from the pictures in art.
  BusyScene(engine::Engine& engine, const BenchArt& art);

  // Moves the movers to where they stand in the given frame (fractional positions, as tweens give).
  void moveTo(int frame);

  int pictureCount() const { return pictureCount_; }
  int textFieldCount() const { return textFieldCount_; }

 private:
  struct Mover {
    std::shared_ptr<engine::DisplayObject> object;
    engine::Point home;
    double phase;
  };
  std::vector<Mover> movers_;
  int pictureCount_ = 0;
  int textFieldCount_ = 0;
};

}  // namespace bench
