#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/sound/Sound.h"
#include "toolkit/common/display/SliderCore.h"
#include "toolkit/common/sound/SoundEntry.h"
#include "toolkit/common/sound/SoundManagerOptions.h"

namespace toolkit {

// A game's sound control and the register of its sounds: a mute button with a volume slider
// that slides out of a mask while the pointer rests on it (in four orientations), every sound
// the game plays under one master volume, and that volume kept in a stored record that both
// games read and write. Its options say how sounds are keyed and panned and what the button
// does (SoundManagerOptions).
class SoundManagerCore : public engine::Sprite {
 public:
  // The slider's length in button sizes.
  static constexpr unsigned _SCALE_VOLUME_CONTROL = 3;
  // The local-store record (at path "/") holding the field "volume".
  static constexpr const char* _NAME_LSO = "tolvanek";

  // skin: a clip showing on at frame 1 and off at frame 2 (null: the manager draws a button);
  // size: the button's side; corner: the size of the ellipse rounding its corners. Reads the
  // stored master volume.
  SoundManagerCore(const SoundManagerOptions& options, engine::Context& context,
                   std::shared_ptr<engine::MovieClip> skin, unsigned size, uint32_t light, uint32_t dark,
                   unsigned corner);

  // The side the slider opens on: "right", "left", "top" or "bottom"; anything else is "right".
  const std::string& orientationSlider() const { return _orientationSlider; }
  void setOrientationSlider(const std::string& value);

  // The master volume.
  double volume() const { return _volume; }
  // Whether the button shows the sound switched on.
  bool isOn() const;
  // The sounds playing under this manager, by key.
  const std::map<std::string, SoundEntry>& sounds() const { return _arr; }

  // The parts, for layouts and tests.
  const std::shared_ptr<engine::DisplayObject>& button() const { return _btn; }
  const std::shared_ptr<SliderCore>& volumeControl() const { return _volumeControl; }
  const std::shared_ptr<engine::Sprite>& volumeControlCont() const { return _volumeControlCont; }
  const std::shared_ptr<engine::Sprite>& volumeControlContBg() const { return _volumeControlContBg; }

 protected:
  // Plays the sound asset of that name from startTime ms with a loop count, its own volume
  // factor and pan; returns its key, or nothing when no channel was free. An unknown name
  // throws std::invalid_argument and records nothing.
  std::optional<std::string> startSound(const std::string& name, double startTime, int loops, double volume,
                                        double pan);
  // The pan (-1..1) for a sound made at stage position x; 0 off the stage.
  double stagePan(double x) const;
  // The level the button switches back on to (MuteButton::BackToLastLevel).
  double previousLevel() const { return _prevVolumeVal; }

 private:
  void build(std::shared_ptr<engine::MovieClip> skin);
  // The slider's callback: the user set a level.
  void _changeVolume(double value);
  void onClickButton();
  // Shows the master volume: on the slider, in every sound and on the button.
  void showVolume();
  void updateButton();
  void drawButton(engine::Graphics& g, bool on) const;
  void applyTransforms();
  void storeVolume();
  std::string newId() const;
  void onSoundComplete(engine::SoundChannel* channel);
  void onPointerEnters();
  void onPointerLeaves();

  const SoundManagerOptions options_;
  engine::Context& ctx_;
  std::shared_ptr<engine::DisplayObject> _btn;
  std::shared_ptr<engine::Sprite> _volumeControlCont;
  std::shared_ptr<engine::Sprite> _volumeControlContBg;
  std::shared_ptr<SliderCore> _volumeControl;
  bool _skinFlag = false;
  unsigned _btnSize;
  uint32_t _light;
  uint32_t _dark;
  unsigned _round;
  bool _runing = true;  // the button's own on/off state (MuteButton::BackToLastLevel)
  double _volume = 1;
  double _prevVolumeVal = 1;  // the last level above 0 (MuteButton::BackToLastLevel)
  double _pan = 0;            // every sound's pan (PanFrom::Manager)
  std::string _orientationSlider = "right";
  std::map<std::string, SoundEntry> _arr;
  std::shared_ptr<engine::MovieClip> skin_;
  std::shared_ptr<engine::Sprite> drawn_;
  engine::ConnectionSet own_;  // listening on itself and its parts
};

}  // namespace toolkit
