#pragma once
#include "toolkit/common/display/SliderCore.h"

namespace toolkit {

// How a started sound is keyed in the manager's table.
enum class SoundKey {
  // A new id for every start ("sound_" + ms + "_" + a random number): the shopping game plays
  // the same sound over itself (two clicks, two panned steps) and each must be reachable.
  EachStart,
  // The asset name: the workout game restarts one sound by name, and the table keeps only the
  // newest playback; the earlier one sounds on, out of reach.
  AssetName,
};

// Where a sound's pan comes from.
enum class PanFrom {
  // Each sound's own pan, given when it starts: the shopping game places a sound where it
  // happens on the stage (panFromStage).
  EachSound,
  // One pan for every sound, kept by the manager at 0: the workout game never pans.
  Manager,
};

// What the mute button does.
enum class MuteButton {
  // Mutes to 0 and unmutes to full volume 1, and stores the result like any other change: the
  // button always shows the master volume, stored level included.
  ZeroOrFull,
  // Switches off, and back on to the last level above 0 (1 at first); a click is not stored,
  // only the slider's changes are. The button starts on whatever was stored, so a stored 0
  // gives a silent manager that shows on.
  BackToLastLevel,
};

// How the button is drawn when no skin clip is given.
enum class ButtonLook {
  // A light square under a dark radial gradient, its own picture over the manager's square.
  Lit,
  // A clear square that only makes the whole button clickable; the manager's dark square shows.
  Clear,
};

// Where the two sound managers differ. The defaults are the shopping game's rules; the
// workout game's manager names each of its own.
struct SoundManagerOptions {
  SoundKey key = SoundKey::EachStart;
  PanFrom pan = PanFrom::EachSound;
  // Whether master volumes and volume factors are held to 0..1 and pans to -1..1. The workout
  // game's manager hands every value on as it came.
  bool clamp = true;
  MuteButton button = MuteButton::ZeroOrFull;
  ButtonLook look = ButtonLook::Lit;
  // How long the slider takes to come out when the pointer enters (quadratic ease-in); 0 puts
  // it out at once. The workout game's slider glides out in 0.2 s.
  double slideInSeconds = 0;
  // The button's corner when the caller gives none: rounded (30) for the shopping game, square
  // (0) for the workout game.
  unsigned corner = 30;
  // The volume slider, that of the same game.
  SliderOptions slider;
};

}  // namespace toolkit
