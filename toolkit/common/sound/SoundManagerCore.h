#pragma once
#include "engine/Context.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/sound/Sound.h"
#include "toolkit/common/display/SliderCore.h"
#include "toolkit/common/sound/SoundEntry.h"

namespace toolkit {

// What both sound managers share: the on-screen control (a mute button with a volume slider
// that slides out of a mask while the pointer rests on it, in four orientations), the register
// of playing sounds under one master volume, and the stored master volume, a record that both
// games read and write. The versions' own rules come in through the virtual steps.
class SoundManagerCore : public engine::Sprite {
 public:
  // The slider's length in button sizes.
  static constexpr unsigned _SCALE_VOLUME_CONTROL = 3;
  // The local-store record (at path "/") holding the field "volume".
  static constexpr const char* _NAME_LSO = "tolvanek";

  // The side the slider opens on: "right", "left", "top" or "bottom"; anything else is "right".
  const std::string& orientationSlider() const { return _orientationSlider; }
  void setOrientationSlider(const std::string& value);

  // The master volume, 0 to 1.
  double volume() const { return _volume; }
  // Whether the button shows the sound switched on.
  virtual bool isOn() const = 0;
  // The sounds playing under this manager, by key.
  const std::map<std::string, SoundEntry>& sounds() const { return _arr; }

  // The parts, for layouts and tests.
  const std::shared_ptr<engine::DisplayObject>& button() const { return _btn; }
  const std::shared_ptr<SliderCore>& volumeControl() const { return _volumeControl; }
  const std::shared_ptr<engine::Sprite>& volumeControlCont() const { return _volumeControlCont; }
  const std::shared_ptr<engine::Sprite>& volumeControlContBg() const { return _volumeControlContBg; }

 protected:
  // Reads the stored master volume; the faces then call build().
  SoundManagerCore(engine::Context& context, unsigned size, uint32_t light, uint32_t dark, unsigned round);

  // Draws the control around this slider (made by the face with _changeVolume as its callback)
  // and the skin, or a drawn button when there is none.
  void build(std::shared_ptr<engine::MovieClip> skin, std::shared_ptr<SliderCore> slider);

  // The slider's callback: the user set a level.
  virtual void _changeVolume(double value) = 0;
  // A click on the button.
  virtual void onClickButton() = 0;
  // The drawn button's square beneath the loudspeaker.
  virtual void drawButtonBase(engine::Graphics& g) const = 0;
  // The slider coming out when the pointer enters.
  virtual void slideIn() = 0;
  // The pan an entry plays with.
  virtual double panOf(const SoundEntry& entry) const = 0;

  // Shows the button's on or off state.
  void updateButton();
  // Gives every entry's channel master × its factor, and its pan.
  void applyTransforms();
  // Writes the master volume to the record and flushes it.
  void storeVolume();
  // A new instance of the sound asset of that name; an unknown name throws std::invalid_argument.
  std::shared_ptr<engine::Sound> resolveSound(const std::string& name) const;
  // Plays sound at master × factor; null when no channel was free. Its completion removes the
  // entries that hold its channel.
  std::shared_ptr<engine::SoundChannel> startSound(engine::Sound& sound, double startTime, int loops,
                                                   double factor, double pan);

  std::shared_ptr<engine::DisplayObject> _btn;
  std::shared_ptr<engine::Sprite> _volumeControlCont;
  std::shared_ptr<engine::Sprite> _volumeControlContBg;
  std::shared_ptr<SliderCore> _volumeControl;
  bool _skinFlag = false;
  unsigned _btnSize;
  uint32_t _light;
  uint32_t _dark;
  unsigned _round;
  double _volume = 1;
  std::string _orientationSlider = "right";
  std::map<std::string, SoundEntry> _arr;

 private:
  void onSoundComplete(engine::SoundChannel* channel);
  void onPointerEnters();
  void onPointerLeaves();
  void drawLoudspeaker(engine::Graphics& g, bool on) const;

  std::shared_ptr<engine::MovieClip> skin_;
  std::shared_ptr<engine::Sprite> drawn_;
 protected:
  engine::Context& ctx_;
  engine::ConnectionSet own_;  // listening on itself and its parts
};

}  // namespace toolkit
