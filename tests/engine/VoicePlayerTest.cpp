#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/sound/VoicePlayer.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace {

// A folder of three Ogg voices (a 500 ms, b 300 ms, c 400 ms) and their manifest.
class VoicePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("voices-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    writeOgg("line_a", 500);
    writeOgg("line_b", 300);
    writeOgg("line_c", 400);
    std::ofstream(dir_ / "voices.json") << R"({"lines": {"a": {"file": "line_a.ogg"}, "b": {"file": "line_b.ogg"},
                                              "c": {"file": "line_c.ogg"}}})";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void writeOgg(const std::string& name, int ms) {
    SF_INFO info{};
    info.samplerate = SoundSource::kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* f = sf_open((dir_ / (name + ".ogg")).c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    std::vector<float> tone(static_cast<size_t>(SoundSource::msToFrames(ms)));
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * static_cast<float>(std::sin(i * 0.05));
    sf_writef_float(f, tone.data(), static_cast<sf_count_t>(tone.size()));
    sf_close(f);
  }

  void advance(double ms) { scheduler_.runUntil(clock_.nowMicros() + msToMicros(ms)); }

  std::filesystem::path dir_;
  Clock clock_;
  Scheduler scheduler_{clock_};
  SoundMixer mixer_{scheduler_};
};

TEST_F(VoicePlayerTest, SaysLinesOneAtATimeInOrderAndDucksTheRestMeanwhile) {
  VoicePlayer voices(mixer_, dir_);
  ASSERT_EQ(voices.lineCount(), 3u) << voices.loadError();
  voices.say("a");
  voices.say("b");
  voices.say("b");  // already waiting: not twice
  voices.say("nosuchline");
  EXPECT_EQ(voices.speaking(), "a");
  EXPECT_EQ(voices.waiting(), 1u);
  EXPECT_EQ(mixer_.channelCount(), 1u);
  // The duck ramps down over its ramp, not at once.
  advance(VoicePlayer::kRampMs / 2);
  EXPECT_GT(mixer_.duckGain(), VoicePlayer::kDuckGain + 0.1);
  EXPECT_LT(mixer_.duckGain(), 0.9);
  advance(VoicePlayer::kRampMs);
  EXPECT_DOUBLE_EQ(mixer_.duckGain(), VoicePlayer::kDuckGain);
  advance(500 - 1.5 * VoicePlayer::kRampMs + 1);
  EXPECT_EQ(voices.speaking(), "b");  // b follows a with no gap and no overlap
  EXPECT_EQ(mixer_.channelCount(), 1u);
  EXPECT_DOUBLE_EQ(mixer_.duckGain(), VoicePlayer::kDuckGain);
  advance(300);
  EXPECT_EQ(voices.speaking(), "");
  EXPECT_EQ(voices.spoken(), (std::vector<std::string>{"a", "b"}));
  advance(VoicePlayer::kRampMs + VoicePlayer::kRampStepMs);
  EXPECT_DOUBLE_EQ(mixer_.duckGain(), 1.0);
  EXPECT_EQ(scheduler_.pendingCount(), 0u);
}

TEST_F(VoicePlayerTest, RepeatCutsWhatSpeaksAndStopOrDisablingSilencesAll) {
  VoicePlayer voices(mixer_, dir_);
  voices.say("a");
  voices.say("b");
  advance(100);
  voices.repeat("c");  // the child tapped c: a stops, b is forgotten
  EXPECT_EQ(voices.speaking(), "c");
  EXPECT_EQ(voices.waiting(), 0u);
  EXPECT_EQ(mixer_.playingNames(), std::vector<std::string>{"line_c"});
  voices.say("a");
  voices.stop();
  EXPECT_EQ(voices.speaking(), "");
  EXPECT_EQ(mixer_.channelCount(), 0u);
  advance(1000);
  EXPECT_EQ(voices.spoken(), (std::vector<std::string>{"a", "c"}));
  EXPECT_DOUBLE_EQ(mixer_.duckGain(), 1.0);

  voices.setEnabled(false);
  voices.say("a");
  voices.repeat("b");
  EXPECT_EQ(mixer_.channelCount(), 0u);
  EXPECT_EQ(voices.spoken().size(), 2u);
}

