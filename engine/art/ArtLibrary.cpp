#include "engine/art/ArtLibrary.h"

#include <algorithm>
#include <cctype>

#include "engine/Context.h"
#include "engine/art/ManifestReader.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Picture.h"
#include "engine/display/TextField.h"
#include "engine/render/PictureCache.h"

namespace engine {

namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string trimmed(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

std::string where(const ArtSymbol& sym) { return sym.manifest + ": symbol " + inQuotes(sym.name); }

std::string childName(const Placement& p, size_t index) {
  return p.name.empty() ? "child " + std::to_string(index) : "child " + inQuotes(p.name);
}

std::shared_ptr<TextField> makeTextField(const ArtSymbol& sym) {
  auto field = std::make_shared<TextField>();
  field->setDefaultTextFormat(sym.style);
  field->setBoxSize(sym.box.width, sym.box.height);
  field->setWordWrap(sym.box.wordWrap);
  field->setMultiline(sym.box.multiline);
  field->setSelectable(sym.selectable);
  field->setMouseEnabled(sym.mouseEnabled);
  field->setAutoSize(sym.autoSize);
  field->setText(sym.text);
  return field;
}

// Checks a picture symbol's file and element, and puts a centred registration in place.
void resolvePicture(ArtSymbol& sym, const std::filesystem::path& root, PictureCache& cache,
                    std::vector<std::string>& errors) {
  if (sym.file.empty()) return;  // the reader has said why
  std::error_code ec;
  if (!std::filesystem::is_regular_file(root / sym.file, ec)) {
    errors.push_back(where(sym) + ": picture file " + inQuotes(sym.file) + " not found in " + root.string());
    return;
  }
  auto info = cache.info(sym.file, sym.elementId);
  if (!info) {
    bool fileReads = cache.info(sym.file, "").has_value();
    if (fileReads)
      errors.push_back(where(sym) + ": element id " + inQuotes(sym.elementId) + " not found in " + inQuotes(sym.file));
    else
      errors.push_back(where(sym) + ": picture file " + inQuotes(sym.file) + " does not load: " + trimmed(cache.lastError()));
    return;
  }
  if (sym.registrationAtCenter)
    sym.registration = {info->bounds.x + info->bounds.width / 2, info->bounds.y + info->bounds.height / 2};
}

// A clip that places itself, however indirectly, would be built forever: find such loops.
class CycleFinder {
 public:
  CycleFinder(const std::map<std::string, std::shared_ptr<ArtSymbol>>& symbols, std::vector<std::string>& errors)
      : symbols_(symbols), errors_(errors) {}

  void visit(const std::string& name) {
    auto it = symbols_.find(name);
    if (it == symbols_.end() || !it->second->timeline || state_[name] == kDone) return;
    state_[name] = kOnPath;
    path_.push_back(name);
    for (const auto& p : it->second->timeline->placements) {
      if (state_[p.symbol] == kOnPath) {
        // The loop told from this symbol round to itself.
        std::string loop = inQuotes(name);
        auto from = std::find(path_.begin(), path_.end(), p.symbol);
        for (auto n = from; n + 1 < path_.end(); ++n) loop += " -> " + inQuotes(*n);
        errors_.push_back(where(*it->second) + ": places itself (" + loop + " -> " + inQuotes(name) +
                          "); a clip cannot contain itself");
      } else {
        visit(p.symbol);
      }
    }
    path_.pop_back();
    state_[name] = kDone;
  }

 private:
  enum State { kUnseen, kOnPath, kDone };
  const std::map<std::string, std::shared_ptr<ArtSymbol>>& symbols_;
  std::vector<std::string>& errors_;
  std::map<std::string, State> state_;
  std::vector<std::string> path_;
};

}  // namespace

ArtLibrary::ArtLibrary(std::filesystem::path root, PictureCache* cache) : root_(std::move(root)), cache_(cache) {}
ArtLibrary::~ArtLibrary() = default;

bool ArtLibrary::load(std::vector<std::string>* errorsOut) {
  symbols_.clear();
  codeClasses_.clear();
  ManifestReader reader(root_);
  reader.read("symbols.json");
  std::vector<std::string> errors = reader.errors();
  codeClasses_ = reader.codeClasses();

  std::map<std::string, std::shared_ptr<ArtSymbol>> loaded;
  std::vector<std::shared_ptr<ArtSymbol>> inOrder;  // errors come in manifest order
  for (const auto& s : reader.symbols()) {
    auto sym = std::make_shared<ArtSymbol>(s);
    loaded.emplace(sym->name, sym);
    inOrder.push_back(sym);
  }

  // The engine's own cache when this is its library (so each file is parsed once), else a
  // private one on the same folder.
  std::unique_ptr<PictureCache> ownCache;
  PictureCache* cache = nullptr;
  if (cache_) {
    cache = cache_;
  } else {
    ownCache = std::make_unique<PictureCache>(root_);
    cache = ownCache.get();
  }

  for (const auto& sym : inOrder) {
    if (sym->kind == ArtSymbol::Kind::Picture) resolvePicture(*sym, root_, *cache, errors);
    if (sym->kind != ArtSymbol::Kind::Clip || !sym->timeline) continue;
    const auto& placements = sym->timeline->placements;
    for (size_t i = 0; i < placements.size(); ++i) {
      const std::string& target = placements[i].symbol;
      // A symbol that failed to read has its own error already.
      if (!loaded.count(target) && !codeClasses_.count(target) && !reader.isDefined(target))
        errors.push_back(where(*sym) + ": " + childName(placements[i], i) + " names unknown symbol " + inQuotes(target) +
                         " (define it, or list it in \"codeClasses\" if code registers it)");
    }
  }
  CycleFinder cycles(loaded, errors);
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
        registry.registerClass(name, [s](Context&) { return std::make_shared<Picture>(s->file, s->elementId, s->registration); });
        break;
      case ArtSymbol::Kind::Text:
        registry.registerClass(name, [s](Context&) { return makeTextField(*s); });
        break;
    }
  }
}

std::vector<std::string> ArtLibrary::validate(const ClassRegistry& registry) const {
  std::vector<std::string> errors;
  for (const auto& [name, sym] : symbols_) {
    if (!registry.has(name)) errors.push_back(where(*sym) + " is not registered (call registerSymbols first)");
    if (sym->kind != ArtSymbol::Kind::Clip || !sym->timeline) continue;
    const auto& placements = sym->timeline->placements;
    for (size_t i = 0; i < placements.size(); ++i) {
      const std::string& target = placements[i].symbol;
      if (registry.has(target)) continue;
      std::string fix = codeClasses_.count(target) ? "register the code class before validating"
                                                   : "define the symbol or register a class of that name";
      errors.push_back(where(*sym) + ": " + childName(placements[i], i) + " places " + inQuotes(target) +
                       ", which no class is registered for (" + fix + ")");
    }
  }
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

std::shared_ptr<const ArtSymbol> ArtLibrary::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second;
}

std::shared_ptr<const Timeline> ArtLibrary::timeline(const std::string& name) const {
  static const auto empty = std::make_shared<const Timeline>();
  auto it = symbols_.find(name);
  if (it == symbols_.end() || !it->second->timeline) return empty;
  return it->second->timeline;
}

}  // namespace engine
