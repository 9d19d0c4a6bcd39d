/*
 * Connects the sound mixer to an SDL playback device. Opening has two steps, so that the slow
 * device search can run on another thread while the mixer is touched only in start(), on its own
 * thread. From then until close() SDL's audio thread pulls samples through the callback.
 */
#include "app/SdlAudioOutput.h"

#include "engine/sound/SoundData.h"

namespace app {

SdlAudioOutput::SdlAudioOutput(engine::SoundMixer& mixer) : mixer_(mixer) {}

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open() {
  if (device_) return true;
  if (!openDevice()) return false;
  start();
  return true;
}

bool SdlAudioOutput::openDevice() {
  if (device_) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = std::string("cannot start SDL audio: ") + SDL_GetError();
      return false;
    }
    // Remembers that audio was started here, so that only then is it shut down again.
    initialisedSdl_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = engine::SoundData::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms: short enough that a tap's sound answers at once
  want.callback = &SdlAudioOutput::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device really uses.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    error_ = std::string("no audio device, playing silent: ") + SDL_GetError();
    if (initialisedSdl_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialisedSdl_ = false;
    return false;
  }
  return true;
}

void SdlAudioOutput::start() {
  if (!device_) return;
  // The device opens paused; the mixer goes live first, so that the first callback finds it ready.
  mixer_.beginLive();
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOutput::close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);  // waits for a running callback to return
  device_ = 0;
  // Only after the device is closed, when no callback can still be rendering from the mixer.
  mixer_.endLive();
  if (initialisedSdl_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  initialisedSdl_ = false;
}

void SdlAudioOutput::callback(void* self, Uint8* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  // A stereo frame is two floats, 8 bytes: a buffer of 8192 bytes asks for 1024 frames.
  output->mixer_.renderLive(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace app
