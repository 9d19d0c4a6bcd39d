// The art manifest reader and the library's checks on arbitrary bytes as symbols.json, in a
// folder that also holds one small picture, so that references to it resolve and clips reach
// their placement checks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

const char kPicture[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
    "<rect id='dot' x='2' y='2' width='6' height='6' fill='#e65'/></svg>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::scratchFolder() / "art";
  std::filesystem::create_directories(folder);
  fuzz::writeScratch("art/p.svg", reinterpret_cast<const uint8_t*>(kPicture), sizeof kPicture - 1);
  fuzz::writeScratch("art/symbols.json", data, size);
  engine::ArtLibrary library(folder);
  std::vector<std::string> errors;
  library.load(&errors);
  library.checkPictures(&errors);
  engine::ClassRegistry registry;
  library.registerSymbols(registry);
  library.validate(registry);
  for (const std::string& name : library.symbolNames()) library.timeline(name);
  return 0;
}
