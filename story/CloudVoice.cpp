#include "story/CloudVoice.h"

#include <string>

#include "engine/events/MouseEvent.h"
#include "engine/sound/VoicePlayer.h"

namespace story {

namespace {
struct Heard {
  int frame = 1;  // frame 1 is the empty cloud
  bool tapped = false;
  // Held only while the cloud is on the stage: an object listening for every frame is kept
  // alive by that listening, so a cloud listening for good would outlive its scene.
  engine::Connection everyFrame;
};

std::string lineOf(int frame) { return "story.cloud." + std::to_string(frame); }
}  // namespace

void voiceCloud(engine::Context& ctx, const std::shared_ptr<engine::MovieClip>& cloud) {
  // With voices off the cloud is left as it was, listeners and all.
  if (!cloud || !ctx.voices().enabled()) return;
  auto heard = std::make_shared<Heard>();
  std::weak_ptr<engine::Context> context = ctx.weak();
  engine::MovieClip* clip = cloud.get();
  // Checked once a display frame, after the scene's own handlers have moved the cloud on.
  auto check = [heard, context, clip](engine::Event&) {
    auto c = context.lock();
    if (!c) return;
    const bool tapped = heard->tapped;
    heard->tapped = false;
    const int frame = clip->visible() ? clip->currentFrame() : 1;
    if (frame != heard->frame) {
      heard->frame = frame;
      if (frame < 2) return;
      if (tapped)
        c->voices().repeat(lineOf(frame));
      else
        c->voices().say(lineOf(frame));
    } else if (tapped && frame >= 2) {
      c->voices().repeat(lineOf(frame));
    }
  };
  auto listen = [heard, clip, check] { heard->everyFrame = clip->addEventListener(engine::Event::ENTER_FRAME, check); };
  if (cloud->isOnStage()) listen();
  cloud->addEventListener(engine::Event::ADDED_TO_STAGE, [listen](engine::Event&) { listen(); }).detach();
  cloud
      ->addEventListener(engine::Event::REMOVED_FROM_STAGE, [heard](engine::Event&) { heard->everyFrame.disconnect(); })
      .detach();
  cloud->addEventListener(engine::MouseEvent::MOUSE_DOWN, [heard](engine::Event&) { heard->tapped = true; }).detach();
}

}  // namespace story
