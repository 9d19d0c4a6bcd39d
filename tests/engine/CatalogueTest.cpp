/*
 * Builds gettext catalogues in memory, loads them into Catalogue and checks what its lookups
 * return. Keys join a context and a source text with the byte 0x04, and a lookup that finds no
 * usable translation gives back the source text. Damaged input must be refused with a reason while
 * the earlier contents stay in use. The catalogues made by the build are read too, and fillIn is
 * checked on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/Catalogue.h"

namespace engine {
namespace {

// A compiled catalogue written by hand, in either byte order, with its sources sorted as msgfmt
// sorts them.
std::string moFile(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
  std::sort(entries.begin(), entries.end());
  std::string out;
  auto word = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (bigEndian ? 24 - 8 * i : 8 * i)) & 0xff);
  };
  // The header is seven 4-byte words, 28 bytes, followed by two tables of 8 bytes an entry. With
  // two entries the translations table starts at 44 and the strings at 60.
  const uint32_t n = static_cast<uint32_t>(entries.size()), sources = 28, translations = sources + 8 * n;
  uint32_t at = translations + 8 * n;
  word(0x950412de), word(0), word(n), word(sources), word(translations), word(0), word(0);
  // Strings are gathered apart because both tables must be complete in out before the first
  // string; at plus the size so far is the place each will have in the file.
  std::string strings;
  for (int side = 0; side < 2; ++side)
    for (const auto& e : entries) {
      const std::string& s = side ? e.second : e.first;
      // The length leaves out the closing NUL, though the NUL is written after the string.
      word(static_cast<uint32_t>(s.size())), word(at + static_cast<uint32_t>(strings.size()));
      strings += s + '\0';
    }
  return out + strings;
}

// Stored under the empty source, where gettext keeps a catalogue's own details; language() is
// expected to return the de from it.
const std::string kHeader = "Content-Type: text/plain; charset=UTF-8\nLanguage: de\n";

TEST(CatalogueTest, FindsByContextAndSourceAndFallsBackToTheSource) {
  for (bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    Catalogue words;
    // The literals are split after \x04 because a hex escape takes in every hex digit that
    // follows, and the F of "For" or the f of "fifty" is one. The length 10 keeps the NUL inside
    // "eins\0viele", whose first form is what tr must return.
    ASSERT_TRUE(words.loadBytes(moFile({{"", kHeader},
                                        {"parent.title\x04"
                                         "For grown-ups",
                                         "Für Erwachsene"},
                                        {"gate.number.56\x04"
                                         "fifty-six",
                                         "sechsundfünfzig"},
                                        {"parent.empty\x04"
                                         "Music",
                                         ""},
                                        {"plural\x04one\0many", std::string("eins\0viele", 10)}},
                                       bigEndian)));
    EXPECT_EQ(words.language(), "de");
    EXPECT_EQ(words.tr("parent.title", "For grown-ups"), "Für Erwachsene");
    EXPECT_EQ(words.tr("gate.number.56", "fifty-six"), "sechsundfünfzig");
    EXPECT_EQ(words.byContext("gate.number.56"), "sechsundfünfzig");
    // Another source under the same id is another text: it shows as it stands.
    EXPECT_EQ(words.tr("parent.title", "For parents"), "For parents");
    EXPECT_EQ(words.tr("parent.missing", "Adverts"), "Adverts");
    EXPECT_EQ(words.tr("parent.empty", "Music"), "Music");
    EXPECT_EQ(words.tr("plural", "one"), "eins");
  }
}

TEST(CatalogueTest, AnEmptyCatalogueIsTheSourceLanguage) {
  Catalogue words;
  EXPECT_EQ(words.language(), "");
  EXPECT_EQ(words.size(), 0u);
  EXPECT_EQ(words.tr("window.title", "toyphone"), "toyphone");
}

TEST(CatalogueTest, RefusesWhatIsNoCatalogueAndKeepsWhatItHad) {
  Catalogue words;
  ASSERT_TRUE(words.loadBytes(moFile({{"", kHeader},
                                      {"a\x04"
                                       "b",
                                       "c"}})));
  std::string good = moFile({{"", kHeader},
                             {"a\x04"
                              "b",
                              "c"}});
  std::string pastTheEnd = good;
  // The second source's offset was 61 and its low byte becomes 127, beyond the 121 bytes of the
  // file.
  pastTheEnd[28 + 8 + 4] = '\x7f';  // the second source's offset points far past the end
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"short", good.substr(0, 20)},
      {"bad magic", std::string(40, 'x')},
      {"string past the end", pastTheEnd},
      {"cut off", good.substr(0, good.size() - 3)},
  };
  // The same catalogue goes through all the cases, so each refusal must leave the first load's
  // entry in place.
  for (const auto& [name, bytes] : cases) {
    std::string why;
    EXPECT_FALSE(words.loadBytes(bytes, &why)) << name;
    EXPECT_FALSE(why.empty()) << name;
    EXPECT_EQ(words.tr("a", "b"), "c") << name;
  }
  std::string why;
  EXPECT_FALSE(words.loadFile(TOYPHONE_BUILD_DIR "/locale/none.mo", &why));
  EXPECT_NE(why.find("none.mo"), std::string::npos);
}

// What msgfmt writes from the shipped catalogues is read back: every shipped language names
// itself and holds the gate's words.
TEST(CatalogueTest, ReadsTheBuildsCatalogues) {
  for (const char* lang : {"de", "it"}) {
    Catalogue words;
    std::string why;
    ASSERT_TRUE(words.loadFile(std::string(TOYPHONE_BUILD_DIR "/locale/") + lang + ".mo", &why)) << why;
    EXPECT_EQ(words.language(), lang);
    EXPECT_GT(words.size(), 100u);
    // A missing entry would come back as the source text, so any other answer shows that a
    // translation was found.
    EXPECT_NE(words.tr("gate.number.56", "fifty-six"), "fifty-six") << lang;
  }
}

TEST(CatalogueTest, FillInPutsEachValueWhereItsMarkStands) {
  EXPECT_EQ(fillIn("{a}\nplus {b}", {{"a", "vierzig"}, {"b", "sieben"}}), "vierzig\nplus sieben");
  // Values are not searched for marks: the {b} put in for {a} stays, where replacing a and then b
  // over the whole text would give "due e due, due".
  EXPECT_EQ(fillIn("{b} e {a}, {a}", {{"a", "{b}"}, {"b", "due"}}), "due e {b}, {b}");
  EXPECT_EQ(fillIn("no marks", {{"a", "x"}}), "no marks");
}

}  // namespace
}  // namespace engine
