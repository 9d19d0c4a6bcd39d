#pragma once
#include <memory>
#include <string>

#include "bench/ScreenBench.h"
#include "engine/Engine.h"
#include "engine/core/Geometry.h"
#include "engine/display/MovieClip.h"

namespace bench {

// The phone on the real art, brought to a screen by scripts as a test drives it.
class PhoneScreen : public Screen {
 public:
  explicit PhoneScreen(bool ads = false);
  engine::Engine& engine() override { return engine_; }

 protected:
  // Runs a script from the phone (paths start at it); throws with its errors when it fails.
  void play(const std::string& script);
  // Where a finger aimed at the object on that path lands, in stage coordinates.
  engine::Point pointFor(const std::string& path);
  // The object at a dotted path below the phone; throws when there is none.
  std::shared_ptr<engine::DisplayObject> find(const std::string& path) const;

  engine::Engine engine_;
  std::shared_ptr<engine::MovieClip> phone_;
};

}  // namespace bench
