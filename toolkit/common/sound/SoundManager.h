#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/common/sound/SoundManagerCore.h"

namespace toolkit {

// A sound manager with its options fixed, and the operations those options give it.
template <const SoundManagerOptions& Options>
class SoundManager : public SoundManagerCore {
  static constexpr bool kOwnPans = Options.pan == PanFrom::EachSound;

 public:
  // skin: a clip showing on at frame 1 and off at frame 2 (null: the manager draws a button);
  // size: the button's side; corner: the size of the ellipse rounding its corners.
  explicit SoundManager(engine::Context& context, std::shared_ptr<engine::MovieClip> skin = nullptr, unsigned size = 30,
                        uint32_t light = 0xFFFFFF, uint32_t dark = 0x446699, unsigned corner = Options.corner)
      : SoundManagerCore(Options, context, std::move(skin), size, light, dark, corner) {}

  // Plays the sound asset of that name from startTime ms with a loop count and its own volume;
  // returns its key, or nothing when it could not start. An unknown name throws
  // std::invalid_argument.
  std::optional<std::string> addSound(const std::string& name, double startTime = 0, int loops = 0, double volume = 1) {
    return startSound(name, startTime, loops, volume, 0);
  }
  // The same with the sound's own pan (-1..1).
  std::optional<std::string> addSound(const std::string& name, double startTime, int loops, double volume,
                                      double pan) requires kOwnPans {
    return startSound(name, startTime, loops, volume, pan);
  }
  // The pan (-1..1) for a sound made at stage position x; 0 off the stage.
  double panFromStage(double x) const requires kOwnPans { return stagePan(x); }
  // The level the button switches back on to.
  double previousVolume() const requires(Options.button == MuteButton::BackToLastLevel) { return previousLevel(); }
};

}  // namespace toolkit
