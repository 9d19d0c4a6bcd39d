/*
 * Moves the phone's state between PhoneShell's fields, a ProgressSnapshot and a JSON record in the
 * local store. Saving runs from ProgressSnapshot::of through write to a flush; loading runs from
 * the record through read, and applyTo then puts the snapshot back. A record that fails the check
 * goes to setAside, which renames its file and empties the data in memory. The play days live in a
 * second record and are checked day by day, so one bad day does not cost the others.
 */
#include "shell/SavedProgress.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/device/Config.h"
#include "engine/device/LocalStore.h"
#include "shell/PhoneShell.h"

namespace shell {

namespace {

using nlohmann::json;

// A list of exactly n whole numbers from low to high, or nothing.
std::optional<std::vector<int>> ints(const json& j, const char* key, size_t n, int low, int high) {
  // contains must come first: operator[] on a const json requires that the key exists. The length
  // must match exactly, since applyTo indexes some of these lists without checking.
  if (!j.contains(key) || !j[key].is_array() || j[key].size() != n) return std::nullopt;
  std::vector<int> out;
  for (const auto& v : j[key]) {
    if (!v.is_number_integer()) return std::nullopt;
    int i = v.get<int>();
    if (i < low || i > high) return std::nullopt;
    out.push_back(i);
  }
  return out;
}

// A list of exactly n finite numbers, or nothing.
std::optional<std::vector<double>> numbers(const json& j, const char* key, size_t n) {
  if (!j.contains(key) || !j[key].is_array() || j[key].size() != n) return std::nullopt;
  std::vector<double> out;
  for (const auto& v : j[key]) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) return std::nullopt;
    out.push_back(v.get<double>());
  }
  return out;
}

// The snapshot a record holds, or nothing with *why saying what is wrong.
std::optional<ProgressSnapshot> read(const json& j, std::string* why) {
  if (!j.is_object() || !j.contains("version") || j["version"] != SavedProgress::kVersion) {
    *why = "it is not a toyphone progress file of version " + std::to_string(SavedProgress::kVersion);
    return std::nullopt;
  }
  ProgressSnapshot s;
  // gm1 is a single number kept as a list of one, so it passes through the same check as the
  // lists: write turns 3 into [3].
  auto gm1 = ints(j, "gm1", 1, 0, 5);
  auto BBArr = ints(j, "BBArr", 7, 0, 1), BBNm = ints(j, "BBNm", 6, 0, 1), BBArr1 = ints(j, "BBArr1", 7, 0, 1),
       ENT = ints(j, "ENT", 4, 0, 1), bn = ints(j, "bn", 3, 0, 8), vcc = ints(j, "vcc", 3, 0, 100),
       ic = ints(j, "ic", 3, 1, 100);
  auto vc1 = numbers(j, "vc1", 5), vc2 = numbers(j, "vc2", 5), vc3 = numbers(j, "vc3", 5), mSA = numbers(j, "mSA", 3),
       mSA1 = numbers(j, "mSA1", 3), mSA2 = numbers(j, "mSA2", 3);
  bool muted = j.contains("muted") && j["muted"].is_boolean();
  // The snapshot is filled only after each field has passed, so one bad entry, say a 9 in bn where
  // 8 is the highest, refuses the whole record.
  if (!gm1 || !BBArr || !BBNm || !BBArr1 || !ENT || !bn || !vcc || !ic || !vc1 || !vc2 || !vc3 || !mSA || !mSA1 ||
      !mSA2 || !muted) {
    *why = "a field is missing or out of range";
    return std::nullopt;
  }
  s.gm1 = (*gm1)[0];
  s.BBArr = *BBArr, s.BBNm = *BBNm, s.BBArr1 = *BBArr1, s.ENT = *ENT, s.bn = *bn, s.vcc = *vcc, s.ic = *ic;
  s.vc1 = *vc1, s.vc2 = *vc2, s.vc3 = *vc3, s.mSA = *mSA, s.mSA1 = *mSA1, s.mSA2 = *mSA2;
  s.muted = j["muted"].get<bool>();
  return s;
}

// Keys and list lengths must agree with read. A default-made snapshot has empty lists and would be
// refused on the next load.
json write(const ProgressSnapshot& s) {
  return {{"version", SavedProgress::kVersion},
          {"gm1", {s.gm1}},
          {"BBArr", s.BBArr},
          {"BBNm", s.BBNm},
          {"BBArr1", s.BBArr1},
          {"ENT", s.ENT},
          {"bn", s.bn},
          {"vcc", s.vcc},
          {"ic", s.ic},
          {"vc1", s.vc1},
          {"vc2", s.vc2},
          {"vc3", s.vc3},
          {"mSA", s.mSA},
          {"mSA1", s.mSA1},
          {"mSA2", s.mSA2},
          {"muted", s.muted}};
}

}  // namespace

