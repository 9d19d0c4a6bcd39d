#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;
class PictureCache;

// The pictures of a screen about to be shown, rasterized ahead (during the fade before it), so
// that the frame that first shows the screen finds them made instead of making them all: handed
// to the picture cache's raster thread all at once, or without it a few at a time between
// frames. The work of a frame is counted in device pixels, never timed: what is drawn stays the
// same from run to run.
class RasterAhead {
 public:
  // Device pixels rasterized between two frames at most (one picture may go beyond).
  static constexpr size_t kPixelsPerFrame = size_t(1) << 20;
  // A picture rasterized ahead is kept as though shown for this many frames, waiting for its
  // screen: ten seconds, as long as a child may look at a screen before pressing on to the next.
  static constexpr uint64_t kHeldFrames = 300;

  // Notes the pictures tree will draw once it stands under parent (which is on the stage whose
  // frames are drawn through stageToDevice): every visible picture that is no mask, upright or
  // turned by quarters.
  void add(const DisplayObject& tree, const DisplayObject& parent, const Matrix& stageToDevice);
  // Rasterizes waiting pictures as though drawn in frame, up to pixelBudget device pixels
  // (at least one picture when any waits); the pixels it made.
  size_t work(PictureCache& pictures, uint64_t frame, size_t pixelBudget = kPixelsPerFrame);
  // Adds the pictures waiting, and those made in the last kHeldFrames, to shown (file and
  // element): the cache keeps them when it lets rasters go.
  void holdInto(std::set<std::pair<std::string, std::string>>& shown, uint64_t frame);
  size_t waiting() const { return jobs_.size(); }

 private:
  struct Job {
    std::string file, elementId;
    double scale = 1;
    int quarter = 0;
  };
  void collect(const DisplayObject& obj, const Matrix& toDevice);

  std::deque<Job> jobs_;
  std::vector<std::pair<std::pair<std::string, std::string>, uint64_t>> made_;  // and the frame
};

}  // namespace engine
