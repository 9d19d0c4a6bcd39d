/*
 * Turns the symbols of the art manifests into classes that can be created by name. load reads and
 * checks the manifests and fills the symbol table; registerSymbols then gives the registry one
 * factory per symbol, for a clip, a picture or a text field; validate comes last, since it asks
 * the registry whether each name a clip places can be made. Faults in the art are gathered as
 * sentences and handed to the caller together instead of stopping at the first. Pictures are
 * parsed late, by their factory or by checkPictures.
 */
#include "engine/art/ArtLibrary.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/art/ManifestReader.h"
#include "engine/art/PictureSymbolCheck.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Picture.h"
#include "engine/display/TextField.h"
#include "engine/events/ErrorReporter.h"
#include "engine/raster/PictureCache.h"
#include "engine/text/Catalogue.h"

namespace engine {

namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string where(const ArtSymbol& sym) { return whereSymbol(sym); }

// Names a placement in an error: child "door" if it has a name, otherwise its position counted
// from 0, so the first unnamed one is child 0.
std::string childName(const Placement& p, size_t index) {
  return p.name.empty() ? "child " + std::to_string(index) : "child " + inQuotes(p.name);
}

// A text symbol's words are the run's catalogue's, by the symbol's name ("art.RingText").
std::shared_ptr<TextField> makeTextField(const ArtSymbol& sym, const std::string& text) {
  auto field = std::make_shared<TextField>();
  field->setDefaultTextFormat(sym.style);
  field->setBoxSize(sym.box.width, sym.box.height);
  field->setWordWrap(sym.box.wordWrap);
  field->setMultiline(sym.box.multiline);
  field->setSelectable(sym.selectable);
  field->setMouseEnabled(sym.mouseEnabled);
  field->setAutoSize(sym.autoSize);
  field->setText(text);
  return field;
}

// Makes a picture symbol's instances. Its SVG is measured when the first instance is made,
// not at load: a "center" registration needs the box, and a picture that cannot be shown is
// reported then, once, in the words a full check (ArtLibrary::checkPictures) uses.
class PictureMaker {
 public:
  explicit PictureMaker(std::shared_ptr<const ArtSymbol> sym) : sym_(std::move(sym)) {}

  std::shared_ptr<Picture> make(PictureCache& cache) {
    // The flag is set before the check, so a picture with a problem is reported for its first
    // instance only. Later instances reuse the registration found then and do not touch the cache
    // here.
    if (!measured_) {
      measured_ = true;
      PictureSymbolCheck check = checkPictureSymbol(*sym_, cache);
      if (!check.problem.empty()) reportError(check.problem);
      registration_ = check.registration(*sym_);
    }
    return std::make_shared<Picture>(sym_->file, sym_->elementId, registration_);
  }

 private:
  std::shared_ptr<const ArtSymbol> sym_;
  bool measured_ = false;
  Point registration_;
};

// A clip that places itself, however indirectly, would be built forever: find such loops.
class CycleFinder {
 public:
  // Both references must outlive the finder. One finder serves all the symbols of a load: its
  // states carry over between visits, so no clip is walked twice and no loop is told again from
  // another start.
  CycleFinder(const std::map<std::string, std::shared_ptr<ArtSymbol>>& symbols, std::vector<std::string>& errors)
      : symbols_(symbols), errors_(errors) {}

  // Walks depth first through the clips a symbol places. Names that are unknown or have no
  // timeline end the walk, as do clips already done. A placed symbol still on the path closes a
  // loop and is not entered again, which is what ends the recursion.
  void visit(const std::string& name) {
    auto it = symbols_.find(name);
    if (it == symbols_.end() || !it->second->timeline || state_[name] == kDone) return;
    state_[name] = kOnPath;
    path_.push_back(name);
    for (const auto& p : it->second->timeline->placements) {
      if (state_[p.symbol] == kOnPath) {
        // The loop told from this symbol round to itself.
        std::string loop = inQuotes(name);
        // The path ends with this symbol, which already opens the text, so the copy stops one
        // short. If A places B and B places A, the path is A, B and the error stands at B: "B" ->
        // "A" -> "B". A clip placing itself directly copies nothing and gives "A" -> "A".
        auto from = std::find(path_.begin(), path_.end(), p.symbol);
        for (auto n = from; n + 1 < path_.end(); ++n) loop += " -> " + inQuotes(*n);
        errors_.push_back(where(*it->second) + ": places itself (" + loop + " -> " + inQuotes(name) +
                          "); a clip cannot contain itself");
      } else {
        visit(p.symbol);
      }
    }
    // Leaving the path and becoming done go together: a clip placed by two different parents is
    // then met as done, not mistaken for a loop.
    path_.pop_back();
    state_[name] = kDone;
  }

