#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/Timeline.h"

namespace engine {

// A sprite with a timeline of frames numbered from 1.
//
// Playhead rules, all in this one class:
// - the timeline's children are created, kept and removed as the playhead enters and leaves
//   their frame ranges; frame 1's children exist as soon as the clip is constructed;
// - a playing clip on the stage moves one frame per display frame and loops at the end; a new
//   clip first stays one frame where it is, so that its first frame is seen and scripted;
// - entering a frame by the timeline's own movement runs its frame script in the engine's
//   frame-script phase; entering it by a goto from code runs it at once, except inside one of
//   this clip's own frame scripts, where it runs as soon as that script returns;
// - a goto to the frame the clip already shows changes nothing and runs no script;
// - entering a frame the timeline marks as a stop stops the clip (after a gotoAndPlay too);
// - an unknown label is an error that names the label; frame numbers are clamped.
class MovieClip : public Sprite {
 public:
  MovieClip();
  // A clip on an authored timeline. Its placed children are made through the context's class
  // lookup: at once when it is given, else when the clip comes to belong to an engine.
  explicit MovieClip(std::shared_ptr<const Timeline> timeline, Context* context = nullptr);
  MovieClip(Context& context, std::shared_ptr<const Timeline> timeline);
  MovieClip* asMovieClip() override { return this; }

  int currentFrame() const { return current_; }
  int totalFrames() const { return timeline_->totalFrames; }
  // The label of the current frame or of the nearest labelled frame before it.
  std::optional<std::string> currentLabel() const;
  // The label standing on the current frame itself (the last one, when several do).
  std::optional<std::string> currentFrameLabel() const;
  const std::vector<FrameLabel>& currentLabels() const { return timeline_->labels; }
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void nextFrame();
  void prevFrame();
  // The frame a label names (its first occurrence); throws std::invalid_argument when the
  // clip bears no such label.
  int frameOfLabel(const std::string& label) const;

  // Registers the script run on entering frame (one per frame; null removes it).
  void addFrameScript(int frame, std::function<void()> script);

  // --- for the engine's frame loop ---
  // Moves a playing clip one frame on; its frame script then waits for runPendingScript().
  void advanceTimeline();
  // Whether advanceTimeline() would change nothing now (a stopped or one-frame clip, once shown).
  bool restsOnAdvance() const { return shownOnStage_ && (!playing_ || totalFrames() <= 1); }
  bool hasPendingScript() const { return pendingScript_; }
  void runPendingScript();

 protected:
  void childRemoved(DisplayObject* child) override;
  void contextAdopted() override;

 private:
  void goTo(int frame, bool play);
  void enterFrame(int frame);
  void updateTimelineChildren();
  void place(size_t index);
  int insertionIndex(int depth) const;
  static void applyLook(DisplayObject& obj, const Keyframe& k);

  std::shared_ptr<const Timeline> timeline_;
  int current_ = 1;
  bool playing_ = true;
  bool pendingScript_ = false;
  bool inScript_ = false;
  bool shownOnStage_ = false;
  std::map<int, std::function<void()>> scripts_;
  // Per placement: whether its range is active, and the instance made for this stay.
  std::vector<bool> active_;
  std::vector<std::weak_ptr<DisplayObject>> instances_;
  std::map<const DisplayObject*, int> depthOf_;  // timeline children and their depths
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace engine
