#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/common/sound/SoundManagerCore.h"

namespace ru3::tolvanek {

// The workout game's sound control and register: a mute button with a volume slider, and every
// sound the game plays, held under its asset name (a name started again replaces its entry),
// all with one pan. The button switches off and back on to the last level above 0; only the
// slider's changes are stored.
class MySoundManager : public toolkit::SoundManagerCore {
 public:
  // skin: a clip showing on at frame 1 and off at frame 2 (null: the manager draws a button);
  // size: the button's side; corner: the size of the ellipse rounding its corners.
  explicit MySoundManager(engine::Context& context, std::shared_ptr<engine::MovieClip> skin = nullptr, unsigned size = 30,
                          uint32_t light = 0xFFFFFF, uint32_t dark = 0x446699, unsigned corner = 0);

  // Plays the sound asset of that name from startTime ms with a loop count and its own volume;
  // returns the name, or nothing when it could not start. An unknown name throws
  // std::invalid_argument.
  std::optional<std::string> addSound(const std::string& name, double startTime = 0, int loops = 0,
                                      double volume = 1);

  bool isOn() const override { return _runing; }
  // The level the button switches back on to.
  double previousVolume() const { return _prevVolumeVal; }

 protected:
  void _changeVolume(double value) override;
  void onClickButton() override;
  void drawButtonBase(engine::Graphics& g) const override;
  void slideIn() override;
  double panOf(const toolkit::SoundEntry&) const override { return _pan; }

 private:
  // Applies the on/off state: the master volume, the slider, the sounds and the button.
  void switchSound();

  bool _runing = true;
  double _prevVolumeVal = 1;
  double _pan = 0;
};

}  // namespace ru3::tolvanek
