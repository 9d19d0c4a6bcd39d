/*
 * Tests the script shrinker and its header splitter without running any script. The shrinker hands
 * batches of candidate scripts to a callback, which answers for each, in order, whether it still
 * fails; here that answer comes from a made-up fault that is easy to judge by its lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/monkey/Shrinker.h"

namespace {

using Lines = std::vector<std::string>;

bool has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A fault that needs two lines, in order, and the start-up lines in front.
Lines::const_iterator find(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line);
}
bool fails(const Lines& lines) {
  // find gives end() for a missing line, and a < end() would hold without a "key 77", so both are
  // checked before their order is compared.
  auto a = find(lines, "down 1 1"), b = find(lines, "key 77");
  return has(lines, "seed 4") && a != lines.end() && b != lines.end() && a < b;
}

Lines noise(int n) {
  Lines lines;
  for (int i = 0; i < n; ++i) lines.push_back("frames " + std::to_string(i + 1));
  return lines;
}

TEST(Shrinker, KeepsOnlyTheLinesTheFaultNeedsWithTheHeaderAndTheFailingChecks) {
  for (int jobs : {1, 3}) {
    Lines body = noise(300);
    // The second index already counts the first inserted line, so 232 lines of noise lie between
    // the two that matter.
    body.insert(body.begin() + 17, "down 1 1");
    body.insert(body.begin() + 250, "key 77");
    body.push_back("expect :label == \"s1\"");
    body.push_back("expect @engine.timers <= 2");
    int calls = 0;
    monkey::Shrinker shrinker(
        {"# args: --game story", "seed 4"},
        [&](const std::vector<Lines>& candidates) {
          std::vector<bool> out;
          for (const auto& c : candidates) {
            // Counted per candidate, not per batch, which is what tries() is held to below.
            calls++;
            // The checks at the end stay where they are.
            EXPECT_EQ(c.back(), "expect @engine.timers <= 2");
            out.push_back(fails(c));
          }
          return out;
        },
        60, jobs);
    Lines shrunk = shrinker.shrink(body);
    EXPECT_EQ(shrunk, (Lines{"down 1 1", "key 77", "expect :label == \"s1\"", "expect @engine.timers <= 2"}))
        << "jobs " << jobs;
    EXPECT_EQ(shrinker.tries(), calls);
    EXPECT_FALSE(shrinker.timedOut());
  }
}

TEST(Shrinker, StopsAtItsTimeWithAScriptThatStillFails) {
  Lines body = noise(50);
  body.push_back("down 1 1");
  body.push_back("key 77");
  // Every candidate is said to fail, so any cut would be accepted; with a time of 0 the body must
  // still come back whole.
  monkey::Shrinker shrinker(
      {"seed 4"}, [](const std::vector<Lines>& c) { return std::vector<bool>(c.size(), true); }, 0);
  EXPECT_EQ(shrinker.shrink(body), body);
  EXPECT_TRUE(shrinker.timedOut());
}

TEST(Shrinker, SplitsAScriptAfterItsStartUpLines) {
  Lines header, body;
  monkey::splitScript({"# args: --game story", "# note", "seed 3", "set ads.display=overlay", "demo engine", "",
                       "frames 2", "# between", "seed 9"},
                      header, body);
  // The empty line counts as start-up too, and the first "frames" ends the header: "seed 9" after
  // it stays in the body.
  EXPECT_EQ(header.size(), 6u);
  EXPECT_EQ(body, (Lines{"frames 2", "# between", "seed 9"}));
}

}  // namespace
