/*
 * Works out which settings are fixed by replaying the sources in reading order over one map, where
 * a later source replaces or erases what an earlier one entered. The order of the loops is
 * therefore the rule itself.
 */
#include "parent/FixedSettings.h"

#include "engine/device/Config.h"
#include "engine/text/Catalogue.h"

namespace parent {

namespace {

std::vector<std::string> keysIn(const std::filesystem::path& file,
                                const std::shared_ptr<const engine::SettingsSchema>& schema) {
  engine::Config one(schema);
  // With an error code, a failed existence check returns false instead of throwing.
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec) || !one.loadFile(file)) return {};
  return one.keys();
}

}  // namespace

std::string fixedByWords(FixedBy by, const engine::Catalogue& words) {
  return by == FixedBy::Administrator ? words.tr("parent.fixed.administrator", "Set by the computer's administrator")
                                      : words.tr("parent.fixed.start", "Set when the phone was started");
}

FixedSettings fixedSettings(const SettingSources& sources, std::shared_ptr<const engine::SettingsSchema> schema) {
  FixedSettings fixed;
  for (const auto& key : keysIn(sources.systemFile, schema)) fixed[key] = FixedBy::Administrator;
  // Must stay between the system's file and the start sources: a key set by all three ends as
  // StartUp.
  for (const auto& key : keysIn(sources.userFile, schema)) fixed.erase(key);
  for (const auto& file : sources.startFiles)
    for (const auto& key : keysIn(file, schema)) fixed[key] = FixedBy::StartUp;
  for (const auto& o : sources.overrides) {
    // A fresh Config for each override keeps its keys apart from the others'.
    engine::Config one(schema);
    if (one.applyOverride(o))
      for (const auto& key : one.keys()) fixed[key] = FixedBy::StartUp;
  }
  for (const auto& key : sources.switches) fixed[key] = FixedBy::StartUp;
  return fixed;
}

}  // namespace parent
