#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/core/Random.h"
#include "engine/device/Config.h"
#include "engine/events/Broadcaster.h"
#include "engine/text/Catalogue.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"

namespace engine {

class Stage;
class ClassRegistry;
class Device;
class LocalStore;
class SoundMixer;
class SoundLibrary;
class VoicePlayer;
class PictureCache;
class Renderer;
class ArtLibrary;
class RasterAhead;
class MovieClip;
class EventDispatcher;
class ShownPictures;

struct EngineOptions {
  double stageWidth = 480, stageHeight = 800;
  double frameRate = 30;
  uint64_t seed = 1;
  std::filesystem::path artRoot;    // pictures and the symbol manifest; empty: no art
  std::filesystem::path soundRoot;  // built sound assets (NAME.wav); empty: no sounds
  std::filesystem::path voiceRoot;  // spoken lines (voices.json and its files); empty: none
  std::filesystem::path storeRoot;  // the local store's folder; empty: kept in memory
  Config config;                    // the run's settings, loaded and checked; the engine keeps them

  // The art's language ("de"): languageArtRoot/LANG/FILE, where it was built, is read instead
  // of artRoot/FILE (manifests and pictures alike). Empty, or no such file: artRoot's (English).
  std::string artLanguage;
  std::filesystem::path languageArtRoot;  // the art built per language (LANG/ below it)
  // The run's words, owned by what starts the run; none: the source texts as they stand.
  std::shared_ptr<const Catalogue> catalogue;
  // Pictures of screens announced ahead (Stage::showSoon) are rasterized on a thread of their
  // own while frames go on; off, between frames on the main thread, a few each frame.
  bool rasterAheadThread = true;
};

// The runtime: one virtual clock and everything that moves with it, the stage, and the
// services the display tree and the games reach (class lookup, sound, store, device, art).
// Game code is handed the engine's Context, never the engine; several engines may live side by
// side (each display object belongs to the one that made it or that it was added into).
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The services as game code is given them.
  Context& context() { return *context_; }

  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }
  TweenManager& tweens() { return tweens_; }
  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() { return stage_; }
  ClassRegistry& classes() { return *classes_; }
  Config& config() { return options_.config; }
  const Catalogue& catalogue() const { return *options_.catalogue; }
  Device& device() { return *device_; }
  LocalStore& store() { return *store_; }
  SoundMixer& mixer() { return *mixer_; }
  SoundLibrary& sounds() { return *sounds_; }
  VoicePlayer& voices() { return *voices_; }
  PictureCache& pictures() { return *pictures_; }
  Renderer& renderer() { return *renderer_; }
  ArtLibrary& art() { return *art_; }
  Broadcaster& enterFrameBroadcast() { return enterFrame_; }
  Broadcaster& exitFrameBroadcast() { return exitFrame_; }
  const EngineOptions& options() const { return options_; }

  // Advances the virtual clock by ms, running every display frame, timer and delay that falls
  // due, in time order (equal times in the order they were set).
  void advance(double ms);
  // Runs exactly n display frames (and whatever falls due up to the last of them).
  void runFrames(int n);
  double frameIntervalMs() const { return 1000.0 / frameRate(); }
  double frameRate() const;
  int64_t frameCount() const { return frameCount_; }
  // Called at the end of every display frame, after its scripts and exit frame: where a run
  // that draws every frame (a check of the drawing) draws it.
  void setFrameEndHook(std::function<void()> hook) { frameEndHook_ = std::move(hook); }
  // Delays and timer ticks waiting on the clock (the engine's own next frame not counted).
  size_t pendingTasks() const { return scheduler_.pendingCount() - (frameTask_ ? 1 : 0); }

  // A clip the frame loop visits, and the handle that tells whether it still lives.
  struct ClipRef {
    MovieClip* clip;
    std::weak_ptr<EventDispatcher> life;
  };

 private:
  void scheduleFrame();
  void runFrame();
  void registerSounds();

  EngineOptions options_;
  Clock clock_;
  Scheduler scheduler_{clock_};
  Random random_;
  TweenManager tweens_{clock_};
  Broadcaster enterFrame_{"enterFrame"};
  Broadcaster exitFrame_{"exitFrame"};
  std::unique_ptr<ClassRegistry> classes_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<LocalStore> store_;
  std::unique_ptr<SoundMixer> mixer_;
  std::unique_ptr<SoundLibrary> sounds_;
  std::unique_ptr<VoicePlayer> voices_;
  std::unique_ptr<PictureCache> pictures_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<RasterAhead> ahead_;    // the pictures of screens the stage was told of (Stage::showSoon)
  std::unique_ptr<ShownPictures> shown_;  // what the stage shows, and when its screen changes
  std::unique_ptr<ArtLibrary> art_;
  std::shared_ptr<Stage> stage_;
  std::unique_ptr<Context> context_;
  int64_t frameCount_ = 0;
  TaskId frameTask_ = 0;
  std::function<void()> frameEndHook_;
  std::vector<ClipRef> clips_;
  size_t leastFreeHeap_ = SIZE_MAX;     // the least the heap held free since it was last trimmed
  uint64_t clipsVersion_ = UINT64_MAX;  // the tree structure clips_ was collected from (none: max)
};

}  // namespace engine
