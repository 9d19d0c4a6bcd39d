#pragma once
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class LocalStore;

// One named record of a LocalStore: a small JSON object kept from run to run. The store owns it; the
// reference getLocal() hands out stays valid for the store's lifetime.
class LocalRecord {
 public:
  LocalRecord(const LocalRecord&) = delete;
  LocalRecord& operator=(const LocalRecord&) = delete;

  // The record's values. Always a JSON object: if a caller replaced it with anything else, the
  // next data() or flush() turns it back into an empty object.
  nlohmann::json& data();
  // Writes the record to its file atomically (temporary file, fsync, rename over the old one).
  // Returns false when the write failed; the old file is then left as it was, and the store
  // says so once. A memory-only record has nothing to write and returns true. A file that was
  // damaged when read is first kept beside as NAME.json.damaged.
  bool flush();
  // Empties the record and removes its file. Returns false if the file could not be removed,
  // or was left because it could not be read.
  bool clear();

  // What the first read of the record's file found.
  enum class Found {
    Nothing,     // no file (or a memory-only store): the record starts empty
    Record,      // the record as it was saved
    Damaged,     // a file that holds no record; it is kept as NAME.json.damaged at the next write
    Unreadable,  // a file the system would not let us read: it is left as it is and never
                 // written over or removed, so this record is not saved in this run
  };
  Found found() const { return found_; }
  // For Damaged and Unreadable, why, in words that sit inside a sentence: "it is not a regular
  // file", "it is larger than 4 MB", "it is not readable JSON", "permission denied".
  const std::string& why() const { return why_; }

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  // The file this record lives in; empty for a memory-only store.
  const std::filesystem::path& file() const { return file_; }

 private:
  friend class LocalStore;
  LocalRecord(LocalStore& store, std::string name, std::string path, std::filesystem::path file);
  void load();
  void damaged(std::string why);
  bool write(std::string* why);

  LocalStore& store_;

  std::string name_;
  std::string path_;
  std::filesystem::path file_;
  nlohmann::json data_ = nlohmann::json::object();
  Found found_ = Found::Nothing;
  std::string why_;
};

// A local key-value store of named records, one JSON file per (name, path) in one directory.
// Nothing here throws on bad files: a missing, unreadable or corrupt file reads as an empty
// record, so a damaged save never stops the app, and LocalRecord::found() says what was there.
// Only a regular file of at most kMaxFileBytes, nested at most kMaxDepth deep, is read: a link
// to /dev/zero or a pipe in a record's place is refused at once rather than read for ever or
// waited on, and a file nested deeper would overflow the stack when written back.
//
// Writes go through a temporary file renamed over the record's; the temporaries of writes cut
// short (the process killed) are removed when a store opens its directory. A write past the
// process's file-size limit fails like one on a full disk: the store ignores SIGXFSZ, which
// would otherwise end the process, for the whole process.
class LocalStore {
 public:
  // Records live in directory (created when first needed); an empty path keeps everything in
  // memory, as tests and headless runs do unless given a directory.
  explicit LocalStore(std::filesystem::path directory = {});
  // How deep arrays and objects may nest in a record's file; a save holds a few levels.
  static constexpr int kMaxDepth = 64;
  // How long a record's file may be; a save is a few kilobytes.
  static constexpr std::size_t kMaxFileBytes = std::size_t{4} * 1024 * 1024;
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;
  ~LocalStore();

  // The record for (name, path): read from its file the first time, the same object afterwards.
  LocalRecord& getLocal(const std::string& name, const std::string& path = "/");
  // One value of record name at path, or nothing when the record has no such field (the script
  // driver's @store.NAME.FIELD reads path "/").
  std::optional<nlohmann::json> field(const std::string& name, const std::string& path, const std::string& fieldName);
  // Flushes every record read so far; returns false if any write failed.
  bool flushAll();

  // Where the one line goes that says saving failed (standard error unless set).
  void setWarnings(std::ostream& out) { warnings_ = &out; }

  const std::filesystem::path& directory() const { return directory_; }
  bool isMemoryOnly() const { return directory_.empty(); }

  // The file name a record is stored under: name and path percent-encoded (everything outside
  // [A-Za-z0-9_-]), so no name or path can leave the directory or clash with another record.
  static std::string fileNameFor(const std::string& name, const std::string& path);
  // $XDG_DATA_HOME/toyphone, else $HOME/.local/share/toyphone, created if missing; empty when
  // neither variable is set or the folder cannot be created.
  static std::filesystem::path defaultDirectory();

 private:
  friend class LocalRecord;
  // Says once, for the whole store, that a record could not be written and why.
  void cannotWrite(const std::string& why);

  std::filesystem::path directory_;
  std::ostream* warnings_;
  bool warned_ = false;
  std::map<std::pair<std::string, std::string>, std::unique_ptr<LocalRecord>> records_;
};

}  // namespace engine
