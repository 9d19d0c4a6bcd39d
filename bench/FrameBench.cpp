// The busy synthetic game screen (BusyScene) as the window draws it: with the picture and filter
// caches warm at the stage's 480 x 800 and in a phone's 1080 x 1920 window, and with every cache
// emptied before each frame (what a frame would cost without them; the ratio to the warm frame
// is the caches' gain).
#include <memory>

#include "bench/BenchArt.h"
#include "bench/BusyScene.h"
#include "bench/ScreenBench.h"
#include "engine/Engine.h"
#include "engine/raster/PictureCache.h"
#include "engine/render/Renderer.h"

namespace {

class Busy : public bench::Screen {
 public:
  explicit Busy(bool cached) : cached_(cached) {}
  engine::Engine& engine() override { return engine_; }
  // Five pictures move to new fractional positions every frame, as tweens move them.
  void beforeFrame() override {
    scene_.moveTo(++frame_);
    if (cached_) return;
    engine_.pictures().clear();
    engine_.renderer().clearCache();
  }

 private:
  static engine::EngineOptions optionsFor(const bench::BenchArt& art) {
    engine::EngineOptions options;
    options.artRoot = art.root();
    return options;
  }
  bool cached_;
  bench::BenchArt art_;
  engine::Engine engine_{optionsFor(art_)};
  bench::BusyScene scene_{engine_, art_};
  int frame_ = 0;
};

const bool registered = [] {
  bench::registerScreen({"BM_BusyScene", [] { return std::make_unique<Busy>(true); }});
  bench::registerScreen({"BM_BusySceneUncached", [] { return std::make_unique<Busy>(false); }});
  return true;
}();

}  // namespace
