/*
 * Exercises the store that keeps named JSON records as files in one folder. Most tests follow one
 * path: put something on disk, get a record, change its data, flush, then open a second LocalStore
 * on the same folder, so that what is compared came from disk and not from memory. Around that
 * they check what happens to files that cannot be used, to failed saves and to leftover temporary
 * files. Each test works in its own temporary folder, and the last one also changes environment
 * variables and puts them back.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/LocalStore.h"
#include "tests/support/AsAnotherUser.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class LocalStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
    // string holds the real folder name afterwards.
    std::string tmpl = testing::TempDir() + "localstore-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    // The store's folder is only named here, not created, so tests can also start from a folder
    // that does not exist.
    dir_ = root_ / "store";
  }
  void TearDown() override { fs::remove_all(root_); }

  // Lists every entry, hidden and temporary ones included. Directory order is unspecified, so
  // tests expecting several names compare them as sets.
  std::vector<std::string> filesIn(const fs::path& d) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(d)) out.push_back(e.path().filename().string());
    return out;
  }
  // Puts bytes exactly where the store will look for this name under the path "/", without going
  // through its own writing.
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
    // Addresses are compared: the path defaults to "/", and asking again must return the same
    // object, so two callers never edit separate copies of one record.
    EXPECT_EQ(&rec, &store.getLocal("save", "/"));
    EXPECT_NE(&rec, &store.getLocal("save", "/games"));
    rec.data()["level"] = 3;
    rec.data()["done"] = {true, false, true};
    store.getLocal("save", "/games").data()["x"] = "other";
    EXPECT_TRUE(store.flushAll());
  }
  LocalStore again(dir_);
  EXPECT_EQ(again.getLocal("save").data(), nlohmann::json::parse(R"({"level":3,"done":[true,false,true]})"));
  EXPECT_EQ(again.getLocal("save", "/games").data()["x"], "other");
  EXPECT_EQ(again.field("save", "/", "level"), nlohmann::json(3));
  // A missing key and a missing record both come back as an empty optional, not as an error.
  EXPECT_EQ(again.field("save", "/", "missing"), std::nullopt);
  EXPECT_EQ(again.field("nobody", "/", "level"), std::nullopt);
}

TEST_F(LocalStoreTest, BadFilesReadAsEmptyAndAreReplacedOnFlush) {
  // Covers an object cut short, valid JSON that is not an object, an empty file and bytes that are
  // not UTF-8. Each must read as an empty object that can be filled and saved.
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
}

TEST_F(LocalStoreTest, ADamagedFileIsKeptBesideTheNewOne) {
  // Opens and closes 100,000 arrays, so the text is well-formed JSON and only its depth is at
  // fault.
  const std::string deep = "{\"v\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::vector<std::pair<std::string, std::string>> damaged = {
      {"utf8", "{\"volume\": 0.4, \"who\": \"\xff\"}"},  // one bad byte in a text
      {"deep", deep},                                    // nested far past what any save holds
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
    // Reading has moved nothing yet; it is the first flush that sets the old bytes aside before
    // the new record takes the name.
    rec.data()["volume"] = 0.5;
    ASSERT_TRUE(rec.flush());
    ASSERT_TRUE(fs::exists(kept));
    std::ifstream in(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
    // By now the file at the record's name is a good one, so this second save must not push it
    // over the damaged copy kept earlier.
    rec.data()["volume"] = 0.6;
    ASSERT_TRUE(rec.flush());
    std::ifstream again(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), bytes) << "a later save keeps the copy";
    EXPECT_EQ(LocalStore(dir_).getLocal(name).data()["volume"], 0.6);
  }
  // A record nested as deep as the limit still reads.
  std::string nested =
      "{\"v\": " + std::string(LocalStore::kMaxDepth - 1, '[') + std::string(LocalStore::kMaxDepth - 1, ']') + "}";
  // The outer object is one level and the arrays add kMaxDepth - 1, which makes exactly kMaxDepth:
  // the deepest record still accepted.
  writeRaw("nested", nested);
  EXPECT_EQ(LocalStore(dir_).getLocal("nested").data().dump(), nlohmann::json::parse(nested).dump());
}

TEST_F(LocalStoreTest, AStoreThatCannotWriteSaysSoOnce) {
  // A regular file stands where a parent folder is needed, so creating the store's folder fails
  // whatever rights the test runs with.
  std::ofstream(root_ / "plain") << "a file where the store's folder should be";
  std::ostringstream warnings;
  LocalStore store(root_ / "plain" / "store");
  store.setWarnings(warnings);
  store.getLocal("a").data()["v"] = 1;
  store.getLocal("b").data()["v"] = 2;
  EXPECT_FALSE(store.flushAll());
  EXPECT_FALSE(store.getLocal("a").flush());
  std::string said = warnings.str();
  // Saving has failed through flushAll and again through a single flush, yet only one line may be
  // written, and it must name the folder.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find((root_ / "plain" / "store").string()), std::string::npos) << said;
  EXPECT_EQ(store.getLocal("a").data()["v"], 1) << "what could not be saved is still there";
}

// The process's file-size limit at zero while it lives (ulimit -f 0).
class NoFileGrowth {
 public:
  // When off, it touches nothing, so the loop below can declare one for every case.
  explicit NoFileGrowth(bool on) : on_(on) {
    if (!on_) return;
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit none = old_;
    // Only the soft limit drops. The hard limit stays as it was, which is what lets the destructor
    // raise the soft one again without special rights. A write past the limit also raises SIGXFSZ,
    // which ends a process that neither ignores nor handles it, so getting an error back depends
    // on that signal being dealt with.
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoFileGrowth() {
    if (on_) ::setrlimit(RLIMIT_FSIZE, &old_);
  }

 private:
  bool on_;
  rlimit old_{};
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every kind of thing that may stand where a record's file should: what reading finds, whether
// saving then works, what the one warning says, and what is left at the file's name.
TEST_F(LocalStoreTest, WhatStandsInARecordsPlaceIsReadRefusedOrLeftAlone) {
  using Found = LocalRecord::Found;
  const std::string good = R"({"volume": 0.25})";
  const std::string deep = "{\"v\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // Saved means the new data is in place with nothing put aside, SetAside that the old entry moved
  // to the .damaged name, and Untouched that the file kept its bytes.
  enum class After { Saved, SetAside, Untouched };
  struct Case {
    const char* name;
    std::function<void(const fs::path& file)> make;
    // These set the conditions of a run: act as a different user, take write permission off the
    // folder, and hold the file-size limit at zero while saving.
    bool otherUser, readOnlyFolder, fileSizeLimit;
    Found found;
    const char* why;      // part of why(), or "" when none
    const char* warning;  // part of the one warning after two saves, or "" when none
    After after;
  };
  // The maker keeps its own copy of the bytes, since it runs later, from the loop.
  auto text = [](std::string bytes) {
    return [bytes](const fs::path& f) { std::ofstream(f, std::ios::binary) << bytes; };
  };
  auto padded = [](size_t size) {
    return [size](const fs::path& f) {
      std::string bytes = R"({"volume": 0.25})";
      // Trailing spaces are legal after a JSON value, so padding alters the size and nothing else.
      // A file of exactly kMaxFileBytes is therefore still a record, and one byte more makes it
      // damaged.
      bytes.resize(size, ' ');
      std::ofstream(f, std::ios::binary) << bytes;
    };
  };
  const Case cases[] = {
      {"regular file", text(good), false, false, false, Found::Record, "", "", After::Saved},
      {"link to a regular file",
       [&](const fs::path& f) {
         std::ofstream(root_ / "elsewhere.json") << good;
         fs::create_symlink(root_ / "elsewhere.json", f);
       },
       false, false, false, Found::Record, "", "", After::Saved},
      {"at the size cap", padded(LocalStore::kMaxFileBytes), false, false, false, Found::Record, "", "", After::Saved},
      {"over the size cap", padded(LocalStore::kMaxFileBytes + 1), false, false, false, Found::Damaged,
       "larger than 4 MB", "", After::SetAside},
      {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false, false, false, Found::Damaged,
       "not a regular file", "", After::SetAside},
      {"link to a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, false, false, false,
       Found::Damaged, "not a regular file", "", After::SetAside},
      {"folder", [](const fs::path& f) { fs::create_directory(f); }, false, false, false, Found::Damaged,
       "not a regular file", "", After::SetAside},
      {"nested 100,000 deep", text(deep), false, false, false, Found::Damaged, "nests deeper than 64", "",
       After::SetAside},
      {"unreadable",
       [&](const fs::path& f) {
         text(good)(f);
         fs::permissions(f, fs::perms::none);
       },
       true, false, false, Found::Unreadable, "permission denied", "could not be read (permission denied)",
       After::Untouched},
      {"unwritable folder", text(good), true, true, false, Found::Record, "", "permission denied", After::Untouched},
      {"file-size limit", text(good), false, false, true, Found::Record, "", "file too large", After::Untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts with an empty folder, so a .damaged file found later belongs to this case.
    fs::remove_all(dir_);
    fs::remove_all(root_ / "elsewhere.json");
    fs::create_directories(dir_);
    fs::path file = dir_ / LocalStore::fileNameFor("rec", "/");
    c.make(file);
    // The type is taken without following links, so a link counts as a link. The same type is
    // expected later at the set-aside name.
    auto kind = fs::symlink_status(file).type();
    // Contents are read only from regular files: reading the FIFO would block with no writer, and
    // /dev/zero never ends.
    std::string before = fs::is_regular_file(file) ? contentsOf(file) : "";
    // Another user may pass through the test's folders but owns nothing in them.
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // With execute but not read permission, others can open a file whose name they know but cannot
    // list the folder. The read-only variant also takes write permission from the owner.
    fs::permissions(dir_, c.readOnlyFolder ? fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_exec
                                           : fs::perms::owner_all | fs::perms::others_exec);
    std::ostringstream warnings;
    bool saved;
    {
      // The change of user lasts only for this block, so the checks after it run under the test's
      // own identity again.
      testsupport::AsAnotherUser user(c.otherUser);
      LocalStore store(dir_);
      store.setWarnings(warnings);
      LocalRecord& rec = store.getLocal("rec");
      EXPECT_EQ(rec.found(), c.found) << rec.why();
      EXPECT_NE(rec.why().find(c.why), std::string::npos) << rec.why();
      EXPECT_EQ(rec.data(), c.found == Found::Record ? nlohmann::json::parse(good) : nlohmann::json::object());
      rec.data()["volume"] = 0.5;
      // Starts after the record has been read and ends with the block, so the limit covers the
      // saves but not the checks that follow.
      NoFileGrowth limit(c.fileSizeLimit);
      saved = rec.flush();
      // A second save in the same state: where the first one failed it fails again, and the
      // warning must still appear only once.
      rec.flush();
      if (c.found == Found::Unreadable) {
        EXPECT_FALSE(rec.clear()) << "what could not be read is not removed";
      }
    }
    // Gives the folder its full owner rights back, since the checks below list it and open new
    // stores on it.
    fs::permissions(dir_, fs::perms::owner_all);
    std::string said = warnings.str();
    if (*c.warning) {
      EXPECT_FALSE(saved);
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find("cannot save"), std::string::npos) << said;
      EXPECT_NE(said.find(c.warning), std::string::npos) << said;
    } else {
      EXPECT_TRUE(saved);
      EXPECT_EQ(said, "");
    }
    fs::path aside = file.string() + ".damaged";
    switch (c.after) {
      case After::Saved:
        EXPECT_EQ(LocalStore(dir_).getLocal("rec").data()["volume"], 0.5);
        // symlink_status looks at the entry itself. A plain exists would follow a link and report
        // one with a missing target as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
        break;
      case After::SetAside:
        // The FIFO, the device link and the folder must each be moved as they are, not copied or
        // turned into a regular file.
        EXPECT_EQ(fs::symlink_status(aside).type(), kind) << "what stood there is kept, whatever it is";
        EXPECT_EQ(LocalStore(dir_).getLocal("rec").data()["volume"], 0.5);
        break;
      case After::Untouched:
        EXPECT_EQ(contentsOf(file), before);
        EXPECT_FALSE(fs::exists(fs::symlink_status(aside)));
        break;
    }
    // Holds for every case, failed saves included: no temporary file may stay behind.
    for (const std::string& f : filesIn(dir_)) EXPECT_EQ(f.find(".tmp"), std::string::npos) << f;
  }
}

TEST_F(LocalStoreTest, TemporariesOfWritesCutShortAreRemovedWhenTheStoreOpens) {
  fs::create_directories(dir_);
  const std::string record = LocalStore::fileNameFor("rec", "/");
  std::ofstream(dir_ / record) << R"({"volume": 0.25})";
  // A leftover is recognised by a leading dot, the record's file name and a .tmp- ending. The
  // notes file below shares only the .tmp- part and must survive.
  std::ofstream(dir_ / ("." + record + ".tmp-a1b2c3")) << R"({"volu)";  // its writer was killed
  std::ofstream(dir_ / ("." + record + ".tmp-d4e5f6")) << R"({"volume": 0.5})";
  std::ofstream(dir_ / "notes.txt.tmp-keep") << "not the store's";
  // A write still in progress (in another copy of the app) holds its temporary file locked.
  int live = ::open((dir_ / ("." + record + ".tmp-d4e5f6")).c_str(), O_RDONLY);
  ASSERT_GE(live, 0);
  // A flock lock belongs to the open file description, so it also conflicts with a separate open
  // of the same file inside this process. That lets one process play both the live writer and the
  // store being opened.
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  { LocalStore opened(dir_); }
  ::close(live);
  std::vector<std::string> files = filesIn(dir_);
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()),
            (std::set<std::string>{record, "." + record + ".tmp-d4e5f6", "notes.txt.tmp-keep"}));
  // This opening comes after the lock is gone, so it clears the last leftover. The value is still
  // 0.25: the complete-looking temporary with 0.5 is never taken as the record.
  EXPECT_EQ(LocalStore(dir_).getLocal("rec").data()["volume"], 0.25);
  EXPECT_EQ(filesIn(dir_).size(), 2u) << "once its writer is gone, the last one goes too";
}

TEST_F(LocalStoreTest, NamesAndPathsCannotLeaveTheDirectoryOrCollide) {
  LocalStore store(dir_);
  // Several keys would meet if name and path were simply joined or escaped carelessly, such as
  // "a/b" under "/" against "a" under "b/", or a literal "%2E" beside ".".
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"../x", "/"}, {"x", "/../../"}, {"a/b", "/"}, {"a", "b/"}, {"a.b", "/"},
      {"a", "b./"},  {"%2E", "/"},     {".", "/"},   {"", "/"},   {"\\..\\y", "C:\\"}};
  std::set<std::string> fileNames;
  for (const auto& [name, path] : keys) {
    store.getLocal(name, path).data()["v"] = name + "|" + path;
    fileNames.insert(LocalStore::fileNameFor(name, path));
  }
  // A set drops duplicates, so equal sizes mean that no two keys share a file name.
  EXPECT_EQ(fileNames.size(), keys.size());
  ASSERT_TRUE(store.flushAll());
  // Everything landed directly in the store's directory, nothing beside or above it.
  EXPECT_EQ(filesIn(root_), std::vector<std::string>{"store"});
  std::vector<std::string> files = filesIn(dir_);
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), fileNames);
  for (const auto& e : fs::directory_iterator(dir_)) EXPECT_TRUE(e.is_regular_file());
  LocalStore again(dir_);
  // Each record holds its own name and path, so a mix-up between two files would show here even
  // with the right number of files.
  for (const auto& [name, path] : keys) EXPECT_EQ(again.getLocal(name, path).data()["v"], name + "|" + path);
}

TEST_F(LocalStoreTest, FlushLeavesOnlyTheRecordFile) {
  LocalStore store(dir_);
  LocalRecord& rec = store.getLocal("save");
  for (int i = 0; i < 3; ++i) {
    rec.data()["n"] = i;
    ASSERT_TRUE(rec.flush());
  }
  // After three saves the folder holds one entry: no temporary is left, and replacing a good file
  // makes no .damaged copy.
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{LocalStore::fileNameFor("save", "/")});
  EXPECT_EQ(LocalStore(dir_).getLocal("save").data()["n"], 2);
}

TEST_F(LocalStoreTest, DataIsAlwaysAnObjectAndClearRemovesTheFile) {
  LocalStore store(dir_);
  LocalRecord& rec = store.getLocal("save");
  // Overwrites the whole value with a number. The next call to data() must hand back an object
  // again, because indexing a number by a string key throws in nlohmann::json.
  rec.data() = 5;
  EXPECT_TRUE(rec.data().is_object());
  rec.data()["a"] = 1;
  ASSERT_TRUE(rec.flush());
  EXPECT_TRUE(fs::exists(rec.file()));
  EXPECT_TRUE(rec.clear());
  EXPECT_FALSE(fs::exists(rec.file()));
  // Clearing empties the data in memory as well as removing the file, so a later flush would not
  // bring old values back.
  EXPECT_EQ(rec.data(), nlohmann::json::object());
}

TEST_F(LocalStoreTest, MemoryOnlyStoreWritesNothing) {
  LocalStore store;
  EXPECT_TRUE(store.isMemoryOnly());
  store.getLocal("save").data()["a"] = 1;
  // With no folder behind it, flush still reports success, so callers need no special case, and
  // the record's file path is empty.
  EXPECT_TRUE(store.getLocal("save").flush());
  EXPECT_TRUE(store.getLocal("save").file().empty());
  EXPECT_EQ(store.field("save", "/", "a"), nlohmann::json(1));
  // A second memory-only store starts empty: nothing is shared between instances.
  EXPECT_EQ(LocalStore().getLocal("save").data(), nlohmann::json::object());
}

TEST_F(LocalStoreTest, DefaultDirectoryFollowsXdgThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied now because a later setenv may invalidate the pointers from getenv.
  // After that the pointers serve only to tell whether a variable was set.
  std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

  setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
  EXPECT_EQ(LocalStore::defaultDirectory(), root_ / "xdg" / "toyphone");
  // Asking for the default directory also creates it.
  EXPECT_TRUE(fs::is_directory(root_ / "xdg" / "toyphone"));

  // A relative XDG_DATA_HOME does not count, so the choice falls through to the folder under HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", (root_ / "home").c_str(), 1);
  EXPECT_EQ(LocalStore::defaultDirectory(), root_ / "home" / ".local" / "share" / "toyphone");

  // A variable that was not set before is removed, not left as an empty string. The checks above
  // are EXPECTs, which do not leave the test on failure, so the environment is put back either
  // way.
  if (oldXdg)
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  if (oldHome)
    setenv("HOME", savedHome.c_str(), 1);
  else
    unsetenv("HOME");
}

}  // namespace
