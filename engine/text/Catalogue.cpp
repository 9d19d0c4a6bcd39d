/*
 * Reads a compiled message catalogue into two maps and looks texts up in them. loadFile() fetches
 * the bytes and hands them to loadBytes(), which checks the header, walks the two string tables
 * side by side and replaces the catalogue's contents only once every entry has been read. tr()
 * then builds the same context-and-source key that the file uses, while byContext() needs the
 * context alone. fillIn() stands apart and puts values into a text already looked up.
 */
#include "engine/text/Catalogue.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/PlainFile.h"

namespace engine {

namespace {

constexpr uint32_t kMagic = 0x950412de;
// The same magic number as it appears when a file of the other byte order is read with the default
// one.
constexpr uint32_t kSwappedMagic = 0xde120495;
constexpr size_t kHeaderBytes = 28;
constexpr size_t kMaxFileBytes = 16u << 20;
constexpr char kContextEnd = '\x04';

// The file's 32-bit words, in the byte order its magic number shows.
class Words {
 public:
  Words(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  // Builds the word from single bytes, so the host's own byte order plays no part. Unswapped, the
  // last byte goes in first: de 12 04 95 gives 0x950412de.
  std::optional<uint32_t> at(size_t offset) const {
    // Subtracting after the first test cannot wrap around, as offset + 4 could. In 28 bytes,
    // offset 24 is the last that passes.
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      uint32_t byte = static_cast<unsigned char>(bytes_[offset + (swapped_ ? i : 3 - i)]);
      v = (v << 8) | byte;
    }
    return v;
  }

  // The string whose (length, offset) pair stands at table + 8 * index.
  std::optional<std::string_view> string(size_t table, size_t index) const {
    auto length = at(table + 8 * index);
    auto offset = at(table + 8 * index + 4);
    // The result is a view into the file's bytes, so it must be copied before they go away.
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset < *length) return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool swapped_;
};

// A plural entry holds its forms one after another, each ended by a zero byte; the first serves.
std::string_view firstForm(std::string_view s) { return s.substr(0, s.find('\0')); }

// Finds a "Name: value" line in the header text and returns the value without the spaces around
// it, or "" when no line has the name. The match is case-sensitive.
std::string headerField(std::string_view header, std::string_view name) {
  size_t at = 0;
  while (at < header.size()) {
    size_t end = header.find('\n', at);
    if (end == std::string_view::npos) end = header.size();
    std::string_view line = header.substr(at, end - at);
    // The colon must follow the name directly, so "Language-Team: x" is not taken for "Language".
    // The size test comes first to keep the index inside the line.
    if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
      std::string_view value = line.substr(name.size() + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.remove_suffix(1);
      return std::string(value);
    }
    at = end + 1;
  }
  return "";
}

}  // namespace

bool Catalogue::loadBytes(std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (bytes.size() < kHeaderBytes) return fail("too short for a message catalogue");
  // The byte order is not known yet, so the magic number is read unswapped and its value decides
  // how the other words are read.
  std::optional<uint32_t> magic = Words(bytes, false).at(0);
  if (magic != kMagic && magic != kSwappedMagic) return fail("not a message catalogue (bad magic number)");
  Words words(bytes, magic == kSwappedMagic);
  // The major revision is the upper half of the word: 0x00000001 passes as a minor change,
  // 0x00010000 is refused.
  if (words.at(4).value_or(1) >> 16 != 0) return fail("a message catalogue of an unknown major revision");
  uint32_t count = words.at(8).value_or(0);
  uint32_t sources = words.at(12).value_or(0);
  uint32_t translations = words.at(16).value_or(0);

  // Filled apart from the members, so a failure halfway leaves the loaded catalogue untouched.
  std::map<std::string, std::string, std::less<>> entries, contexts;
  std::string language;
  for (uint32_t i = 0; i < count; ++i) {
    auto source = words.string(sources, i);
    auto translation = words.string(translations, i);
    if (!source || !translation) return fail("entry " + std::to_string(i) + " lies past the end of the file");
    std::string_view key = firstForm(*source);
    // The entry with an empty source is the file's header, not a text to show.
    if (key.empty()) {
      language = headerField(*translation, "Language");
      continue;
    }
    std::string_view shown = firstForm(*translation);
    // A key "menu.play\x04Play" is also filed under "menu.play". emplace keeps what is there, so
    // when several sources share a context the first one answers byContext().
    if (size_t end = key.find(kContextEnd); end != std::string_view::npos)
      contexts.emplace(std::string(key.substr(0, end)), std::string(shown));
    entries.emplace(std::string(key), std::string(shown));
  }
  entries_ = std::move(entries);
  byContext_ = std::move(contexts);
  language_ = std::move(language);
  return true;
}

bool Catalogue::loadFile(const std::filesystem::path& path, std::string* error) {
  PlainFileRead read = readPlainFile(path, kMaxFileBytes);
  if (read.outcome == PlainFileRead::Outcome::Missing) {
    if (error) *error = path.string() + " is not there";
    return false;
  }
  if (read.outcome != PlainFileRead::Outcome::Read) {
    if (error) *error = path.string() + " could not be used (" + read.why + ")";
    return false;
  }
  // Kept locally so that the path can be put in front of the reason.
  std::string why;
  if (!loadBytes(read.text, &why)) {
    if (error) *error = path.string() + ": " + why;
    return false;
  }
  return true;
}

std::string Catalogue::tr(std::string_view context, std::string_view source) const {
  std::string key;
  key.reserve(context.size() + 1 + source.size());
  // Without a context the key is the source alone, with no separator, just as such entries are
  // stored.
  if (!context.empty()) (key += context) += kContextEnd;
  key += source;
  auto it = entries_.find(key);
  // An entry whose translation is empty counts as untranslated and gives the source back.
  return std::string(it == entries_.end() || it->second.empty() ? source : std::string_view(it->second));
}

std::string Catalogue::byContext(std::string_view context) const {
  auto it = byContext_.find(context);
  return it == byContext_.end() ? std::string() : it->second;
}

// "{a} plus {b}" with a = 2 and b = 3 gives "2 plus 3". If a name is given twice, its first value
// is used.
std::string fillIn(const std::string& form, const std::vector<std::pair<std::string_view, std::string>>& values) {
  // One pass from the left: a value that holds a mark itself is not filled in again.
  std::string out;
  size_t at = 0;
  while (at < form.size()) {
    size_t open = form.find('{', at), close = open == std::string::npos ? open : form.find('}', open);
    // A brace that is never closed ends the search, and the rest of the text is copied as it
    // stands below.
    if (close == std::string::npos) break;
    std::string_view name = std::string_view(form).substr(open + 1, close - open - 1);
    auto value = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
    out.append(form, at, open - at);
    // A mark without a value stays in the text, braces included.
    if (value == values.end())
      out.append(form, open, close + 1 - open);
    else
      out += value->second;
    at = close + 1;
  }
  out.append(form, std::min(at, form.size()), std::string::npos);
  return out;
}

}  // namespace engine
