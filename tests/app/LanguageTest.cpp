/*
 * Checks how the language of a run is chosen: from the locale variables, from the setting together
 * with those variables, and from the catalogues in a folder. The environment is handed in as a
 * function made by env, so the process's own variables play no part. The tests on kBuilt need the
 * German and Italian catalogues to be built first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "app/Language.h"

namespace app {
namespace {

const std::filesystem::path kBuilt = TOYPHONE_BUILD_DIR "/locale";

// An environment of these variables alone.
std::function<const char*(const char*)> env(std::map<std::string, std::string> vars) {
  // The function owns the map, so a returned pointer is good only while the function lives. An
  // unset name gives null, as getenv does, which differs from one set to "".
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(LocaleLanguage, TheFirstOfLcAllLcMessagesAndLangThatIsSet) {
  struct Case {
    std::map<std::string, std::string> vars;
    const char* code;
  };
  // An empty LC_ALL is passed over, but POSIX in it ends the search: LANG=de_DE.UTF-8 is then
  // ignored and the code is "".
  const Case cases[] = {
      {{{"LANG", "de_AT.UTF-8"}}, "de"},
      {{{"LC_ALL", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "it"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "it_CH"}, {"LANG", "de_DE.UTF-8"}}, "it"},
      {{{"LANG", "de@euro"}}, "de"},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(localeLanguage(env(c.vars)), c.code);
}

TEST(ResolveLanguage, ACodeOrTheLocaleChoosesAShippedCatalogueElseEnglish) {
  struct Case {
    const char* setting;
    const char* lang;  // LANG
    const char* code;
    bool noted;
  };
  // French has no catalogue: asked for by the setting it gives English with a note, but coming
  // from LANG it gives English silently.
  const Case cases[] = {
      {"de", "", "de", false},
      {"it", "de_DE.UTF-8", "it", false},
      {"en", "de_DE.UTF-8", "en", false},
      {"locale", "de_DE.UTF-8", "de", false},
      {"", "it_IT", "it", false},
      {"locale", "fr_FR.UTF-8", "en", false},
      {"fr", "de_DE.UTF-8", "en", true},
      {"locale", "", "en", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " / LANG=" + c.lang);
    RunLanguage run = resolveLanguage(c.setting, kBuilt, env({{"LANG", c.lang}}));
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(!run.note.empty(), c.noted) << run.note;
    // English comes with a null catalogue.
    EXPECT_EQ(run.catalogue != nullptr, std::string(c.code) != "en");
    if (run.catalogue) {
      EXPECT_EQ(run.catalogue->language(), c.code);
    }
  }
}

TEST(ResolveLanguage, ACatalogueThatCannotBeReadIsEnglishWithANote) {
  auto folder = std::filesystem::temp_directory_path() / "broken-locale";
  std::filesystem::create_directories(folder);
  { std::ofstream(folder / "de.mo") << "not a catalogue"; }
  RunLanguage run = resolveLanguage("de", folder, env({}));
  EXPECT_EQ(run.code, "en");
  EXPECT_EQ(run.catalogue, nullptr);
  EXPECT_NE(run.note.find("de.mo"), std::string::npos) << run.note;
  // The listing goes by file, so de counts although its catalogue could not be read, and en needs
  // no file.
  EXPECT_EQ(shippedLanguages(folder), (std::vector<std::string>{"de", "en"}));
}

}  // namespace
}  // namespace app
