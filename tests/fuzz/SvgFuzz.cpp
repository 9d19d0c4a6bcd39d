// The SVG loading path on arbitrary bytes as a picture file: measuring and rasterizing the whole
// document, and the first element with an id, at a few scales, as pictures and the art's
// checks do. librsvg itself is not instrumented; what is fuzzed is our handling of what it
// hands back (sizes, boxes, failures).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/raster/PictureCache.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

// The value of the first id="..." (or id='...') in the bytes, as art names a picture's element.
std::string firstId(const std::string& text) {
  for (char quote : {'"', '\''}) {
    std::string opener = std::string("id=") + quote;
    size_t at = text.find(opener);
    if (at == std::string::npos) continue;
    size_t begin = at + opener.size(), end = text.find(quote, begin);
    if (end != std::string::npos) return text.substr(begin, end - begin);
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeScratch("p.svg", data, size);
  engine::PictureCache cache(fuzz::scratchFolder());
  std::string id = firstId(std::string(reinterpret_cast<const char*>(data), size));
  for (const std::string& element : {std::string(), id}) {
    if (!cache.info("p.svg", element)) continue;
    for (double scale : {0.5, 1.0, 3.0}) cache.raster("p.svg", element, scale);
  }
  return 0;
}
