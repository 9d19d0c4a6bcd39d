/*
 * Works out a channel's position and level on demand from the scheduler's clock and the shared
 * samples. Stops and volume changes go to the mixer through mixer_, and a null mixer_ marks the
 * channel as ended. finish() makes that switch, after which position() returns the stored value
 * and peak() returns 0.
 */
#include "engine/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/SoundMixer.h"

namespace engine {

SoundChannel::SoundChannel(Key, SoundMixer& mixer, std::string name, std::shared_ptr<const SoundSource> data,
                           int64_t startMicros, double startMs, int loops, SoundTransform transform)
    : mixer_(&mixer),
      name_(std::move(name)),
      data_(std::move(data)),
      startMicros_(startMicros),
      startMs_(startMs),
      loops_(loops),
      transform_(transform) {}

double SoundChannel::position() const {
  if (!mixer_) return finalPosition_;
  double elapsed = static_cast<double>(mixer_->scheduler().clock().nowMicros() - startMicros_) / 1000.0;
  double loop = loopLengthMs();
  if (loop <= 0 || elapsed >= durationMs()) return data_->lengthMs();
  // A 1000 ms sound started at 400 with 2 loops has 600 ms loops: 700 ms in, this gives 500; from
  // 1200 ms on, the line above gives 1000.
  return startMs_ + std::fmod(std::max(elapsed, 0.0), loop);
}

void SoundChannel::stop() {
  if (mixer_) mixer_->stop(*this);
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
  transform_ = transform;
  if (mixer_) mixer_->updateVoice(*this);
}

double SoundChannel::peak(int side) const {
  if (!mixer_) return 0;
  // Over the next 1/60 s from the position: about what a level meter drawn this frame shows.
  int64_t from = SoundSource::msToFrames(position());
  // The window ends at the sound's last frame and does not wrap into the next loop, so it shrinks
  // near the end.
  const int64_t to = std::min(data_->frames(), from + SoundSource::kSampleRate / 60);
  float loudest = 0;
  auto reader = from < to ? data_->reader() : nullptr;
  while (reader && from < to) {
    int64_t count = 0;
    const float* s = reader->read(from, to - from, &count);
    for (int64_t i = 0; i < count; ++i) loudest = std::max(loudest, std::abs(s[2 * i + side]));
    from += count;
  }
  double level = loudest * transform_.volume * mixer_->volume() * panGain(transform_.pan, side);
  return std::min(level, 1.0);
}

void SoundChannel::finish(double finalPosition) {
  finalPosition_ = finalPosition;
  mixer_ = nullptr;
  completion_ = 0;
}

}  // namespace engine
