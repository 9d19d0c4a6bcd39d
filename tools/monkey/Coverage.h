#pragma once
#include <map>
#include <string>
#include <vector>

namespace monkey {

class Session;

// What a walk reached of what its mode can reach: the phone's screens, the story's scenes, the
// shopping game's screens (its four shops among them), the gym's locations. A demonstration
// has nothing to count.
class Coverage {
 public:
  // The mode as the options name it: "" the phone, "story", "shopping", "workout", or a demo.
  explicit Coverage(const std::string& game, bool phone);

  // Notes where the app stands now; called after every event.
  void observe(Session& session);

  // What is counted ("screens", "scenes", "shops and screens", "locations"); empty when nothing.
  const std::string& kind() const { return kind_; }
  // Every place the mode can reach, in its own order, and how often each was entered.
  const std::vector<std::string>& reachable() const { return reachable_; }
  const std::map<std::string, long long>& reached() const { return reached_; }
  std::vector<std::string> missing() const;
  bool complete() const { return missing().empty(); }
  // One line: "scenes 14/14: 1×3 2×2 ..." and, when short, "missing: ...".
  std::string summary() const;

 private:
  void enter(const std::string& place);

  enum class Mode { Phone, Story, Shopping, Workout, None } mode_;
  std::string kind_;
  std::vector<std::string> reachable_;
  std::map<std::string, long long> reached_;
  std::string at_;
};

}  // namespace monkey