TEST_F(VoicePlayerTest, KeepsOnlyTheLinesSpokenLast) {
  VoicePlayer voices(mixer_, dir_);
  const size_t lines = VoicePlayer::kKeptSpokenLines + 3;
  for (size_t i = 0; i < lines; ++i) voices.repeat(i % 3 ? "b" : "a");  // each cuts the one before
  const auto& kept = voices.spoken();
  ASSERT_EQ(kept.size(), VoicePlayer::kKeptSpokenLines);
  EXPECT_EQ(kept.front(), "a");  // the fourth line said: the first three are forgotten
  EXPECT_EQ(kept.back(), (lines - 1) % 3 ? "b" : "a");
}

TEST_F(VoicePlayerTest, AVoiceIsKeptCompressedAndDecodedAsItPlays) {
  SoundLibrary library(mixer_, dir_);
  auto sound = library.create("line_a");
  ASSERT_TRUE(sound);
  EXPECT_NEAR(sound->length(), 500, 1);
  ASSERT_TRUE(sound->play());
  EXPECT_EQ(library.decodedBytes(), 0u);
  // Playing it really reads the tone, through the ducking's pass.
  std::vector<float> out(2 * 4410);
  mixer_.setDuckGain(0.25);
  mixer_.renderMix(out.data(), 4410, 0);
  float loudest = 0;
  for (float s : out) loudest = std::max(loudest, std::fabs(s));
  EXPECT_NEAR(loudest, 0.3f * 0.25f, 0.02f);
}

// A German folder as the build writes it, the same file names as the English: a is there (900 ms
// against English's 500), b is in the manifest but its file is missing, c is not translated.
TEST_F(VoicePlayerTest, ALanguageSaysItsOwnLinesAndEnglishWhereOneIsMissing) {
  std::filesystem::create_directories(dir_ / "de");
  writeOgg("de/line_a", 900);
  std::ofstream(dir_ / "de" / "voices.json") << R"({"lines": {"a": {"file": "line_a.ogg"},
                                                   "b": {"file": "line_b.ogg"}}})";
  VoicePlayer voices(mixer_, dir_);
  voices.say("a");
  voices.setLanguage("de");  // silences what speaks
  EXPECT_EQ(voices.speaking(), "");
  EXPECT_EQ(voices.language(), "de");
  EXPECT_EQ(voices.lineCount(), 3u);
  EXPECT_EQ(voices.languageLineCount(), 1u);
  voices.say("a");
  voices.say("b");
  advance(700);
  EXPECT_EQ(voices.speaking(), "a");  // still the German a, longer than the English one
  advance(300);
  EXPECT_EQ(voices.speaking(), "b");  // in English, its German file missing
  advance(300);
  EXPECT_EQ(voices.speaking(), "");
  voices.repeat("c");
  EXPECT_EQ(voices.speaking(), "c");

  // A language not built, a code that would leave the folder, and none: English alone.
  for (const std::string code : {"fr", "../de", "DE", ""}) {
    voices.setLanguage(code);
    EXPECT_EQ(voices.languageLineCount(), 0u) << code;
    EXPECT_EQ(voices.lineCount(), 3u) << code;
  }
  EXPECT_EQ(voices.language(), "");
}

TEST_F(VoicePlayerTest, AMissingOrBrokenManifestLeavesNoLines) {
  VoicePlayer none(mixer_, dir_ / "nothere");
  EXPECT_EQ(none.lineCount(), 0u);
  EXPECT_NE(none.loadError().find("voices.json"), std::string::npos);
  std::ofstream(dir_ / "voices.json") << "{\"lines\": 3";
  VoicePlayer broken(mixer_, dir_);
  EXPECT_EQ(broken.lineCount(), 0u);
  EXPECT_FALSE(broken.loadError().empty());
  broken.say("a");
  EXPECT_EQ(mixer_.channelCount(), 0u);
}

}  // namespace
