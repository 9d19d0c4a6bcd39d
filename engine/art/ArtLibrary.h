#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Timeline.h"

namespace engine {

class ClassRegistry;

// The authored art: a readable manifest of symbols (clips with timelines, labels and placed
// children; pictures from SVG files; text fields) below one folder. Loading validates it:
// every symbol a placement names exists and every picture reference resolves, or the load
// fails with errors that name the symbol and the file.
class ArtLibrary {
 public:
  explicit ArtLibrary(std::filesystem::path root);
  ~ArtLibrary();

  // Reads root/symbols.json (and any manifests it includes). Returns false with one message
  // per problem in errors.
  bool load(std::vector<std::string>* errors);
  // Registers a factory per symbol: clips become MovieClips on the symbol's timeline,
  // pictures Pictures, text symbols TextFields. Code classes registered later take over a name.
  void registerSymbols(ClassRegistry& registry) const;
  // Checks that every symbol a placement names can be created through the registry.
  std::vector<std::string> validate(const ClassRegistry& registry) const;

  bool hasSymbol(const std::string& name) const;
  std::vector<std::string> symbolNames() const;
  // The timeline of a clip symbol (a one-frame empty timeline when there is none), for code
  // classes that are built on an authored clip.
  std::shared_ptr<const Timeline> timeline(const std::string& symbol) const;
  const std::filesystem::path& root() const { return root_; }

  struct Symbol;

 private:
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<Symbol>> symbols_;
};

}  // namespace engine
