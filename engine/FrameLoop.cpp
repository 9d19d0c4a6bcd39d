// One display frame, phase by phase. Everything that happens once per frame hangs off one of
// these phases; timers and delays are not part of a frame and run at their own times between
// frames.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Engine.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/raster/PictureCache.h"
#include "engine/render/RasterAhead.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShownPictures.h"

namespace engine {

namespace {
// The clips on the stage in display order (parents before children), as weak references so
// that a phase may remove any of them.
void collectClips(DisplayObject& obj, std::vector<Engine::ClipRef>& out) {
  auto* c = obj.asContainer();
  if (!c) return;  // a clip is a container
  if (auto* clip = c->asMovieClip()) out.push_back({clip, clip->weak_from_this()});
  for (auto& ch : c->children()) collectClips(*ch, out);
}

constexpr int64_t kRasterCheckFrames = 30;   // half a second
constexpr uint64_t kNoVersion = UINT64_MAX;  // no list collected
constexpr size_t kTrimAfterFreedBytes = size_t{4} << 20;
}  // namespace

void Engine::runFrame() {
  frameCount_++;
  // The list is the engine's, kept from frame to frame: walked again only when a tree changed,
  // since the clips of an unchanged stage are the same clips in the same order.
  // (A frame run from inside this one walks the stage itself.)
  std::vector<ClipRef> clips = std::move(clips_);
  uint64_t version = std::exchange(clipsVersion_, kNoVersion);
  auto collect = [&] {
    if (version == DisplayObjectContainer::structureVersion()) return;
    clips.clear();
    collectClips(*stage_, clips);
    version = DisplayObjectContainer::structureVersion();
  };
  // While no tree changed since the walk, each clip found is still on the stage.
  auto unchanged = [&] { return version == DisplayObjectContainer::structureVersion(); };
  auto onStage = [&](MovieClip& clip) { return unchanged() || clip.isOnStage(); };

  // 1. Advance: every playing clip on the stage moves its playhead one frame; children whose
  //    range ends are removed and those whose range begins are created.
  collect();
  for (auto& [clip, weak] : clips) {
    // A clip of an unchanged tree is alive: one that would not move is passed by without
    // holding it.
    if (unchanged() && clip->restsOnAdvance()) continue;
    if (auto keep = weak.lock(); keep && onStage(*clip)) clip->advanceTimeline();
  }

  // 2. Enter frame: every object listening for "enterFrame", on the stage or not.
  enterFrame_.broadcast();

  // 3. Tweens move to the current time.
  tweens_.update(clock_.nowMicros());

  // 4. Frame scripts of the frames entered above (and of clips new on the stage), parents first.
  collect();
  for (auto& [clip, weak] : clips) {
    if (unchanged() && !clip->hasPendingScript()) continue;
    if (auto keep = weak.lock(); keep && onStage(*clip) && clip->hasPendingScript()) clip->runPendingScript();
  }
  clips_ = std::move(clips);
  clipsVersion_ = version;

  // 5. Exit frame.
  exitFrame_.broadcast();
  // Rasters of pictures gone from the stage are let go once they hold more memory than the
  // budget (a game visited earlier leaves none behind), now and then and at once when the
  // screen changes, not held beside the new screen's; those made ahead stay.
  const bool newScreen = shown_->look(*stage_);
  auto keepWithinBudget = [this](bool screenChanged) {
    if (!screenChanged && pictures_->cachedRasterBytes() <= pictures_->rasterBudget()) return;
    // A picture inside a layer held still is drawn from that layer: its rasters may go.
    std::set<std::pair<std::string, std::string>> shown = ShownPictures::drawnOutside(
        *stage_, [this](const DisplayObject& obj) { return renderer_->holdsStillLayer(obj); });
    ahead_->holdInto(shown, renderer_->frame());
    pictures_->keepWithinBudget(shown, screenChanged);
  };
  if (newScreen || frameCount_ % kRasterCheckFrames == 0) keepWithinBudget(newScreen);
  // Between frames: a few pictures of the screens the stage was told will be shown soon are
  // rasterized ahead, at the size the frames are drawn at (nothing before a frame is drawn),
  // and count in the budget: the rasters of pictures no longer shown make room for them before
  // they are made, not after.
  for (auto& [tree, parent] : stage_->takeShownSoon())
    if (auto p = parent.lock(); p && tree && renderer_->frame() > 0) ahead_->add(*tree, *p, renderer_->frameMatrix());
  // On the raster thread they are all handed over at once: here they cost only their planning.
  if (ahead_->waiting() > 0) {
    keepWithinBudget(false);
    ahead_->work(*pictures_, renderer_->frame(), options_.rasterAheadThread ? SIZE_MAX : RasterAhead::kPixelsPerFrame);
    keepWithinBudget(false);
  }
  // Those made ahead stay for a while; once that is over they count whether or not their
  // screen came.
  if (frameCount_ % kRasterCheckFrames == 0 && renderer_->frame() > RasterAhead::kHeldFrames)
    pictures_->settleAheadBefore(renderer_->frame() - RasterAhead::kHeldFrames);
#if defined(__GLIBC__)
  // And what was freed goes back to the system: frames make and drop large surfaces, and the
  // allocator would otherwise keep the pages of the largest moment. A trim gives back every
  // free stretch of the heap again, a system call each, so it waits until a few megabytes more
  // lie free than the least the heap has held free since the last one; a new screen trims at once.
  if (newScreen || frameCount_ % kRasterCheckFrames == 0) {
    size_t freeNow = mallinfo2().fordblks;
    leastFreeHeap_ = std::min(leastFreeHeap_, freeNow);
    if (newScreen || freeNow - leastFreeHeap_ >= kTrimAfterFreedBytes) {
      malloc_trim(0);
      leastFreeHeap_ = mallinfo2().fordblks;
    }
  }
#endif
  // 6. Drawing is the caller's: the window draws after each frame, headless runs on demand.
  if (frameEndHook_) frameEndHook_();
}

}  // namespace engine