 private:
  // kUnseen must stay first: looking up a new name in state_ creates its entry with the value
  // zero.
  enum State { kUnseen, kOnPath, kDone };
  const std::map<std::string, std::shared_ptr<ArtSymbol>>& symbols_;
  std::vector<std::string>& errors_;
  std::map<std::string, State> state_;
  std::vector<std::string> path_;
};

}  // namespace

// The cache is borrowed and may be null; checkPictures then makes one for itself.
ArtLibrary::ArtLibrary(std::filesystem::path root, PictureCache* cache)
    : folders_{std::move(root), {}}, cache_(cache) {}
ArtLibrary::~ArtLibrary() = default;

// Replaces whatever was loaded before. Errors are appended to errorsOut, which may be null, and
// the result is true only if there were none. Symbols that could be read are kept even when it is
// false.
bool ArtLibrary::load(std::vector<std::string>* errorsOut) {
  symbols_.clear();
  codeClasses_.clear();
  ManifestReader reader(folders_);
  reader.read("symbols.json");
  std::vector<std::string> errors = reader.errors();
  codeClasses_ = reader.codeClasses();

  std::map<std::string, std::shared_ptr<ArtSymbol>> loaded;
  std::vector<std::shared_ptr<ArtSymbol>> inOrder;  // errors come in manifest order
  for (const auto& s : reader.symbols()) {
    auto sym = std::make_shared<ArtSymbol>(s);
    // If a name comes twice, emplace keeps the first symbol, while inOrder holds both.
    loaded.emplace(sym->name, sym);
    inOrder.push_back(sym);
  }

  // Only whether each picture's file is there: parsing waits until a picture is first made
  // (or checkPictures), so start-up reads no SVG.
  for (const auto& sym : inOrder) {
    if (sym->kind == ArtSymbol::Kind::Picture)
      if (std::string missing = missingPictureFile(*sym, folders_); !missing.empty()) errors.push_back(missing);
    if (sym->kind != ArtSymbol::Kind::Clip || !sym->timeline) continue;
    const auto& placements = sym->timeline->placements;
    for (size_t i = 0; i < placements.size(); ++i) {
      const std::string& target = placements[i].symbol;
      // A symbol that failed to read has its own error already.
      if (!loaded.count(target) && !codeClasses_.count(target) && !reader.isDefined(target))
        errors.push_back(where(*sym) + ": " + childName(placements[i], i) + " names unknown symbol " +
                         inQuotes(target) + " (define it, or list it in \"codeClasses\" if code registers it)");
    }
  }
  CycleFinder cycles(loaded, errors);
  // Starts from every symbol, since a loop may not be reachable from the first one; those already
  // walked return at once.
  for (const auto& sym : inOrder) cycles.visit(sym->name);

  for (auto& [name, sym] : loaded) symbols_.emplace(name, sym);
  if (errorsOut) errorsOut->insert(errorsOut->end(), errors.begin(), errors.end());
  return errors.empty();
}

