/*
 * Measures picture symbols through a PictureCache and words the reasons why one cannot be shown.
 * missingPictureFile only looks for the file, while checkPictureSymbol asks the cache for the
 * element's bounds, from which registration derives the origin point.
 */
#include "engine/art/PictureSymbolCheck.h"

#include <cctype>
#include <filesystem>

#include "engine/raster/PictureCache.h"

namespace engine {

namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string trimmed(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

}  // namespace

std::string whereSymbol(const ArtSymbol& sym) { return sym.manifest + ": symbol " + inQuotes(sym.name); }

Point PictureSymbolCheck::registration(const ArtSymbol& sym) const {
  // Without a box the stored point is used. A centred box with x 10 and width 40 gives x 30.
  if (!sym.registrationAtCenter || !box) return sym.registration;
  return {box->x + box->width / 2, box->y + box->height / 2};
}

std::string missingPictureFile(const ArtSymbol& sym, const FileOverlay& root) {
  if (sym.file.empty()) return "";  // the manifest reader has said why
  std::error_code ec;
  if (std::filesystem::is_regular_file(root.find(sym.file), ec)) return "";
  return whereSymbol(sym) + ": picture file " + inQuotes(sym.file) + " not found in " + root.base.string();
}

PictureSymbolCheck checkPictureSymbol(const ArtSymbol& sym, PictureCache& cache) {
  PictureSymbolCheck check;
  // Leaves both box and problem empty, as the reader has already reported this symbol.
  if (sym.file.empty()) return check;
  if (auto info = cache.info(sym.file, sym.elementId)) {
    check.box = info->bounds;
    return check;
  }
  // Asking again without the id tells the failures apart: if this succeeds, only the element is
  // missing.
  if (cache.info(sym.file, "").has_value())
    check.problem =
        whereSymbol(sym) + ": element id " + inQuotes(sym.elementId) + " not found in " + inQuotes(sym.file);
  else
    check.problem =
        whereSymbol(sym) + ": picture file " + inQuotes(sym.file) + " does not load: " + trimmed(cache.lastError());
  return check;
}

}  // namespace engine
