#pragma once
#include <functional>
#include <string>
#include <vector>

namespace monkey {

// Makes a failing script short: takes out ever smaller runs of its lines (delta debugging) as
// long as what is left still fails the same way, until no single line can go or the time is up.
// The header (start-up lines) and the expects at the end (the check that fails) always stay.
class Shrinker {
 public:
  // Whether these lines (header included) still fail the same way.
  using Test = std::function<bool(const std::vector<std::string>&)>;

  Shrinker(std::vector<std::string> header, Test test, double seconds);
  // The shortest body found that still fails; body must fail to begin with.
  std::vector<std::string> shrink(std::vector<std::string> body);
  int tries() const { return tries_; }
  bool timedOut() const { return timedOut_; }

 private:
  bool fails(const std::vector<std::string>& body, const std::vector<std::string>& kept);

  std::vector<std::string> header_;
  Test test_;
  double seconds_;
  double started_ = 0;
  int tries_ = 0;
  bool timedOut_ = false;
};

// Splits a script into its header (comments and start-up lines before the first command) and
// its body.
void splitScript(const std::vector<std::string>& lines, std::vector<std::string>& header,
                 std::vector<std::string>& body);

}  // namespace monkey
