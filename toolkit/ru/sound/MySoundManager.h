#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/common/sound/SoundManagerCore.h"

namespace ru::tolvanek {

// The shopping game's sound control and register: a mute button with a volume slider, and
// every sound the game plays, each under a generated id with its own volume and pan. A click
// mutes (0) or unmutes to full volume (1); every change of the master volume is stored.
class MySoundManager : public toolkit::SoundManagerCore {
 public:
  // skin: a clip showing on at frame 1 and off at frame 2 (null: the manager draws a button);
  // size: the button's side; corner: the size of the ellipse rounding its corners.
  explicit MySoundManager(engine::Context& context, std::shared_ptr<engine::MovieClip> skin = nullptr, unsigned size = 30,
                          uint32_t light = 0xFFFFFF, uint32_t dark = 0x446699, unsigned corner = 30);

  // Plays the sound asset of that name from startTime ms with a loop count, its own volume
  // (0..1) and pan (-1..1); returns its id, or nothing when it could not start. An unknown name
  // throws std::invalid_argument.
  std::optional<std::string> addSound(const std::string& name, double startTime = 0, int loops = 0,
                                      double volume = 1, double pan = 0);
  // The pan (-1..1) for a sound made at stage position x; 0 off the stage.
  double panFromStage(double x) const;

  bool isOn() const override { return _volume > 0; }

 protected:
  void _changeVolume(double value) override;
  void onClickButton() override;
  void drawButtonBase(engine::Graphics& g) const override;
  void slideIn() override;
  double panOf(const toolkit::SoundEntry& entry) const override { return entry.initPan; }
};

}  // namespace ru::tolvanek
