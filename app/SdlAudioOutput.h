#pragma once
#include <SDL.h>

#include <string>

#include "engine/sound/AudioOutput.h"
#include "engine/sound/SoundMixer.h"

namespace app {

// Plays the mixer through an SDL audio device: float32 stereo at 44100 Hz, its callback mixing
// the voices on SDL's audio thread. Completions never come from here: the mixer schedules them
// on the virtual clock. Close it (or destroy it) before the mixer goes.
class SdlAudioOutput : public engine::AudioOutput {
 public:
  explicit SdlAudioOutput(engine::SoundMixer& mixer);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Initialises SDL audio if needed and opens the default device: openDevice() then start().
  bool open() override;
  // Opens the default device, silent, touching nothing of the mixer: this may run on a thread
  // of its own while the main thread draws (SDL's probes of the sound servers take a while).
  bool openDevice();
  // On the mixer's thread, once openDevice() succeeded: live mixing begins and the device plays.
  void start();
  void close() override;
  bool isOpen() const override { return device_ != 0; }
  const std::string& lastError() const override { return error_; }

 private:
  static void callback(void* self, Uint8* stream, int bytes);

  engine::SoundMixer& mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool initialisedSdl_ = false;
  std::string error_;
};

}  // namespace app
