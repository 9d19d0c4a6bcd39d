#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/sound/Sound.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundMixer.h"

using namespace engine;

namespace {

// A tone whose every frame is recognisable: left = frame / frames, right = -left.
std::shared_ptr<SoundData> ramp(int64_t frames) {
  std::vector<float> s(2 * frames);
  for (int64_t i = 0; i < frames; ++i) {
    s[2 * i] = static_cast<float>(i) / static_cast<float>(frames);
    s[2 * i + 1] = -s[2 * i];
  }
  return std::make_shared<SoundData>(std::move(s));
}

class SoundMixerTest : public ::testing::Test {
 protected:
  Clock clock;
  Scheduler scheduler{clock};
  SoundMixer mixer{scheduler};

  std::shared_ptr<Sound> sound(const std::string& name, int64_t frames = SoundData::kSampleRate) {
    return std::make_shared<Sound>(mixer, name, ramp(frames));
  }
  void advanceMs(double ms) { scheduler.runUntil(clock.nowMicros() + msToMicros(ms)); }
};

TEST_F(SoundMixerTest, PositionFollowsTheClockFromTheStartOffsetAndEachLoopRestartsThere) {
  auto channel = sound("a")->play(250, 3);  // 1000 ms sound: loops of 750 ms from 250 ms
  ASSERT_TRUE(channel);
  EXPECT_DOUBLE_EQ(channel->position(), 250);
  advanceMs(100);
  EXPECT_DOUBLE_EQ(channel->position(), 350);
  advanceMs(650);  // 750 ms in: the second loop begins at the start offset
  EXPECT_DOUBLE_EQ(channel->position(), 250);
  advanceMs(800);
  EXPECT_DOUBLE_EQ(channel->position(), 300);
}

TEST_F(SoundMixerTest, CompletesExactlyAtLengthTimesLoopsEvenWhenTheCallerDropsTheChannel) {
  struct Case {
    int loops;
    int times;  // how many times the sound really plays
  };
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{-3, 1}, Case{3, 3}}) {
    SCOPED_TRACE(c.loops);
    scheduler.runUntil(clock.nowMicros() + 12345);  // start somewhere odd on the clock
    const int64_t start = clock.nowMicros();
    int completions = 0;
    int64_t heardAt = -1;
    {
      auto channel = sound("a")->play(0, c.loops);
      channel
          ->addEventListener(Event::SOUND_COMPLETE,
                             [&](Event&) {
                               ++completions;
                               heardAt = clock.nowMicros();
                             })
          .detach();
    }
    const int64_t end = start + 1'000'000LL * c.times;
    scheduler.runUntil(end - 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(mixer.channelCount(), 1u);
    scheduler.runUntil(end + 5'000'000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(heardAt, end);
    EXPECT_EQ(mixer.channelCount(), 0u);
  }
}

TEST_F(SoundMixerTest, StopFreezesThePositionAndNeverCompletes) {
  auto channel = sound("a")->play(0, 2);
  int completions = 0;
  channel->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++completions; }).detach();
  advanceMs(1500);
  channel->stop();
  channel->stop();
  advanceMs(5000);
  EXPECT_DOUBLE_EQ(channel->position(), 500);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(mixer.channelCount(), 0u);
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(SoundMixerTest, StopAllStopsEveryChannelWithoutCompletions) {
  int completions = 0;
  std::vector<std::shared_ptr<SoundChannel>> channels;
  for (const char* name : {"a", "b", "c"}) {
    channels.push_back(sound(name)->play());
    channels.back()->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++completions; }).detach();
  }
  advanceMs(200);
  mixer.stopAll();
  advanceMs(5000);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(mixer.channelCount(), 0u);
  EXPECT_TRUE(mixer.playingNames().empty());
  for (auto& c : channels) EXPECT_DOUBLE_EQ(c->position(), 200);
}

