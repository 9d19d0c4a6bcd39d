#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/art/ArtSymbol.h"
#include "engine/core/FileOverlay.h"

namespace engine {

class PictureCache;

// What a picture symbol's SVG says about it: its box, or why it cannot be shown (the file does
// not parse, or holds no element of the symbol's id). Measuring parses the file, so the library
// asks only when an instance is first made or when every picture is checked at once.
struct PictureSymbolCheck {
  std::optional<Rectangle> box;
  std::string problem;  // names the manifest, the symbol and the file; empty when box is set

  // The point that stands at an instance's origin: the box's centre for "center".
  Point registration(const ArtSymbol& sym) const;
};

PictureSymbolCheck checkPictureSymbol(const ArtSymbol& sym, PictureCache& cache);

// Why a picture symbol's file is missing, or "" when it is there; a look at the folder only.
std::string missingPictureFile(const ArtSymbol& sym, const FileOverlay& root);

// Where an error about a symbol points: the manifest and the symbol's name.
std::string whereSymbol(const ArtSymbol& sym);

}  // namespace engine
