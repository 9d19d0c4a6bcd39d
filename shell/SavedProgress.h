#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Config;
class LocalStore;
}  // namespace engine

namespace shell {

class PhoneShell;

// The child's place in the phone, as kept from one start to the next: unlocked friends, the
// chats' progress, the link screens, the games entered and played to their end, and the mute
// button.
struct ProgressSnapshot {
  int gm1 = 0;
  std::vector<int> BBArr, BBNm, BBArr1, ENT;
  std::vector<int> bn, vcc, ic;  // chats 1..3 / link screens 1..3, from index 0
  std::vector<double> vc1, vc2, vc3, mSA, mSA1, mSA2;
  bool muted = false;

  // The phone's fields; muted is the child's own choice on the mute button.
  static ProgressSnapshot of(const PhoneShell& phone, bool muted);
  // Puts the whole snapshot into the phone's fields.
  void applyTo(PhoneShell& phone) const;
};

// The store's record "progress" holding a snapshot. Reading checks the whole record before
// anything is used: a damaged or foreign save is set aside beside itself (NAME.damaged) with a
// message, and the phone starts fresh, never half restored; one the system will not let us read
// is left where it is, with a message, and the phone plays on without saving.
class SavedProgress {
 public:
  static constexpr const char* kRecord = "progress";
  static constexpr int kVersion = 1;

  explicit SavedProgress(engine::LocalStore& store) : store_(store) {}

  // The saved snapshot, or nothing when there is none or it was set aside.
  std::optional<ProgressSnapshot> load();
  void save(const ProgressSnapshot& snapshot);
  // Forgets the saved progress (the finale's restart); the play time stays.
  void clear();

  // The time played on each local day ("2027-01-03"), in milliseconds, kept in the store's
  // record "playtime" apart from the progress, so that starting over does not reset it. Days
  // that do not check out (a malformed date, a time below 0 or above a day) are left out.
  std::map<std::string, int64_t> playDays();
  void savePlayDays(const std::map<std::string, int64_t>& days);
  static constexpr const char* kPlayRecord = "playtime";

 private:
  void setAside(const std::string& why);
  engine::LocalStore& store_;
};

// Whether this run keeps progress (progress.keep).
bool keepsProgress(const engine::Config& config);

}  // namespace shell
