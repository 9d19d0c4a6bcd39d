#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/art/ArtSymbol.h"
#include "engine/core/FileOverlay.h"
#include "engine/display/Timeline.h"

namespace engine {

class ClassRegistry;
class PictureCache;

// The authored art: a readable manifest of symbols (clips with timelines, labels and placed
// children; pictures from SVG files; text fields) below one folder. Loading validates it:
// every symbol a placement names exists and every picture's file is there, or the load fails
// with errors that name the symbol and the file. Loading parses no SVG: a picture's file is
// read when its first instance is made, and one that does not parse or lacks the symbol's
// element is reported then (through reportError) and draws nothing. checkPictures parses every
// picture at once, for tests and tools that must know the whole art shows. The manifest format
// is described in art/README.md.
class ArtLibrary {
 public:
  // Reads pictures through cache when given (so each file is parsed once for checking and
  // drawing alike), else through a cache of its own during each check.
  explicit ArtLibrary(std::filesystem::path root, PictureCache* cache = nullptr);
  ~ArtLibrary();

  // One language's built art (the same names as below root): a manifest or picture file there
  // is read instead of root's, any other from root. Takes effect at the next load; empty: root
  // alone. A cache passed in must have been given the same folder.
  void setLanguageFolder(std::filesystem::path folder) { folders_.over = std::move(folder); }

  // Reads root/symbols.json (and any manifests it includes), replacing what was loaded before.
  // Returns false with one message per problem in errors (which may be null); the symbols that
  // did read are kept even then.
  bool load(std::vector<std::string>* errors);
  // Parses every picture symbol's file and finds its element: false with one message per
  // picture that cannot be shown, naming the symbol and the file. Puts "center" registrations
  // in place in the loaded symbols.
  bool checkPictures(std::vector<std::string>* errors);
  // Registers a factory per symbol: clips become MovieClips on the symbol's timeline,
  // pictures Pictures, text symbols TextFields. Code classes registered later take over a name.
  void registerSymbols(ClassRegistry& registry) const;
  // Checks that every symbol, every symbol a placement names and every declared code class is
  // registered, so that each can be created by name; one message per missing class.
  std::vector<std::string> validate(const ClassRegistry& registry) const;

  // Whether a symbol of this name was loaded.
  bool hasSymbol(const std::string& name) const;
  // Every symbol's name, sorted.
  std::vector<std::string> symbolNames() const;
  // The loaded symbol, or null.
  std::shared_ptr<const ArtSymbol> symbol(const std::string& name) const;
  // The timeline of a clip symbol (a one-frame empty timeline when there is none), for code
  // classes that are built on an authored clip.
  std::shared_ptr<const Timeline> timeline(const std::string& symbol) const;
  // Classes the manifests say code registers ("codeClasses"), with the manifest naming each.
  const std::map<std::string, std::string>& codeClasses() const { return codeClasses_; }
  // The folder the manifests and pictures are read from.
  const std::filesystem::path& root() const { return folders_.base; }

 private:
  FileOverlay folders_;
  PictureCache* cache_;
  std::map<std::string, std::shared_ptr<ArtSymbol>> symbols_;
  std::map<std::string, std::string> codeClasses_;
};

}  // namespace engine
