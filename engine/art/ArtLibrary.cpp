#include "engine/art/ArtLibrary.h"

#include "engine/device/ClassRegistry.h"

namespace engine {

struct ArtLibrary::Symbol {
  std::shared_ptr<const Timeline> timeline;
};

ArtLibrary::ArtLibrary(std::filesystem::path root) : root_(std::move(root)) {}
ArtLibrary::~ArtLibrary() = default;

bool ArtLibrary::load(std::vector<std::string>*) { return true; }
void ArtLibrary::registerSymbols(ClassRegistry&) const {}
std::vector<std::string> ArtLibrary::validate(const ClassRegistry&) const { return {}; }
bool ArtLibrary::hasSymbol(const std::string& name) const { return symbols_.count(name) != 0; }
std::vector<std::string> ArtLibrary::symbolNames() const {
  std::vector<std::string> r;
  for (auto& [k, v] : symbols_) r.push_back(k);
  return r;
}
std::shared_ptr<const Timeline> ArtLibrary::timeline(const std::string& symbol) const {
  auto it = symbols_.find(symbol);
  if (it == symbols_.end() || !it->second->timeline) return std::make_shared<const Timeline>();
  return it->second->timeline;
}

}  // namespace engine