// The mute state is passed in, since the phone's own pauseSound is also set on entering a game
// screen, whatever the child chose.
ProgressSnapshot ProgressSnapshot::of(const PhoneShell& p, bool muted) {
  ProgressSnapshot s;
  s.gm1 = p.gm1;
  s.BBArr = p.BBArr, s.BBNm = p.BBNm, s.BBArr1 = p.BBArr1, s.ENT = p.ENT;
  s.bn = {p.bn1, p.bn2, p.bn3};
  s.vcc = {p.vcc1, p.vcc2, p.vcc3};
  s.ic = {p.ic, p.ic1, p.ic2};
  s.vc1 = p.vc1, s.vc2 = p.vc2, s.vc3 = p.vc3, s.mSA = p.mSA, s.mSA1 = p.mSA1, s.mSA2 = p.mSA2;
  s.muted = muted;
  return s;
}

// muted is not applied here; the caller must act on it. bn, vcc and ic need three entries each,
// which read guarantees but a default-made snapshot lacks.
void ProgressSnapshot::applyTo(PhoneShell& p) const {
  p.gm1 = gm1;
  p.BBArr = BBArr, p.BBNm = BBNm, p.BBArr1 = BBArr1, p.ENT = ENT;
  p.bn1 = bn[0], p.bn2 = bn[1], p.bn3 = bn[2];
  p.vcc1 = vcc[0], p.vcc2 = vcc[1], p.vcc3 = vcc[2];
  p.ic = ic[0], p.ic1 = ic[1], p.ic2 = ic[2];
  p.vc1 = vc1, p.vc2 = vc2, p.vc3 = vc3, p.mSA = mSA, p.mSA1 = mSA1, p.mSA2 = mSA2;
}

std::optional<ProgressSnapshot> SavedProgress::load() {
  auto& record = store_.getLocal(kRecord);
  switch (record.found()) {
    case engine::LocalRecord::Found::Unreadable:
      // Not damaged, only closed to us: it stays for the grown-up to mend, and nothing is
      // saved over it (the store refuses).
      std::cerr << "toyphone: the saved progress cannot be read (" << record.why() << "); it stays at "
                << record.file().string() << " and the phone plays on without saving\n";
      return std::nullopt;
    case engine::LocalRecord::Found::Damaged: setAside(record.why()); return std::nullopt;
    case engine::LocalRecord::Found::Nothing:
    case engine::LocalRecord::Found::Record: break;
  }
  json& data = record.data();
  // An empty record means nothing was saved. Without this test read would find no version and the
  // record would be set aside as damaged.
  if (data.empty()) return std::nullopt;
  std::string why;
  auto snapshot = read(data, &why);
  if (!snapshot) setAside(why);
  return snapshot;
}

void SavedProgress::save(const ProgressSnapshot& snapshot) {
  auto& record = store_.getLocal(kRecord);
  record.data() = write(snapshot);
  // The child plays on; the store says once that saving fails, and the next save tries again.
  record.flush();
}

void SavedProgress::clear() { store_.getLocal(kRecord).clear(); }

std::map<std::string, int64_t> SavedProgress::playDays() {
  std::map<std::string, int64_t> days;
  const json& data = store_.getLocal(kPlayRecord).data();
  for (const auto& [date, ms] : data.items()) {
    bool dateOk = date.size() == 10 && date[4] == '-' && date[7] == '-';
    // Once dateOk is false the && stops before date[i], so a date that is too short is never
    // indexed.
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) dateOk = dateOk && date[i] >= '0' && date[i] <= '9';
    if (!dateOk || !ms.is_number_integer()) continue;
    int64_t v = ms.get<int64_t>();
    if (v >= 0 && v <= 24LL * 3600 * 1000) days[date] = v;
  }
  return days;
}

void SavedProgress::savePlayDays(const std::map<std::string, int64_t>& days) {
  auto& record = store_.getLocal(kPlayRecord);
  // The whole record is replaced: a day missing from the map, including one that playDays left
  // out, is gone after this.
  record.data() = json(days);
  record.flush();
}

void SavedProgress::setAside(const std::string& why) {
  std::string message = "the saved progress could not be used (" + why + ")";
  if (!store_.isMemoryOnly()) {
    std::filesystem::path file = store_.directory() / engine::LocalStore::fileNameFor(kRecord, "/");
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code ec;
    // With an error_code the rename reports failure instead of throwing. An earlier .damaged file
    // is replaced, so only the newest is kept.
    std::filesystem::rename(file, aside, ec);
    message += ec ? "; it stays at " + file.string() : "; it was set aside as " + aside.string();
  }
  message += "; the phone starts fresh";
  // Whatever the store read of it must not come back on the next save.
  store_.getLocal(kRecord).data() = json::object();
  // A note for the grown-up who reads the terminal, not an error of the program.
  std::cerr << "toyphone: " << message << "\n";
}

bool keepsProgress(const engine::Config& config) { return config.getBool("progress.keep"); }

}  // namespace shell
