#include "engine/sound/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/events/ErrorReporter.h"

namespace engine {

namespace {
// A stop heard live fades over about 6 ms: cutting a wave mid-swing clicks.
constexpr int kFadeFrames = 256;

// A channel played above volume 1 bends smoothly into the -1..1 range instead of being cut flat:
// below the knee nothing changes, above it the curve keeps its slope at the knee and never
// reaches full scale, so nothing wraps and no corner clicks. Channels at volume 1 or less pass
// as they are.
constexpr float kKnee = 0.75f;
float saturate(float x) {
  const float m = std::fabs(x);
  if (m <= kKnee) return x;
  const float bent = kKnee + (1 - kKnee) * std::tanh((m - kKnee) / (1 - kKnee));
  return std::copysign(bent, x);
}
}  // namespace

SoundMixer::SoundMixer(Scheduler& scheduler) : scheduler_(scheduler), self_(std::make_shared<SoundMixer*>(this)) {}

SoundMixer::~SoundMixer() {
  for (auto& channel : playing_) {
    scheduler_.cancel(channel->completion_);
    channel->finish(channel->position());
  }
  playing_.clear();
}

std::shared_ptr<SoundChannel> SoundMixer::play(const std::string& name, const std::shared_ptr<const SoundSource>& data,
                                               double startMs, int loops, SoundTransform transform) {
  if (!data || playing_.size() >= kMaxChannels) return nullptr;
  loops = std::max(loops, 1);
  startMs = std::clamp(startMs, 0.0, data->lengthMs());
  const int64_t offset = std::min(SoundSource::msToFrames(startMs), data->frames());
  // Made here, on the main thread, so the audio thread never waits on a decode or an open.
  std::unique_ptr<SoundReader> reader;
  if (offset < data->frames() && !(reader = data->reader())) return nullptr;
  const int64_t now = scheduler_.clock().nowMicros();
  auto channel = std::make_shared<SoundChannel>(SoundChannel::Key{}, *this, name, data, now, startMs, loops, transform);
  channel->voiceId_ = nextVoiceId_++;

  if (reader) {
    std::lock_guard lock(mutex_);
    clockFrame_ = SoundSource::microsToFrames(now);
    voices_.push_back({channel->voiceId_, data, std::move(reader), clockFrame_, offset, loops,
                       static_cast<float>(transform.volume), static_cast<float>(transform.pan)});
  }
  // A zero-length play still completes, but from the scheduler, never inside play().
  std::weak_ptr<SoundChannel> weak = channel;
  channel->completion_ = scheduler_.scheduleAt(now + msToMicros(channel->durationMs()), [this, weak] {
    if (auto c = weak.lock()) complete(c);
  });
  playing_.push_back(channel);
  if (started_.size() == kKeptStartedNames) started_.erase(started_.begin());
  started_.push_back(name);
  return channel;
}

void SoundMixer::stop(SoundChannel& channel) {
  auto keep = channel.shared<SoundChannel>();  // the mixer may hold the last reference
  scheduler_.cancel(channel.completion_);
  {
    std::lock_guard lock(mutex_);
    clockFrame_ = SoundSource::microsToFrames(scheduler_.clock().nowMicros());
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == channel.voiceId_; });
    if (it != voices_.end()) {
      if (live_ && it->liveStart >= 0)
        it->fadeLeft = kFadeFrames;
      else
        voices_.erase(it);
    }
  }
  detach(channel, channel.position());
}

void SoundMixer::complete(const std::shared_ptr<SoundChannel>& channel) {
  {
    std::lock_guard lock(mutex_);
    clockFrame_ = SoundSource::microsToFrames(scheduler_.clock().nowMicros());
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == channel->voiceId_; });
    if (it != voices_.end()) {
      // Live output runs a little behind the clock: let it play the last few milliseconds.
      if (live_)
        it->retired = true;
      else
        voices_.erase(it);
    }
  }
  detach(*channel, channel->data_->lengthMs());
  // Out of the playing list first, so a listener that plays again finds a free channel.
  guarded([&] { channel->dispatchEvent(Event::SOUND_COMPLETE); });
}

void SoundMixer::detach(SoundChannel& channel, double finalPosition) {
  playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                [&](const std::shared_ptr<SoundChannel>& c) { return c.get() == &channel; }),
                 playing_.end());
  channel.finish(finalPosition);
}

void SoundMixer::updateVoice(const SoundChannel& channel) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.id == channel.voiceId_) {
      v.volume = static_cast<float>(channel.transform_.volume);
      v.pan = static_cast<float>(channel.transform_.pan);
    }
}

