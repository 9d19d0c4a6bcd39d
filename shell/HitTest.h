#pragma once
#include <stdexcept>

#include "engine/core/Geometry.h"

namespace engine {
class DisplayObject;
}

namespace shell {

// The error a pixel test raises for an accuracy of 0 or less: error number 5001, which game code
// may test for.
class ArgumentError : public std::invalid_argument {
 public:
  ArgumentError(const std::string& message, int code) : std::invalid_argument(message), code_(code) {}
  // The error's number (5001); errorID reads the same.
  int code() const { return code_; }
  int errorID() const { return code_; }

 private:
  int code_;
};

// Pixel-exact overlap of two display objects on the stage: both are drawn into one small
// bitmap over the overlap of their boxes, the first in red, the second in white with the
// difference blend, so the pixels both cover come out cyan.
class HitTest {
 public:
  // Whether some drawn pixel of a and some of b lie on the same stage point.
  static bool complexHitTestObject(const engine::DisplayObject& a, const engine::DisplayObject& b, double accuracy = 1);
  // The overlap of the two objects' stage boxes (empty when either is off the stage or they
  // do not overlap).
  static engine::Rectangle intersectionRectangle(const engine::DisplayObject& a, const engine::DisplayObject& b);
  // The box of the pixels both objects cover, in stage coordinates; throws ArgumentError
  // (5001) when accuracy is 0 or less.
  static engine::Rectangle complexIntersectionRectangle(const engine::DisplayObject& a, const engine::DisplayObject& b,
                                                        double accuracy = 1);
  // The matrix that draws obj into a bitmap whose top left is r's top left, at accuracy
  // pixels per stage unit.
  static engine::Matrix getDrawMatrix(const engine::DisplayObject& obj, const engine::Rectangle& r, double accuracy);
};

}  // namespace shell
