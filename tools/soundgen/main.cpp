// toyphone-soundgen RECIPE.json OUT.wav: renders one sound recipe (see art/sounds/README.md)
// into a 44100 Hz 16-bit stereo WAV.
#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/soundgen/Recipe.h"
#include "tools/soundgen/Renderer.h"

namespace {

// Success is read from error alone, so the caller must pass it in empty.
bool writeWav(const std::filesystem::path& path, const soundgen::StereoBuffer& sound, std::string& error) {
  SF_INFO info{};
  info.samplerate = soundgen::kSampleRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    error = sf_strerror(nullptr);
    return false;
  }
  // Without clipping, libsndfile lets a sample beyond full scale wrap round when it is turned into
  // 16 bits, which is heard as a loud crack.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  // Left samples take the even places and right the odd ones: frame 3 lands at 6 and 7. The frame
  // count comes from left, so right must be at least as long.
  std::vector<float> interleaved(sound.frames() * 2);
  for (size_t i = 0; i < sound.frames(); ++i) {
    interleaved[2 * i] = sound.left[i];
    interleaved[2 * i + 1] = sound.right[i];
  }
  sf_count_t written = sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(sound.frames()));
  if (written != static_cast<sf_count_t>(sound.frames())) error = sf_strerror(file);
  sf_close(file);
  return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: toyphone-soundgen RECIPE.json OUT.wav\n");
    return 2;
  }
  const char* recipePath = argv[1];
  try {
    std::ifstream in(recipePath);
    if (!in) throw soundgen::RecipeError("cannot open the recipe");
    // The last two arguments make a syntax error throw, which ends in the catch below, and let the
    // recipe hold comments.
    soundgen::Recipe recipe = soundgen::parseRecipe(nlohmann::json::parse(in, nullptr, true, true));
    soundgen::StereoBuffer sound = soundgen::render(recipe);
    std::string error;
    if (!writeWav(argv[2], sound, error)) {
      // A half-written WAV must not stay behind and pass for a finished sound.
      std::filesystem::remove(argv[2]);
      std::fprintf(stderr, "%s: cannot write %s: %s\n", recipePath, argv[2], error.c_str());
      return 1;
    }
    soundgen::Loudness l = soundgen::measure(sound);
    std::printf("%s: %.3f s, peak %.3f, gated rms %.3f\n", argv[2], double(sound.frames()) / soundgen::kSampleRate,
                l.peak, l.gatedRms);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", recipePath, e.what());
    return 1;
  }
}
