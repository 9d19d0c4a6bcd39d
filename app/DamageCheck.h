#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/FrameLog.h"
#include "app/Letterbox.h"
#include "app/StageView.h"
#include "engine/raster/PixelOps.h"

namespace engine {
class Engine;
}

namespace app {

// Draws every frame of a headless run as the window does (only what changed, onto the last
// frame's pixels) and beside it the whole frame afresh, and notes the first frame where the
// two differ: the proof that drawing changes only misses nothing.
class DamageCheck {
 public:
  // scale: window pixels per stage pixel; every: frames between comparisons.
  DamageCheck(engine::Engine& engine, double scale, int every = 1);
  ~DamageCheck();
  DamageCheck(const DamageCheck&) = delete;
  DamageCheck& operator=(const DamageCheck&) = delete;

  // Why the first differing frame differs ("frame N: ... pixels differ in x,y WxH"); empty
  // while every frame matched.
  const std::string& failure() const { return failure_; }
  int64_t framesChecked() const { return frames_; }
  int64_t framesCompared() const { return compared_; }
  // The share of the frame's area redrawn, summed over the frames checked (a full frame is 1).
  double redrawnFrames() const { return redrawn_; }
  // Each frame drawn as the window draws it also goes to log as a line (its presentation 0:
  // nothing is shown), the screen named by screen; the whole drawings beside are not timed.
  void logTo(FrameLog* log, std::function<std::string()> screen) { log_ = log, screen_ = std::move(screen); }

 private:
  void check();
  void compare();

  engine::Engine& engine_;
  Letterbox box_;
  StageView view_;
  StageView whole_{StageView::Beside{}};
  engine::SurfacePtr kept_, fresh_;
  std::string failure_;
  int every_;
  int64_t frames_ = 0, compared_ = 0;
  double redrawn_ = 0;
  FrameLog* log_ = nullptr;
  std::function<std::string()> screen_;
  Stopwatch sinceDrawn_;  // the engine's work since the last frame was drawn
};

}  // namespace app
