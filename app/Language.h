#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Catalogue.h"

namespace app {

// The language every text of the run is shown and spoken in, settled once at start-up.
struct RunLanguage {
  std::string code = "en";                             // a two-letter code the build ships ("en", "de", "it")
  std::shared_ptr<const engine::Catalogue> catalogue;  // its words; empty for English, the source
  std::string note;  // what the log should hear: a language asked for that is not shipped
};

// The language the user's locale names, as a two-letter code: the first of LC_ALL, LC_MESSAGES
// and LANG that is set ("de_AT.UTF-8" gives "de"); empty for none, "C" and "POSIX".
std::string localeLanguage(const std::function<const char*(const char*)>& getenv);

// The languages the build ships: English, and each LANG.mo in folder, sorted.
std::vector<std::string> shippedLanguages(const std::filesystem::path& folder);

// Settles the language setting: "locale" reads the user's locale; a code the build does not ship
// (or a locale in none of them) falls back to English, with a note when it was asked for by name
// or its catalogue cannot be read.
RunLanguage resolveLanguage(const std::string& setting, const std::filesystem::path& folder,
                            const std::function<const char*(const char*)>& getenv);

// The folder of the compiled catalogues: data's locale/ when it has one (an install), else the
// build tree's.
std::filesystem::path catalogueRoot(const std::filesystem::path& data);

}  // namespace app
