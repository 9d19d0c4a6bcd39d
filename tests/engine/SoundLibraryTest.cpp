#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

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
