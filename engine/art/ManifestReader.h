#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/art/ArtSymbol.h"
#include "engine/core/FileOverlay.h"

namespace engine {

// Reads the art's JSON manifests (a root file and the files it includes) into symbol
// definitions, checking the shape of each file on its own: known fields of the right types,
// frames inside their timelines, paths that stay below the art root, no symbol defined twice.
// Whether the symbols a clip places exist and the pictures resolve is the library's check.
// Every error starts with the manifest's path and the symbol it concerns.
class ManifestReader {
 public:
  // Manifests are read below root, each from its overlay where the overlay has it.
  explicit ManifestReader(FileOverlay root);

  // Reads `file` (relative to the root) and, depth first, every manifest it includes.
  void read(const std::string& file);

  // The symbols read, in the order the manifests define them.
  const std::vector<ArtSymbol>& symbols() const { return symbols_; }
  // Names declared in "codeClasses" (classes registered from code), with the manifest naming each.
  const std::map<std::string, std::string>& codeClasses() const { return codeClasses_; }
  const std::vector<std::string>& errors() const { return errors_; }
  // Whether a manifest defines this name, even as a symbol that failed to read.
  bool isDefined(const std::string& name) const { return definedIn_.count(name) != 0; }

  // Whether a path from a manifest is relative and cannot leave the root (no "..").
  static bool isSafePath(const std::string& path);

 private:
  FileOverlay root_;
  std::set<std::string> visited_;
  std::vector<ArtSymbol> symbols_;
  std::map<std::string, std::string> definedIn_;
  std::map<std::string, std::string> codeClasses_;
  std::vector<std::string> errors_;
};

}  // namespace engine