void ArtLibrary::registerSymbols(ClassRegistry& registry) const {
  // Each factory holds its symbol, so instances can still be made after the library is gone.
  for (const auto& [name, sym] : symbols_) {
    std::shared_ptr<const ArtSymbol> s = sym;
    switch (s->kind) {
      case ArtSymbol::Kind::Clip:
        registry.registerClass(name, [s](Context& ctx) { return std::make_shared<MovieClip>(ctx, s->timeline); });
        break;
      case ArtSymbol::Kind::Picture:
        // The maker is created once per symbol and shared by copies of the factory, so the
        // measuring is done once, not per instance. Instances get the maker's registration, not
        // the one checkPictures writes into the symbol.
        registry.registerClass(
            name, [maker = std::make_shared<PictureMaker>(s)](Context& ctx) { return maker->make(ctx.pictures()); });
        break;
      case ArtSymbol::Kind::Text:
        // The key is built at registration, but the words are looked up for each new instance, in
        // the catalogue of the context that makes it.
        registry.registerClass(name, [s, context = "art." + name](Context& ctx) {
          return makeTextField(*s, ctx.catalogue().tr(context, s->text));
        });
        break;
    }
  }
}

bool ArtLibrary::checkPictures(std::vector<std::string>* errorsOut) {
  std::unique_ptr<PictureCache> ownCache;
  PictureCache* cache = cache_;
  // A cache made here reads the same two folders and lives only until the check returns.
  if (!cache) cache = (ownCache = std::make_unique<PictureCache>(folders_.base, folders_.over)).get();
  std::vector<std::string> errors;
  for (auto& [name, sym] : symbols_) {
    // Pictures whose file is missing are passed over: load has its own error for them.
    if (sym->kind != ArtSymbol::Kind::Picture || !missingPictureFile(*sym, folders_).empty()) continue;
    PictureSymbolCheck check = checkPictureSymbol(*sym, *cache);
    if (!check.problem.empty()) errors.push_back(check.problem);
    // Stored even when the check found a problem.
    sym->registration = check.registration(*sym);
  }
  if (errorsOut) errorsOut->insert(errorsOut->end(), errors.begin(), errors.end());
  return errors.empty();
}

// Changes nothing and returns an empty list when each symbol, placed name and code class is
// registered.
std::vector<std::string> ArtLibrary::validate(const ClassRegistry& registry) const {
  std::vector<std::string> errors;
  for (const auto& [name, sym] : symbols_) {
    if (!registry.has(name)) errors.push_back(where(*sym) + " is not registered (call registerSymbols first)");
    if (sym->kind != ArtSymbol::Kind::Clip || !sym->timeline) continue;
    const auto& placements = sym->timeline->placements;
    for (size_t i = 0; i < placements.size(); ++i) {
      const std::string& target = placements[i].symbol;
      if (registry.has(target)) continue;
      // The advice depends on whether a manifest lists the name as a code class: if so, only its
      // registration is lacking; if not, nothing defines it.
      std::string fix = codeClasses_.count(target) ? "register the code class before validating"
                                                   : "define the symbol or register a class of that name";
      errors.push_back(where(*sym) + ": " + childName(placements[i], i) + " places " + inQuotes(target) +
                       ", which no class is registered for (" + fix + ")");
    }
  }
  // Covers code classes that no clip places too. One that is placed but not registered is
  // therefore told both at its placement and here, with the manifest that lists it.
  for (const auto& [name, manifest] : codeClasses_)
    if (!registry.has(name)) errors.push_back(manifest + ": code class " + inQuotes(name) + " is not registered");
  return errors;
}

bool ArtLibrary::hasSymbol(const std::string& name) const { return symbols_.count(name) != 0; }

std::vector<std::string> ArtLibrary::symbolNames() const {
  std::vector<std::string> names;
  for (const auto& [name, sym] : symbols_) names.push_back(name);
  return names;
}

// Null for an unknown name. The caller shares ownership, so the symbol stays valid after another
// load clears the table.
std::shared_ptr<const ArtSymbol> ArtLibrary::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second;
}

// Never null for an unknown name or a symbol without a timeline: both get the same shared empty
// timeline, so use hasSymbol to tell them apart.
std::shared_ptr<const Timeline> ArtLibrary::timeline(const std::string& name) const {
  static const auto empty = std::make_shared<const Timeline>();
  auto it = symbols_.find(name);
  if (it == symbols_.end() || !it->second->timeline) return empty;
  return it->second->timeline;
}

}  // namespace engine