TEST_F(SoundMixerTest, NamesListPlayingChannelsAndEveryStartInOrder) {
  auto a = sound("a", SoundData::kSampleRate / 10);  // 100 ms
  auto b = sound("b");
  auto c = sound("c");
  // Replaying from the completion listener is how a game chains sounds: it must find a channel.
  bool replayed = false;
  a->play()->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { replayed = a->play() != nullptr; }).detach();
  b->play();
  c->play();
  EXPECT_EQ(mixer.playingNames(), (std::vector<std::string>{"a", "b", "c"}));
  advanceMs(100);
  EXPECT_TRUE(replayed);
  EXPECT_EQ(mixer.playingNames(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(mixer.startedNames(), (std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST_F(SoundMixerTest, KeepsOnlyTheNamesStartedLast) {
  const size_t starts = 3 * SoundMixer::kKeptStartedNames + 5;
  for (size_t i = 0; i < starts; ++i) {
    sound("s" + std::to_string(i), 0)->play();  // zero length: each completes and frees its channel
    advanceMs(1);
  }
  const auto& kept = mixer.startedNames();
  ASSERT_EQ(kept.size(), SoundMixer::kKeptStartedNames);
  EXPECT_EQ(kept.front(), "s" + std::to_string(starts - SoundMixer::kKeptStartedNames));
  EXPECT_EQ(kept.back(), "s" + std::to_string(starts - 1));
}

TEST_F(SoundMixerTest, RefusesToPlayBeyondTheChannelLimitOrWithoutData) {
  auto s = sound("a");
  std::vector<std::shared_ptr<SoundChannel>> channels;
  for (size_t i = 0; i < SoundMixer::kMaxChannels; ++i) channels.push_back(s->play());
  for (auto& c : channels) ASSERT_TRUE(c);
  EXPECT_EQ(s->play(), nullptr);
  EXPECT_EQ(mixer.startedNames().size(), SoundMixer::kMaxChannels);
  channels[7]->stop();
  EXPECT_NE(s->play(), nullptr);
  EXPECT_EQ(Sound().play(), nullptr);
}

TEST_F(SoundMixerTest, AStartBeyondTheEndCompletesFromTheSchedulerNotInsidePlay) {
  auto channel = sound("a")->play(5000);
  int completions = 0;
  channel->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++completions; }).detach();
  EXPECT_EQ(completions, 0);
  scheduler.runUntil(clock.nowMicros());
  EXPECT_EQ(completions, 1);
}

TEST_F(SoundMixerTest, RenderMixPlacesASoundStartedAtAnOffsetOnTheRightSamples) {
  const int64_t frames = 4410;  // 100 ms
  auto data = ramp(frames);
  Sound s(mixer, "tone", data);
  scheduler.runUntil(10'000);    // the sound starts at frame 441 of the timeline
  auto channel = s.play(50, 2);  // from frame 2205 of the data, twice
  std::vector<float> out(2 * 6000);
  mixer.renderMix(out.data(), 6000, 0);  // frames 0 .. 5999 of the timeline
  const int64_t offset = 2205, loop = frames - offset;
  for (int64_t f = 0; f < 6000; ++f) {
    int64_t rel = f - 441;
    float expected = rel < 0 || rel >= 2 * loop ? 0.0f : data->samples()[2 * (offset + rel % loop)];
    ASSERT_FLOAT_EQ(out[2 * f], expected) << "frame " << f;
    ASSERT_FLOAT_EQ(out[2 * f + 1], -expected) << "frame " << f;
  }
}

TEST_F(SoundMixerTest, VolumePanAndGlobalVolumeScaleTheMix) {
  auto data = ramp(1000);
  Sound s(mixer, "tone", data);
  auto channel = s.play(0, 1, {0.5, 0.5});  // right full, left halved by the pan
  mixer.setVolume(0.5);
  std::vector<float> out(2 * 1000);
  mixer.renderMix(out.data(), 1000, 0);
  for (int f = 0; f < 1000; f += 97) {
    EXPECT_FLOAT_EQ(out[2 * f], data->samples()[2 * f] * 0.125f);
    EXPECT_FLOAT_EQ(out[2 * f + 1], data->samples()[2 * f + 1] * 0.25f);
  }
  channel->setSoundTransform({1.0, -1.0});  // left only
  mixer.renderMix(out.data(), 1000, 0);
  EXPECT_FLOAT_EQ(out[2 * 500], data->samples()[2 * 500] * 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 500 + 1], 0.0f);
  channel->stop();
  mixer.renderMix(out.data(), 1000, 0);
  EXPECT_FLOAT_EQ(out[2 * 500], 0.0f);
}

TEST_F(SoundMixerTest, LiveOutputHearsASoundFromTheNextBufferAndFadesAStop) {
  std::vector<float> data(2 * 44100, 0.5f);
  Sound s(mixer, "flat", std::make_shared<SoundData>(std::move(data)));
  mixer.beginLive();
  std::vector<float> out(2 * 512);
  mixer.renderLive(out.data(), 512);
  advanceMs(500);  // the live timeline and the clock need not agree
  auto channel = s.play();
  mixer.renderLive(out.data(), 512);
  EXPECT_FLOAT_EQ(out[0], 0.5f);  // the attack is not cut
  channel->stop();
  mixer.renderLive(out.data(), 512);
  EXPECT_GT(out[0], 0.4f);
  EXPECT_LT(out[2 * 255], 0.01f);
  EXPECT_FLOAT_EQ(out[2 * 300], 0.0f);
  mixer.endLive();
}

}  // namespace

TEST_F(SoundMixerTest, VolumesAboveOneSaturateSmoothlyWithoutWrappingOrCorners) {
  // The ramp rises steadily from 0 to 1; at volume 3 it asks for up to 3 times full scale.
  const int64_t frames = 3000;
  auto data = ramp(frames);
  Sound loud(mixer, "loud", data);
  ASSERT_TRUE(loud.play(0, 0, {3.0, 0}));
  std::vector<float> out(2 * frames);
  mixer.renderMix(out.data(), static_cast<int>(frames), 0);
  const float rampStep = 3.0f / frames;
  float steepest = 0, sharpestBend = 0, lastStep = rampStep;
  for (int64_t f = 0; f < frames; ++f) {
    const float asked = data->samples()[2 * f] * 3;
    const float left = out[2 * f], right = out[2 * f + 1];
    EXPECT_LE(left, 1.0f);
    EXPECT_FLOAT_EQ(right, -left);  // the same curve on both sides
    if (asked <= 0.75f) {
      EXPECT_FLOAT_EQ(left, asked);  // quiet samples pass untouched
    }
    if (f > 0) {
      const float step = left - out[2 * (f - 1)];
      EXPECT_GE(step, 0.0f) << "the mix wraps or folds back at frame " << f;
      steepest = std::max(steepest, step);
      sharpestBend = std::max(sharpestBend, std::fabs(step - lastStep));
      lastStep = step;
    }
  }
  // No corner: the curve never rises faster than the ramp asked for, and its slope changes
  // gradually (cutting flat at full scale would drop it from the ramp's to nothing at once).
  EXPECT_LE(steepest, rampStep + 1e-6f);
  EXPECT_LT(sharpestBend, 0.1f * rampStep);
  EXPECT_GT(out[2 * (frames - 1)], 0.99f);  // and it still reaches nearly full scale
}
