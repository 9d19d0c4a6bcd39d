/*
 * Checks that art for a language is laid over the English art file by file, with English filling
 * each gap. The fixture writes two small art folders to disk, and the tests open an engine or a
 * bare ArtLibrary on them. Which file was chosen is read from numbers planted in the files: a
 * picture's width and a placement's x.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Picture.h"
#include "engine/raster/PictureCache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Only the page width varies, so the width reported for a picture identifies the file it came
// from.
std::string page(int width) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) +
         R"(" height="20"><rect width="10" height="10"/></svg>)";
}

// English art with two pictures, and German art built beside it: a translated bubble and a
// manifest of its own that places the bubble further right, as a longer word would.
class LanguageArt : public ::testing::Test {
 protected:
  // The German folder has neither a symbols.json nor a face, so loading German also exercises the
  // fallback for a manifest and for a picture.
  void SetUp() override {
    fs::create_directories(english_ / "chat");
    fs::create_directories(built_ / "de" / "chat");
    std::ofstream(english_ / "symbols.json") << R"({"include": ["chat/chat.json"]})";
    std::ofstream(english_ / "chat/chat.json") << manifest(10);
    std::ofstream(english_ / "chat/bubble.svg") << page(100);
    std::ofstream(english_ / "chat/face.svg") << page(50);
    std::ofstream(built_ / "de/chat/chat.json") << manifest(40);
    std::ofstream(built_ / "de/chat/bubble.svg") << page(180);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The x given here places the bubble, the first child of Row: 10 marks the English manifest and
  // 40 the German one.
  static std::string manifest(int x) {
    return R"({"symbols": {"Bubble": {"kind": "picture", "file": "chat/bubble.svg"},
                           "Face": {"kind": "picture", "file": "chat/face.svg"},
                           "Row": {"kind": "clip", "children": [{"name": "b", "symbol": "Bubble", "x": )" +
           std::to_string(x) + R"(}, {"name": "f", "symbol": "Face"}]}}})";
  }

  // The language root is the parent of the per-language folders; the language code picks the
  // folder below it.
  EngineOptions options(const std::string& language) const {
    EngineOptions o;
    o.artRoot = english_;
    o.languageArtRoot = built_;
    o.artLanguage = language;
    return o;
  }

  // Goes from symbol to file name to measured bounds, so both the manifest and the picture lookup
  // take part.
  static double bubbleWidth(Engine& e) {
    auto bubble = e.classes().create<Picture>("Bubble");
    return e.pictures().info(bubble->file(), "")->bounds.width;
  }

  // The process id keeps test processes running at the same time out of each other's folders. This
  // member must stay declared before the two paths below, which are initialised from it.
  fs::path dir_ = fs::temp_directory_path() / ("toyphone-language-art-" + std::to_string(getpid()));
  fs::path english_ = dir_ / "art", built_ = dir_ / "built";
};

TEST_F(LanguageArt, TheLanguagesFilesStandInAndTheRestStayEnglish) {
  Engine e(options("de"));
  EXPECT_EQ(bubbleWidth(e), 180) << "the German bubble";
  auto face = e.classes().create<Picture>("Face");
  EXPECT_EQ(e.pictures().info(face->file(), "")->bounds.width, 50) << "no German face: the English one";
  const auto& row = e.art().timeline("Row")->placements;
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0].keys[0].x, 40) << "the German manifest";
  std::vector<std::string> errors;
  EXPECT_TRUE(e.art().checkPictures(&errors));
}

TEST_F(LanguageArt, EnglishOrALanguageNotBuiltReadsTheEnglishArt) {
  // No "fr" folder was built, so asking for it must give the English width and x instead of
  // failing.
  for (const char* language : {"", "en", "fr"}) {
    SCOPED_TRACE(language);
    Engine e(options(language));
    EXPECT_EQ(bubbleWidth(e), 100);
    EXPECT_EQ(e.art().timeline("Row")->placements[0].keys[0].x, 10);
  }
}

// A picture the language's manifest names but nobody built is missing in both folders: the load
// names the English folder, where the file was looked for last.
TEST_F(LanguageArt, AFileMissingFromBothFoldersIsReported) {
  // Replaces the manifest that SetUp wrote, leaving Bubble as its only symbol and pointing it at a
  // file in neither folder.
  std::ofstream(built_ / "de/chat/chat.json")
      << R"({"symbols": {"Bubble": {"kind": "picture", "file": "chat/bubble-long.svg"}}})";
  ArtLibrary art(english_);
  // The language folder is set before load, since load is what reads the manifests and looks for
  // the picture files.
  art.setLanguageFolder(built_ / "de");
  std::vector<std::string> errors;
  EXPECT_FALSE(art.load(&errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], R"(chat/chat.json: symbol "Bubble": picture file "chat/bubble-long.svg" not found in )" +
                           english_.string());
}

}  // namespace
}  // namespace engine
