#include "engine/sound/SoundData.h"

#include <sndfile.h>

#include <cmath>

namespace engine {

SoundData::SoundData(std::vector<float> interleavedStereo) : samples_(std::move(interleavedStereo)) {
  if (samples_.size() % 2) samples_.pop_back();
}

std::shared_ptr<SoundData> SoundData::load(const std::filesystem::path& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<SoundData> {
    if (error) *error = "cannot load sound " + path.string() + ": " + why;
    return nullptr;
  };
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return fail(sf_strerror(nullptr));
  if (info.channels < 1 || info.samplerate < 1) {
    sf_close(file);
    return fail("no audio channels");
  }
  std::vector<float> raw(static_cast<size_t>(info.frames) * info.channels);
  sf_count_t got = sf_readf_float(file, raw.data(), info.frames);
  sf_close(file);
  if (got < 0) return fail("read error");

  // To stereo: mono goes to both sides, extra channels are dropped.
  std::vector<float> stereo(static_cast<size_t>(got) * 2);
  for (sf_count_t i = 0; i < got; ++i) {
    const float* frame = &raw[static_cast<size_t>(i) * info.channels];
    stereo[2 * i] = frame[0];
    stereo[2 * i + 1] = info.channels > 1 ? frame[1] : frame[0];
  }
  if (info.samplerate == kSampleRate) return std::make_shared<SoundData>(std::move(stereo));

  // Linear interpolation is plenty for the short effects this would ever apply to.
  double step = static_cast<double>(info.samplerate) / kSampleRate;
  auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(got) / step));
  std::vector<float> resampled(outFrames * 2);
  for (size_t i = 0; i < outFrames; ++i) {
    double at = static_cast<double>(i) * step;
    auto j = static_cast<size_t>(at);
    size_t k = j + 1 < static_cast<size_t>(got) ? j + 1 : j;
    auto f = static_cast<float>(at - static_cast<double>(j));
    for (int c = 0; c < 2; ++c) resampled[2 * i + c] = stereo[2 * j + c] * (1 - f) + stereo[2 * k + c] * f;
  }
  return std::make_shared<SoundData>(std::move(resampled));
}

}  // namespace engine
