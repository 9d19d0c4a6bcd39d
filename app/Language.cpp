/*
 * Picks the run's language: the wanted code comes from the setting or the locale, is checked
 * against the catalogues found in the folder, and its catalogue is then loaded. Each failure on
 * the way returns the default English result, with or without a note.
 */
#include "app/Language.h"

#include <algorithm>

#ifndef TOYPHONE_LOCALE_DIR
#define TOYPHONE_LOCALE_DIR "locale"
#endif

namespace app {

namespace {

constexpr const char* kSource = "en";

// Keeps catalogues with other names, such as de_AT.mo, out of the list.
bool isCode(const std::string& s) {
  return s.size() == 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::string localeLanguage(const std::function<const char*(const char*)>& getenv) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    // A variable set to nothing counts as unset, but "C" ends the search: LC_ALL=C gives "" even
    // when LANG names German.
    if (!value || !*value) continue;
    std::string locale = value;
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "";
    // With none of these characters present the position is npos, and the whole value is kept.
    return locale.substr(0, locale.find_first_of("_.@"));
  }
  return "";
}

std::vector<std::string> shippedLanguages(const std::filesystem::path& folder) {
  std::vector<std::string> codes{kSource};
  std::error_code ec;
  // A folder that cannot be opened sets ec, so the loop does not run and English alone remains.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& file = it->path();
    if (file.extension() == ".mo" && isCode(file.stem().string())) codes.push_back(file.stem().string());
  }
  // unique drops only neighbouring duplicates, so the sort comes first; an en.mo would otherwise
  // list "en" twice.
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

RunLanguage resolveLanguage(const std::string& setting, const std::filesystem::path& folder,
                            const std::function<const char*(const char*)>& getenv) {
  RunLanguage run;
  const bool fromLocale = setting == "locale" || setting.empty();
  const std::string wanted = fromLocale ? localeLanguage(getenv) : setting;
  if (wanted.empty() || wanted == kSource) return run;
  auto shipped = shippedLanguages(folder);
  if (std::find(shipped.begin(), shipped.end(), wanted) == shipped.end()) {
    // A locale the phone does not speak is no mistake of the household's: it speaks English.
    if (fromLocale) return run;
    std::string list;
    for (const auto& code : shipped) list += (list.empty() ? "" : ", ") + code;
    run.note = "the language \"" + setting + "\" is not one this phone speaks (" + list + "); speaking English";
    return run;
  }
  auto catalogue = std::make_shared<engine::Catalogue>();
  std::string why;
  if (!catalogue->loadFile(folder / (wanted + ".mo"), &why)) {
    run.note = "the words of \"" + wanted + "\" cannot be read: " + why + "; speaking English";
    return run;
  }
  // Set only after the load succeeded, so code and catalogue always agree.
  run.code = wanted;
  run.catalogue = std::move(catalogue);
  return run;
}

std::filesystem::path catalogueRoot(const std::filesystem::path& data) {
  std::error_code ec;
  if (std::filesystem::is_directory(data / "locale", ec)) return data / "locale";
  return TOYPHONE_LOCALE_DIR;
}

}  // namespace app
