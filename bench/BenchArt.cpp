/*
 * Keeps a set of SVG pictures as text in the program and writes them out as files, so that a
 * benchmark can load art from a folder without needing any on disk beforehand. One table pairs
 * file names with documents; the constructor makes a fresh folder, walks the table once, writes
 * each entry and records its name, and the destructor deletes the folder. The table's order
 * becomes the order of files(), which BusyScene relies on when it skips the first entry as the
 * backdrop. The object has to outlive whatever still loads pictures from its folder.
 */
#include "bench/BenchArt.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <utility>

namespace bench {

namespace {

// Each picture: a file name and its whole SVG document. Sizes are about those of the
// objects in a game screen (80 to 160 units) so the rasters are of realistic size.
const std::vector<std::pair<std::string, std::string>>& pictures() {
  // The delimiter svg in the raw strings is needed: attributes such as fill="url(#g)" contain a
  // closing bracket followed by a quote, which would end a plain raw string early. Each entry
  // becomes a file of its own, so gradient ids such as g can recur from one picture to the next,
  // but must stay unique within one. The backdrop has to stay first. The eleven entries after it
  // are the props that BusyScene places, and its 44 pictures are four rounds of those eleven, so
  // adding or removing an entry changes how often each prop appears there.
  static const std::vector<std::pair<std::string, std::string>> all = {
      {BenchArt::kBackground,
       R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="800" viewBox="0 0 480 800">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#8fd3ff"/><stop offset="1" stop-color="#e8f7ff"/>
    </linearGradient>
    <radialGradient id="hill" cx="0.5" cy="0.3" r="0.7">
      <stop offset="0" stop-color="#9be37a"/><stop offset="1" stop-color="#4fae3c"/>
    </radialGradient>
  </defs>
  <rect width="480" height="800" fill="url(#sky)"/>
  <ellipse cx="120" cy="760" rx="260" ry="140" fill="url(#hill)" stroke="#2f6b22" stroke-width="3"/>
  <ellipse cx="400" cy="780" rx="220" ry="120" fill="url(#hill)" stroke="#2f6b22" stroke-width="3"/>
  <rect x="-10" y="700" width="500" height="110" rx="30" fill="#6cc24a" stroke="#2f6b22" stroke-width="3"/>
</svg>)svg"},
      {"balloon.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="120" viewBox="0 0 80 120">
  <defs>
    <radialGradient id="g" cx="0.35" cy="0.3" r="0.7">
      <stop offset="0" stop-color="#ffb3c1"/><stop offset="0.6" stop-color="#ff4d6d"/><stop offset="1" stop-color="#c9184a"/>
    </radialGradient>
  </defs>
  <path d="M40 84 Q36 100 44 118" fill="none" stroke="#5a3e2b" stroke-width="3" stroke-linecap="round"/>
  <ellipse cx="40" cy="42" rx="34" ry="40" fill="url(#g)" stroke="#7a0f2e" stroke-width="3"/>
  <path d="M34 82 L46 82 L40 90 Z" fill="#c9184a" stroke="#7a0f2e" stroke-width="3" stroke-linejoin="round"/>
</svg>)svg"},
      {"star.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <defs>
    <linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#fff3a3"/><stop offset="1" stop-color="#ffb703"/>
    </linearGradient>
  </defs>
  <path d="M50 6 L62 36 L95 38 L69 58 L78 92 L50 73 L22 92 L31 58 L5 38 L38 36 Z" fill="url(#g)"
        stroke="#b36b00" stroke-width="3" stroke-linejoin="round"/>
  <circle cx="40" cy="48" r="4" fill="#3b2a4a"/><circle cx="60" cy="48" r="4" fill="#3b2a4a"/>
  <path d="M40 60 Q50 68 60 60" fill="none" stroke="#3b2a4a" stroke-width="3" stroke-linecap="round"/>
</svg>)svg"},
      {"sun.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
  <defs>
    <radialGradient id="g" cx="0.4" cy="0.4" r="0.6">
      <stop offset="0" stop-color="#fff7c2"/><stop offset="1" stop-color="#ffc300"/>
    </radialGradient>
  </defs>
  <g fill="#ffd60a" stroke="#e09f00" stroke-width="3">
    <rect x="54" y="2" width="12" height="26" rx="6"/>
    <rect x="54" y="92" width="12" height="26" rx="6"/>
    <rect x="2" y="54" width="26" height="12" rx="6"/>
    <rect x="92" y="54" width="26" height="12" rx="6"/>
    <rect x="54" y="2" width="12" height="26" rx="6" transform="rotate(45 60 60)"/>
    <rect x="54" y="92" width="12" height="26" rx="6" transform="rotate(45 60 60)"/>
    <rect x="2" y="54" width="26" height="12" rx="6" transform="rotate(45 60 60)"/>
    <rect x="92" y="54" width="26" height="12" rx="6" transform="rotate(45 60 60)"/>
  </g>
  <circle cx="60" cy="60" r="32" fill="url(#g)" stroke="#e09f00" stroke-width="3"/>
</svg>)svg"},
      {"cloud.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="90" viewBox="0 0 160 90">
  <defs>
    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#cfe8ff"/>
    </linearGradient>
  </defs>
  <path d="M30 80 C8 80 4 54 24 48 C20 24 52 14 64 32 C72 8 112 8 116 34 C140 28 156 50 142 66 C150 80 136 82 128 80 Z"
        fill="url(#g)" stroke="#6b8fb5" stroke-width="3" stroke-linejoin="round"/>
</svg>)svg"},
      {"house.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140" viewBox="0 0 140 140">
  <defs>
    <linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffe5b4"/><stop offset="1" stop-color="#f4a261"/>
    </linearGradient>
    <linearGradient id="roof" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#e63946"/><stop offset="1" stop-color="#9d0208"/>
    </linearGradient>
  </defs>
  <rect x="20" y="60" width="100" height="76" rx="10" fill="url(#wall)" stroke="#7f4f24" stroke-width="3"/>
  <path d="M8 66 L70 8 L132 66 Z" fill="url(#roof)" stroke="#6a040f" stroke-width="3" stroke-linejoin="round"/>
  <rect x="58" y="92" width="26" height="44" rx="12" fill="#8d5524" stroke="#5c3317" stroke-width="3"/>
  <rect x="30" y="78" width="22" height="22" rx="6" fill="#bde0fe" stroke="#7f4f24" stroke-width="3"/>
  <rect x="92" y="78" width="22" height="22" rx="6" fill="#bde0fe" stroke="#7f4f24" stroke-width="3"/>
</svg>)svg"},
      {"tree.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="110" height="150" viewBox="0 0 110 150">
  <defs>
    <radialGradient id="leaf" cx="0.4" cy="0.35" r="0.65">
      <stop offset="0" stop-color="#b5e48c"/><stop offset="1" stop-color="#38b000"/>
    </radialGradient>
  </defs>
  <rect x="44" y="84" width="22" height="62" rx="8" fill="#a0522d" stroke="#5c3317" stroke-width="3"/>
  <circle cx="55" cy="50" r="40" fill="url(#leaf)" stroke="#1b5e20" stroke-width="3"/>
  <circle cx="28" cy="74" r="22" fill="url(#leaf)" stroke="#1b5e20" stroke-width="3"/>
  <circle cx="82" cy="74" r="22" fill="url(#leaf)" stroke="#1b5e20" stroke-width="3"/>
  <circle cx="40" cy="40" r="6" fill="#ff595e"/><circle cx="70" cy="58" r="6" fill="#ff595e"/>
</svg>)svg"},
      {"car.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="100" viewBox="0 0 160 100">
  <defs>
    <linearGradient id="body" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#48cae4"/><stop offset="1" stop-color="#0077b6"/>
    </linearGradient>
    <radialGradient id="wheel" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#adb5bd"/><stop offset="0.5" stop-color="#495057"/><stop offset="1" stop-color="#212529"/>
    </radialGradient>
  </defs>
  <path d="M40 40 Q48 12 80 12 Q112 12 120 40 Z" fill="#caf0f8" stroke="#023e8a" stroke-width="3" stroke-linejoin="round"/>
  <rect x="6" y="38" width="148" height="40" rx="18" fill="url(#body)" stroke="#023e8a" stroke-width="3"/>
  <circle cx="42" cy="78" r="17" fill="url(#wheel)" stroke="#111" stroke-width="3"/>
  <circle cx="118" cy="78" r="17" fill="url(#wheel)" stroke="#111" stroke-width="3"/>
  <circle cx="146" cy="52" r="5" fill="#ffd60a" stroke="#023e8a" stroke-width="2"/>
</svg>)svg"},
      {"fish.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="130" height="80" viewBox="0 0 130 80">
  <defs>
    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffbe0b"/><stop offset="1" stop-color="#fb5607"/>
    </linearGradient>
  </defs>
  <path d="M96 40 L126 14 Q120 40 126 66 Z" fill="#fb5607" stroke="#9c2c00" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="56" cy="40" rx="50" ry="32" fill="url(#g)" stroke="#9c2c00" stroke-width="3"/>
  <circle cx="30" cy="34" r="8" fill="#fff" stroke="#3b2a4a" stroke-width="3"/><circle cx="28" cy="34" r="3" fill="#3b2a4a"/>
  <path d="M60 20 Q70 40 60 60" fill="none" stroke="#9c2c00" stroke-width="3" stroke-linecap="round"/>
</svg>)svg"},
      {"flower.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <defs>
    <radialGradient id="petal" cx="0.5" cy="0.8" r="0.8">
      <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#c77dff"/>
    </radialGradient>
    <radialGradient id="heart" cx="0.4" cy="0.4" r="0.6">
      <stop offset="0" stop-color="#fff3b0"/><stop offset="1" stop-color="#f9a620"/>
    </radialGradient>
  </defs>
  <g fill="url(#petal)" stroke="#7b2cbf" stroke-width="3">
    <ellipse cx="50" cy="24" rx="14" ry="22"/>
    <ellipse cx="50" cy="24" rx="14" ry="22" transform="rotate(60 50 50)"/>
    <ellipse cx="50" cy="24" rx="14" ry="22" transform="rotate(120 50 50)"/>
    <ellipse cx="50" cy="24" rx="14" ry="22" transform="rotate(180 50 50)"/>
    <ellipse cx="50" cy="24" rx="14" ry="22" transform="rotate(240 50 50)"/>
    <ellipse cx="50" cy="24" rx="14" ry="22" transform="rotate(300 50 50)"/>
  </g>
  <circle cx="50" cy="50" r="14" fill="url(#heart)" stroke="#b5651d" stroke-width="3"/>
</svg>)svg"},
      {"button.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="90" viewBox="0 0 90 90">
  <defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#a0f0a0"/><stop offset="0.5" stop-color="#52b788"/><stop offset="1" stop-color="#2d6a4f"/>
    </linearGradient>
    <radialGradient id="shine" cx="0.5" cy="0.2" r="0.5">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.8"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <rect x="4" y="8" width="82" height="78" rx="22" fill="#1b4332"/>
  <rect x="4" y="4" width="82" height="76" rx="22" fill="url(#face)" stroke="#1b4332" stroke-width="3"/>
  <ellipse cx="45" cy="22" rx="30" ry="12" fill="url(#shine)"/>
  <path d="M30 34 Q30 26 38 28 L44 36 Q46 40 42 44 Q48 54 56 58 Q60 54 64 56 L70 62 Q72 70 64 70 Q40 68 30 44 Z"
        fill="#ffffff" stroke="#1b4332" stroke-width="3" stroke-linejoin="round"/>
</svg>)svg"},
      {"bell.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="110" viewBox="0 0 100 110">
  <defs>
    <linearGradient id="g" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#ffe066"/><stop offset="0.45" stop-color="#fff8d6"/><stop offset="1" stop-color="#e0a800"/>
    </linearGradient>
  </defs>
  <circle cx="50" cy="12" r="8" fill="#e0a800" stroke="#8a6200" stroke-width="3"/>
  <path d="M50 18 C24 18 22 44 20 66 C18 80 10 84 8 90 L92 90 C90 84 82 80 80 66 C78 44 76 18 50 18 Z"
        fill="url(#g)" stroke="#8a6200" stroke-width="3" stroke-linejoin="round"/>
  <circle cx="50" cy="96" r="10" fill="#c77d00" stroke="#8a6200" stroke-width="3"/>
</svg>)svg"},
  };
  // The table is a function static, built on the first call and kept until the program ends, so
  // the reference stays valid for callers and further BenchArt objects reuse the same strings
  // without building them again.
  return all;
}

}  // namespace

// Makes the folder first, then the pictures, then the manifest. When it returns, root_ names an
// existing folder and files_ holds one name for each table entry, in table order. The manifest is
// not added to files_, so a caller that walks files() meets pictures only.
BenchArt::BenchArt() {
  // mkdtemp wants a template that ends in six X characters and swaps them for a unique suffix, so
  // two benchmark runs at the same time get different folders. The path is turned into a
  // std::string because mkdtemp writes into the buffer it is given, which a path's own read-only
  // text does not allow.
  std::string pattern = (std::filesystem::temp_directory_path() / "toyphone-bench-XXXXXX").string();
  // mkdtemp both picks the name and creates the folder, so no separate create step is needed. On
  // failure it returns null, and the throw leaves the constructor before root_ is set. The
  // destructor does not run for an object whose constructor threw, and at this point there is no
  // folder to remove.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
  // By now pattern holds the real name: a template /tmp/toyphone-bench-XXXXXX may have become
  // /tmp/toyphone-bench-a1B2c3. Taking root_ from it any earlier would keep the X characters and
  // point at a folder that does not exist.
  root_ = pattern;
  // The bindings refer to the table's own strings, so the long SVG texts are not copied on the way
  // to disk.
  for (const auto& [name, svg] : pictures()) {
    // The stream is a temporary that lives only for this statement. Its destructor flushes and
    // closes the file at the semicolon, so each picture is closed before the next is opened and
    // before the constructor returns, when an engine may start reading the folder.
    std::ofstream(root_ / name) << svg;
    // Stores the bare name, relative to root_, which is the form BusyScene hands to
    // engine::Picture while the engine gets the folder itself as its artRoot. With the present
    // table files_ ends up with twelve names: the backdrop at index 0 and the props at 1 to 11.
    files_.push_back(name);
  }
  // The art library reads the manifest when there is one; an empty one keeps it content.
  std::ofstream(root_ / "symbols.json") << R"({"symbols": {}})";
}

// Deletes the whole folder, including anything else that was put in it during the run. Copying is
// deleted in the header, so two objects never share one root_ and no folder is removed while a
// copy still uses it. An owner should declare its BenchArt before the engine that reads from it,
// as Busy in FrameBench does, since members are destroyed in reverse order.
BenchArt::~BenchArt() {
  // Passing an error code picks the overload that reports a failed removal through ec instead of
  // throwing. Destructors are noexcept by default, so a filesystem_error leaving this one would
  // end the process. The code is not looked at: a folder that cannot be removed stays behind and
  // the benchmark's results still come out.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

}  // namespace bench
