#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/events/EventDispatcher.h"

namespace shell {

// An advertisement over the whole stage. It stays the topmost child of the stage and alone
// takes presses while it is up (through the stage's input filter), and its `close_btn` closes
// it from the moment it shows; a modal object of someone else's (the grown-ups' gate) stands
// above it while it lasts. Only one panel is up at a time. In a view turned for a game it lies
// turned the other way, so that a grown-up reads it upright and a finger finds its close button.
class AdPanel : public engine::Sprite {
 public:
  // The art symbol of the full-screen advert (one frame per promoted game, labels below).
  static constexpr const char* FULLSCREEN_SYMBOL = "AdFullscreenPanel";
  // The art symbol of the video advert (an animation with a `count` text field).
  static constexpr const char* VIDEO_SYMBOL = "AdVideoPanel";

  // Builds the panel from an art symbol sent to frame (a plain backdrop with a close button when
  // the art lacks the symbol) and puts it on top of the stage. onClose runs once, when the panel
  // closes by its button or by close(). Returns null when another panel is up.
  static std::shared_ptr<AdPanel> open(engine::Context& context, const std::string& symbol, int frame,
                                       std::function<void()> onClose);
  // The panel up now, or null.
  static std::shared_ptr<AdPanel> current();

  AdPanel() = default;
  ~AdPanel() override;

  // Takes the panel off the stage and gives input back; runs onClose the first time.
  void close();
  bool isOpen() const { return open_; }
  // The art clip inside the panel.
  const engine::MovieClipPtr& content() const { return content_; }

 private:
  void build(engine::Context& context, const std::string& symbol, int frame);
  void show();
  void release();
  // Lies on the stage so that it stands upright in the window's view of it, the close button
  // as large to the finger as it is upright.
  void standUpright();

  engine::MovieClipPtr content_;
  std::function<void()> onClose_;
  bool open_ = false;
  int turnedFor_ = -1;                        // the view turn the panel last stood upright for
  double closeScaleX_ = 1, closeScaleY_ = 1;  // the close button's own scale, upright
  engine::Connection topListener_;
  engine::Connection closeListener_;
};

}  // namespace shell
