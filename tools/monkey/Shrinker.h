#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace monkey {

// Makes a failing script short: takes out ever smaller runs of its lines (delta debugging) as
// long as what is left still fails the same way, until no single line can go or the time is up.
// The header (start-up lines) and the expects at the end (the check that fails) always stay.
class Shrinker {
 public:
  // Whether each of these scripts (header included) still fails the same way; they may be
  // tried at once.
  using Test = std::function<std::vector<bool>(const std::vector<std::vector<std::string>>&)>;

  // Tries up to `jobs` candidates at a time.
  Shrinker(std::vector<std::string> header, Test test, double seconds, int jobs = 1);
  // The shortest body found that still fails; body must fail to begin with.
  std::vector<std::string> shrink(std::vector<std::string> body);
  int tries() const { return tries_; }
  bool timedOut() const { return timedOut_; }

 private:
  // The first of the candidate bodies that still fails, or nothing.
  std::optional<std::vector<std::string>> firstFailing(std::vector<std::vector<std::string>> bodies,
                                                       const std::vector<std::string>& kept);

  std::vector<std::string> header_;
  Test test_;
  double seconds_;
  int jobs_;
  double started_ = 0;
  int tries_ = 0;
  bool timedOut_ = false;
};

// Splits a script into its header (comments and start-up lines before the first command) and
// its body.
void splitScript(const std::vector<std::string>& lines, std::vector<std::string>& header,
                 std::vector<std::string>& body);

}  // namespace monkey