void SoundMixer::stopAll() {
  // Stopping edits playing_, so walk a copy.
  auto channels = playing_;
  for (auto& c : channels) c->stop();
}

double SoundMixer::volume() const {
  std::lock_guard lock(mutex_);
  return volume_;
}

void SoundMixer::setVolume(double volume) {
  std::lock_guard lock(mutex_);
  volume_ = std::max(volume, 0.0);
}

double SoundMixer::duckGain() const {
  std::lock_guard lock(mutex_);
  return duck_;
}

void SoundMixer::setDuckGain(double gain) {
  std::lock_guard lock(mutex_);
  duck_ = std::clamp(gain, 0.0, 1.0);
}

void SoundMixer::passDucking(const SoundChannel& channel) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_)
    if (v.id == channel.voiceId_) v.ducked = false;
}

std::vector<std::string> SoundMixer::playingNames() const {
  std::vector<std::string> names;
  for (const auto& c : playing_) names.push_back(c->name());
  return names;
}

void SoundMixer::renderMix(float* out, int frames, int64_t startMicros) {
  std::lock_guard lock(mutex_);
  mixLocked(out, frames, SoundSource::microsToFrames(startMicros), false);
}

void SoundMixer::beginLive() {
  std::lock_guard lock(mutex_);
  live_ = true;
  liveCursor_ = 0;
  clockFrame_ = SoundSource::microsToFrames(scheduler_.clock().nowMicros());
  for (Voice& v : voices_) v.liveStart = -1;
}

void SoundMixer::endLive() {
  std::lock_guard lock(mutex_);
  live_ = false;
  voices_.erase(
      std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.retired || v.fadeLeft >= 0; }),
      voices_.end());
  for (Voice& v : voices_) v.liveStart = -1;
}

void SoundMixer::renderLive(float* out, int frames) {
  std::lock_guard lock(mutex_);
  if (!live_) {
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    return;
  }
  mixLocked(out, frames, liveCursor_, true);
  liveCursor_ += frames;
}

void SoundMixer::mixLocked(float* out, int frames, int64_t first, bool live) {
  std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
  const int64_t last = first + frames;
  for (Voice& v : voices_) {
    if (live && v.liveStart < 0) {
      // First heard now: place it as far along as the clock has moved since it started (for a
      // sound just played, that is no way at all, so its attack is never cut).
      v.liveStart = first - std::max<int64_t>(0, clockFrame_ - v.startFrame);
    }
    const int64_t start = live ? v.liveStart : v.startFrame;
    const int64_t loopLength = v.data->frames() - v.offsetFrame;
    const int64_t end = start + loopLength * v.loops;
    int64_t from = std::max(first, start), to = std::min(last, end);
    if (live && v.fadeLeft >= 0) to = std::min(to, from + v.fadeLeft);
    if (from >= to) {
      if (live && v.fadeLeft > 0) v.fadeLeft = 0;
      continue;
    }
    const float gain = static_cast<float>(v.volume * volume_ * (v.ducked ? duck_ : 1.0));
    const float gl = gain * panGain(v.pan, 0), gr = gain * panGain(v.pan, 1);
    const bool loud = gain > 1.0f;
    const int64_t frames = v.data->frames();
    int64_t at = v.offsetFrame + (from - start) % loopLength;
    for (int64_t f = from; f < to;) {
      // A run of samples up to the reader's chunk end or the loop's end, whichever comes first.
      int64_t run = 0;
      const float* s = v.reader->read(at, std::min(to - f, frames - at), &run);
      for (int64_t i = 0; i < run; ++i, ++f) {
        float fade = 1.0f;
        if (live && v.fadeLeft >= 0) fade = static_cast<float>(v.fadeLeft--) / kFadeFrames;
        float l = s[2 * i] * gl * fade, r = s[2 * i + 1] * gr * fade;
        if (loud) {
          l = saturate(l);
          r = saturate(r);
        }
        out[2 * (f - first)] += l;
        out[2 * (f - first) + 1] += r;
      }
      at += run;
      if (at == frames) at = v.offsetFrame;
    }
  }
  if (live) {
    // Voices the main thread has let go: faded out, or complete and played to their end.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) {
                                   int64_t end = v.liveStart + (v.data->frames() - v.offsetFrame) * v.loops;
                                   return v.fadeLeft == 0 || (v.retired && end <= last);
                                 }),
                  voices_.end());
  }
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
