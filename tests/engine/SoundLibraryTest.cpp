#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/sound/SoundData.h"
#include "engine/sound/SoundLibrary.h"

using namespace engine;

namespace {

const std::filesystem::path kBuiltSounds = TOYPHONE_BUILD_DIR "/sounds";

TEST(SoundLibrary, MakesSoundsByPlainNameOnlyAndSharesTheirData) {
  Clock clock;
  Scheduler scheduler(clock);
  SoundMixer mixer(scheduler);
  SoundLibrary library(mixer, kBuiltSounds);
  for (const char* bad : {"", "../sounds/sk1", "sounds/sk1", "..", "sk1.wav", "sk 1", "nosuchsound"}) {
    EXPECT_FALSE(library.has(bad)) << bad;
    EXPECT_EQ(library.create(bad), nullptr) << bad;
  }
  ASSERT_TRUE(library.has("sk1"));
  auto first = library.create("sk1"), second = library.create("sk1");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->data(), second->data());
  EXPECT_EQ(first->name(), "sk1");
  EXPECT_NE(first->play(), nullptr);
  EXPECT_EQ(mixer.playingNames(), std::vector<std::string>{"sk1"});
}

// Making a Sound reads only the file's header: an effect is decoded when first played and
// kept for every later Sound of it; the music is read from its file as it plays.
TEST(SoundLibrary, DecodesAnEffectOnFirstPlayAndNeverTheMusicWhole) {
  Clock clock;
  Scheduler scheduler(clock);
  SoundMixer mixer(scheduler);
  SoundLibrary library(mixer, kBuiltSounds);
  auto effect = library.create("sk3"), music = library.create("bgsnd1");
  ASSERT_TRUE(effect && music);
  EXPECT_GT(music->length(), 20000);
  EXPECT_EQ(library.decodedBytes(), 0u);
  ASSERT_TRUE(music->play(0, 2));
  EXPECT_EQ(library.decodedBytes(), 0u);
  ASSERT_TRUE(effect->play());
  const size_t effectBytes = library.decodedBytes();
  EXPECT_EQ(effectBytes, size_t(effect->data()->frames()) * 2 * sizeof(float));
  ASSERT_TRUE(library.create("sk3")->play());
  EXPECT_EQ(library.decodedBytes(), effectBytes);
}

// What is heard is the same, sample for sample, whether the sounds come from the library (the
// music streamed a chunk at a time, the effect decoded on first play) or were decoded whole:
// across the music's loop point, from a start inside it, under an effect played loud.
TEST(SoundLibrary, MixesStreamedAndFirstPlaySoundsExactlyAsDecodedOnes) {
  auto mix = [](bool fromLibrary) {
    Clock clock;
    Scheduler scheduler(clock);
    SoundMixer mixer(scheduler);
    SoundLibrary library(mixer, kBuiltSounds);
    auto make = [&](const std::string& name) {
      if (fromLibrary) return library.create(name);
      std::string error;
      return std::make_shared<Sound>(mixer, name, SoundData::load(kBuiltSounds / (name + ".wav"), &error));
    };
    auto music = make("bgsnd1"), effect = make("sk3");
    const int64_t loopAt = music->data()->frames() - SoundData::msToFrames(1500);  // from 1.5 s in
    auto first = music->play(1500, 3, SoundTransform{0.8, -0.3});
    scheduler.runUntil(loopAt * 10000 / 441 - 500'000);
    auto second = music->play(0, 1, SoundTransform{0.5, 0.4});
    auto loud = effect->play(0, 2, SoundTransform{1.4, 0.5});
    std::vector<float> out(2 * 3 * SoundData::kSampleRate);
    // In uneven windows, so that neither chunks nor loops fall on a window's edge.
    const int window = 997;
    const int64_t from = loopAt - SoundData::kSampleRate;
    for (size_t done = 0; done + 2 * window <= out.size(); done += 2 * window)
      mixer.renderMix(out.data() + done, window, (from + int64_t(done / 2)) * 10000 / 441);
    return out;
  };
  const std::vector<float> streamed = mix(true), decoded = mix(false);
  ASSERT_EQ(streamed.size(), decoded.size());
  size_t differ = 0, heard = 0;
  for (size_t i = 0; i < streamed.size(); ++i) differ += streamed[i] != decoded[i], heard += decoded[i] != 0;
  EXPECT_EQ(differ, 0u);
  EXPECT_GT(heard, streamed.size() / 2);
}

TEST(SoundData, SpreadsMonoToBothSidesAndResamplesTo44100) {
  auto path = std::filesystem::temp_directory_path() / "toyphone-sound-mono-22050.wav";
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  std::vector<float> mono(22050, 0.25f);
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_TRUE(f);
  sf_writef_float(f, mono.data(), 22050);
  sf_close(f);
  std::string error;
  auto data = SoundData::load(path, &error);
  std::filesystem::remove(path);
  ASSERT_TRUE(data) << error;
  EXPECT_NEAR(data->lengthMs(), 1000, 0.1);
  EXPECT_FLOAT_EQ(data->samples()[2 * 1000], 0.25f);
  EXPECT_FLOAT_EQ(data->samples()[2 * 1000 + 1], 0.25f);
  EXPECT_EQ(SoundData::load("/nonexistent/x.wav", &error), nullptr);
  EXPECT_NE(error.find("/nonexistent/x.wav"), std::string::npos);
}

TEST(BuiltSounds, MusicLoopsWithoutAClickAndEffectsStayShort) {
  std::string error;
  auto music = SoundData::load(kBuiltSounds / "bgsnd1.wav", &error);
  ASSERT_TRUE(music) << error;
  EXPECT_GE(music->lengthMs(), 20000);
  const std::vector<float>& s = music->samples();
  const int64_t n = music->frames();
  for (int side = 0; side < 2; ++side) {
    // A click is a jump far bigger than the steps the music itself makes.
    std::vector<float> steps;
    for (int64_t i = 1; i < n; ++i) steps.push_back(std::abs(s[2 * i + side] - s[2 * (i - 1) + side]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    float typical = steps[steps.size() * 99 / 100];
    float wrap = std::abs(s[side] - s[2 * (n - 1) + side]);
    EXPECT_LE(wrap, typical) << "side " << side;
  }
  for (const char* effect : {"sk1", "sk2", "sk3", "sk4", "sk5", "ClickSound3"}) {
    auto data = SoundData::load(kBuiltSounds / (std::string(effect) + ".wav"), &error);
    ASSERT_TRUE(data) << error;
    EXPECT_LT(data->lengthMs(), 1000) << effect;
    float peak = 0;
    for (float v : data->samples()) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, 0.71f) << effect;
    EXPECT_GT(peak, 0.1f) << effect;
  }
}

}  // namespace
