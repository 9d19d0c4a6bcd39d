/*
 * Exercises the JSON record store against real files: round trips, unreadable content, unwritable
 * places, file naming and the choice of default folder. Tests seed or inspect the disk directly,
 * change records through the reference that getLocal returns, flush them, then usually open a
 * second store on the same folder. That second store has no share in the first one's memory, so
 * what it returns must have come from disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "engine/device/LocalStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each test gets its own root_. dir_ below it is only named, not created, so a store has to cope
// with a folder that does not exist yet.
class LocalStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer and the path is taken
    // from tmpl afterwards.
    std::string tmpl = testing::TempDir() + "localstore-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    dir_ = root_ / "store";
  }
  void TearDown() override { fs::remove_all(root_); }

  // Directory order is unspecified, so callers compare a single entry, search, or go through a
  // set.
  std::vector<std::string> filesIn(const fs::path& d) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(d)) out.push_back(e.path().filename().string());
    return out;
  }
  // Uses path "/" so that getLocal(name) finds the file. The temporary stream closes at the end of
  // the statement, so the bytes are on disk before a store opens them.
  void writeRaw(const std::string& name, const std::string& bytes) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / LocalStore::fileNameFor(name, "/"), std::ios::binary) << bytes;
  }

  fs::path root_;
  fs::path dir_;
};

TEST_F(LocalStoreTest, RecordsSurviveIntoANewStoreAndStayOneObjectPerNameAndPath) {
  {
    LocalStore store(dir_);
    LocalRecord& rec = store.getLocal("save");
    EXPECT_EQ(&rec, &store.getLocal("save", "/"));
    EXPECT_NE(&rec, &store.getLocal("save", "/games"));
    rec.data()["level"] = 3;
    rec.data()["done"] = {true, false, true};
    store.getLocal("save", "/games").data()["x"] = "other";
    EXPECT_TRUE(store.flushAll());
  }
  LocalStore again(dir_);
  EXPECT_EQ(again.getLocal("save").data(),
            nlohmann::json::parse(R"({"level":3,"done":[true,false,true]})"));
  EXPECT_EQ(again.getLocal("save", "/games").data()["x"], "other");
  EXPECT_EQ(again.field("save", "/", "level"), nlohmann::json(3));
  EXPECT_EQ(again.field("save", "/", "missing"), std::nullopt);
  EXPECT_EQ(again.field("nobody", "/", "level"), std::nullopt);
}

TEST_F(LocalStoreTest, BadFilesReadAsEmptyAndAreReplacedOnFlush) {
  // Cut-off JSON, then three valid documents that are not objects, then an empty file and bytes
  // that are not UTF-8.
  const std::vector<std::string> bad = {"{\"level\": 3", "[1, 2]", "42", "\"text\"", "", "\xff\xfe"};
  for (size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    std::string name = "bad" + std::to_string(i);
    writeRaw(name, bad[i]);
    LocalStore store(dir_);
    LocalRecord& rec = store.getLocal(name);
    EXPECT_EQ(rec.data(), nlohmann::json::object());
    rec.data()["ok"] = true;
    EXPECT_TRUE(rec.flush());
    EXPECT_EQ(LocalStore(dir_).getLocal(name).data()["ok"], true);
  }
  // A directory where the file should be cannot be read: empty too, and flush fails cleanly.
  fs::create_directories(dir_ / LocalStore::fileNameFor("dir", "/"));
  LocalStore store(dir_);
  EXPECT_EQ(store.getLocal("dir").data(), nlohmann::json::object());
  EXPECT_FALSE(store.getLocal("dir").flush());
  // The failed flush must not leave a temporary file behind either.
  for (const std::string& f : filesIn(dir_)) EXPECT_EQ(f.find(".tmp"), std::string::npos) << f;
}

TEST_F(LocalStoreTest, ADamagedFileIsKeptBesideTheNewOne) {
  // The brackets balance, so this is well-formed JSON and only its depth can make it unreadable.
  const std::string deep = "{\"v\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::vector<std::pair<std::string, std::string>> damaged = {
      {"utf8", "{\"volume\": 0.4, \"who\": \"\xff\"}"},  // one bad byte in a text
      {"deep", deep},                                  // nested far past what any save holds
      {"cut", "{\"level\": 3"},
  };
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    writeRaw(name, bytes);
    fs::path file = dir_ / LocalStore::fileNameFor(name, "/");
    fs::path kept = file.string() + ".damaged";
    LocalStore store(dir_);
    LocalRecord& rec = store.getLocal(name);
    EXPECT_EQ(rec.data(), nlohmann::json::object());
    EXPECT_FALSE(fs::exists(kept)) << "reading alone moves nothing";
    rec.data()["volume"] = 0.5;
    ASSERT_TRUE(rec.flush());
    ASSERT_TRUE(fs::exists(kept));
    std::ifstream in(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    // By now the file on disk is a good one; saving over it must not replace the damaged copy with
    // the 0.5 record.
    rec.data()["volume"] = 0.6;
    ASSERT_TRUE(rec.flush());
    std::ifstream again(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), bytes) << "a later save keeps the copy";
    EXPECT_EQ(LocalStore(dir_).getLocal(name).data()["volume"], 0.6);
  }
  // A record nested as deep as the limit still reads.
  std::string nested = "{\"v\": " + std::string(LocalStore::kMaxDepth - 1, '[') +
                       std::string(LocalStore::kMaxDepth - 1, ']') + "}";
  // The outer object counts as a level, hence one array fewer than the limit: with a limit of 3
  // the text would be {"v": [[]]}.
  writeRaw("nested", nested);
  EXPECT_EQ(LocalStore(dir_).getLocal("nested").data().dump(), nlohmann::json::parse(nested).dump());
}

TEST_F(LocalStoreTest, AStoreThatCannotWriteSaysSoOnce) {
  // A plain file in the middle of the path stops the folder from being created even for root, whom
  // permission bits would not stop.
  std::ofstream(root_ / "plain") << "a file where the store's folder should be";
  // Declared before the store so that it outlives it.
  std::ostringstream warnings;
  LocalStore store(root_ / "plain" / "store");
  store.setWarnings(warnings);
  store.getLocal("a").data()["v"] = 1;
  store.getLocal("b").data()["v"] = 2;
  EXPECT_FALSE(store.flushAll());
  EXPECT_FALSE(store.getLocal("a").flush());
  std::string said = warnings.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find((root_ / "plain" / "store").string()), std::string::npos) << said;
  EXPECT_EQ(store.getLocal("a").data()["v"], 1) << "what could not be saved is still there";
}

TEST_F(LocalStoreTest, NamesAndPathsCannotLeaveTheDirectoryOrCollide) {
  LocalStore store(dir_);
  // Several pairs would meet if name and path were simply joined or escaped carelessly: "a/b" with
  // "/" against "a" with "b/", or a literal "%2E" against an escaped dot.
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"../x", "/"}, {"x", "/../../"}, {"a/b", "/"}, {"a", "b/"}, {"a.b", "/"},
      {"a", "b./"}, {"%2E", "/"}, {".", "/"}, {"", "/"}, {"\\..\\y", "C:\\"}};
  std::set<std::string> fileNames;
  for (const auto& [name, path] : keys) {
    store.getLocal(name, path).data()["v"] = name + "|" + path;
    fileNames.insert(LocalStore::fileNameFor(name, path));
  }
  EXPECT_EQ(fileNames.size(), keys.size());
  ASSERT_TRUE(store.flushAll());
  // Everything landed directly in the store's directory, nothing beside or above it.
  EXPECT_EQ(filesIn(root_), std::vector<std::string>{"store"});
  std::vector<std::string> files = filesIn(dir_);
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), fileNames);
  for (const auto& e : fs::directory_iterator(dir_)) EXPECT_TRUE(e.is_regular_file());
  LocalStore again(dir_);
  // Each value spells out its own key, such as "a|b/", so a record read from another's file would
  // show.
  for (const auto& [name, path] : keys) EXPECT_EQ(again.getLocal(name, path).data()["v"], name + "|" + path);
}

TEST_F(LocalStoreTest, FlushLeavesOnlyTheRecordFile) {
  LocalStore store(dir_);
  LocalRecord& rec = store.getLocal("save");
  for (int i = 0; i < 3; ++i) {
    rec.data()["n"] = i;
    ASSERT_TRUE(rec.flush());
  }
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{LocalStore::fileNameFor("save", "/")});
  EXPECT_EQ(LocalStore(dir_).getLocal("save").data()["n"], 2);
}

TEST_F(LocalStoreTest, DataIsAlwaysAnObjectAndClearRemovesTheFile) {
  LocalStore store(dir_);
  LocalRecord& rec = store.getLocal("save");
  // The reference lets a caller overwrite the whole value with a number. The next data() call must
  // give an object again, since indexing a number by key throws.
  rec.data() = 5;
  EXPECT_TRUE(rec.data().is_object());
  rec.data()["a"] = 1;
  ASSERT_TRUE(rec.flush());
  EXPECT_TRUE(fs::exists(rec.file()));
  EXPECT_TRUE(rec.clear());
  EXPECT_FALSE(fs::exists(rec.file()));
  EXPECT_EQ(rec.data(), nlohmann::json::object());
}

TEST_F(LocalStoreTest, MemoryOnlyStoreWritesNothing) {
  LocalStore store;
  EXPECT_TRUE(store.isMemoryOnly());
  store.getLocal("save").data()["a"] = 1;
  EXPECT_TRUE(store.getLocal("save").flush());
  EXPECT_TRUE(store.getLocal("save").file().empty());
  EXPECT_EQ(store.field("save", "/", "a"), nlohmann::json(1));
  // A second memory-only store starts empty: the records belong to the instance, not to the
  // process.
  EXPECT_EQ(LocalStore().getLocal("save").data(), nlohmann::json::object());
}

TEST_F(LocalStoreTest, DefaultDirectoryFollowsXdgThenHome) {
  // The values are copied because setenv may invalidate what getenv returned; later the pointers
  // are only tested for null.
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

  setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
  EXPECT_EQ(LocalStore::defaultDirectory(), root_ / "xdg" / "toyphone");
  EXPECT_TRUE(fs::is_directory(root_ / "xdg" / "toyphone"));

  // A relative XDG_DATA_HOME does not count, so the folder under HOME is expected.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", (root_ / "home").c_str(), 1);
  EXPECT_EQ(LocalStore::defaultDirectory(), root_ / "home" / ".local" / "share" / "toyphone");

  // A variable that was unset is unset again rather than left empty. The checks above are EXPECTs,
  // which do not return early, so a failed one still reaches this restoring.
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  if (oldHome) setenv("HOME", savedHome.c_str(), 1); else unsetenv("HOME");
}

}  // namespace
