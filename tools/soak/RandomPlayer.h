#pragma once
#include <memory>
#include <random>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/driver/ScriptDriver.h"

namespace engine {
class Engine;
class InputRecorder;
class MovieClip;
}  // namespace engine

namespace soak {

// Plays the phone as a child would, at random: mostly presses on controls that are visible and
// on top (each object listening for presses whose centre takes a press), some presses anywhere,
// drags across the screen, a few keys, and now and then the app going to the background and
// back, all through the input recorder (so a run can be written down as a script). Each act runs the frames it spans
// through the given frame function, which draws them.
class RandomPlayer {
 public:
  // phone is the phone's root, whose label names its screen and where paths start.
  RandomPlayer(engine::Engine& engine, engine::InputRecorder& input, std::shared_ptr<engine::MovieClip> phone,
               unsigned seed);

  // One act, then a pause of a few frames, so a child's pace of a press every second or so.
  template <class RunFrame>
  void act(RunFrame&& runFrame);

  // How many acts of each kind so far, for the report.
  long presses() const { return presses_; }
  long blindPresses() const { return blindPresses_; }
  long numbersDialled() const { return numbersDialled_; }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  engine::Point anywhere();
  // The centre of a control a press would reach; false when the screen shows none.
  bool pickControl(engine::Point* at);
  // The point a script's press on path would go to; false when there is no such object.
  bool aimAt(const std::string& path, engine::Point* at);
  bool onTheDial() const;
  template <class RunFrame>
  void press(engine::Point at, RunFrame& runFrame);
  template <class RunFrame>
  void dial(RunFrame& runFrame);

  engine::Engine& engine_;
  engine::InputRecorder& input_;
  std::shared_ptr<engine::MovieClip> phone_;
  engine::ScriptDriver aim_;  // only for where its presses would land
  std::mt19937 random_;
  long presses_ = 0, blindPresses_ = 0, numbersDialled_ = 0;
};

}  // namespace soak

#include "tools/soak/RandomPlayer.inl"
