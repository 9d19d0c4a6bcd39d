#include "engine/Engine.h"

#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/device/LocalStore.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"
#include "engine/render/RasterAhead.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShownPictures.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/VoicePlayer.h"

namespace engine {

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
#if defined(__GLIBC__)
  // Rasters and layers are large and short-lived: each has pages of its own, given back to the
  // system as it is freed. Left to itself the allocator raises this bound to the largest block
  // freed, and a screen's surfaces then stay in its heap after the screen is gone.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  random_.setSeed(options_.seed);
  classes_ = std::make_unique<ClassRegistry>();
  device_ = std::make_unique<Device>();
  store_ = std::make_unique<LocalStore>(options_.storeRoot);
  mixer_ = std::make_unique<SoundMixer>(scheduler_);
  sounds_ = std::make_unique<SoundLibrary>(*mixer_, options_.soundRoot);
  voices_ = std::make_unique<VoicePlayer>(*mixer_, options_.voiceRoot);
  std::filesystem::path languageArt;
  if (!options_.artLanguage.empty() && !options_.languageArtRoot.empty())
    languageArt = options_.languageArtRoot / options_.artLanguage;
  pictures_ = std::make_unique<PictureCache>(options_.artRoot, languageArt);
  if (options_.rasterAheadThread) pictures_->prepareOnWorker();
  renderer_ = std::make_unique<Renderer>();
  ahead_ = std::make_unique<RasterAhead>();
  shown_ = std::make_unique<ShownPictures>();
  art_ = std::make_unique<ArtLibrary>(options_.artRoot, pictures_.get());
  art_->setLanguageFolder(languageArt);
  if (!options_.artRoot.empty()) {
    std::vector<std::string> errors;
    if (!art_->load(&errors)) {
      std::string all = "the art in " + options_.artRoot.string() + " does not load:";
      for (auto& e : errors) all += "\n  " + e;
      throw std::runtime_error(all);
    }
    art_->registerSymbols(*classes_);
  }
  registerSounds();
  if (!options_.catalogue) options_.catalogue = std::make_shared<const Catalogue>();
  stage_ = std::make_shared<Stage>(options_.stageWidth, options_.stageHeight, options_.frameRate);
  context_ = std::make_unique<Context>(
      Context::Services{&clock_, &scheduler_, &tweens_, &random_, classes_.get(), &options_.config,
                        options_.catalogue.get(), device_.get(), store_.get(), mixer_.get(), sounds_.get(),
                        voices_.get(), pictures_.get(), art_.get(), stage_.get(), &enterFrame_, &exitFrame_});
  classes_->setContext(context_.get());
  stage_->adoptContext(context_.get());
  scheduleFrame();
}

Engine::~Engine() {
  // Tear down in a fixed order while every service still stands: first what is shown and
  // what moves, so that objects unregister from the services they use.
  scheduler_.cancel(frameTask_);
  stage_->removeChildren();
  stage_.reset();
  tweens_.clear();
  voices_->stop();
  mixer_->stopAll();
  scheduler_.clear();  // dropping pending tasks releases what they hold (running timers)
  classes_->setContext(nullptr);
  context_.reset();
  sounds_.reset();
  art_.reset();
}

void Engine::registerSounds() {
  // Sound assets are classes too: a game creates "sk1" by name like any art symbol.
  std::error_code ec;
  if (options_.soundRoot.empty() || !std::filesystem::is_directory(options_.soundRoot, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(options_.soundRoot, ec)) {
    if (entry.path().extension() != ".wav") continue;
    std::string name = entry.path().stem().string();
    SoundLibrary* library = sounds_.get();
    classes_->registerClass(
        name, [library, name](Context&) -> std::shared_ptr<EventDispatcher> { return library->create(name); });
  }
}

double Engine::frameRate() const { return stage_ ? stage_->frameRate() : options_.frameRate; }

void Engine::scheduleFrame() {
  // Frames fall on exact multiples of the frame interval from the start of the clock.
  double interval = 1e6 / frameRate();
  int64_t next = static_cast<int64_t>((frameCount_ + 1) * interval + 0.5);
  frameTask_ = scheduler_.scheduleAt(next, [this] {
    frameTask_ = 0;
    runFrame();
    scheduleFrame();
  });
}

void Engine::advance(double ms) { scheduler_.runUntil(clock_.nowMicros() + msToMicros(ms)); }

void Engine::runFrames(int n) {
  int64_t target = frameCount_ + n;
  while (frameCount_ < target) {
    if (!scheduler_.runNext(INT64_MAX)) break;
  }
}

}  // namespace engine
