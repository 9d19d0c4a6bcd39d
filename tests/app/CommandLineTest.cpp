/*
 * Checks the parser by itself: argument lists go into parseCommandLine, and the tests look at the
 * options or the error that comes back, without starting the program. The last two tests compare
 * the options with the texts that describe them, the usage text and the README, so an option added
 * without its description is noticed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/CommandLineOptions.h"

namespace app {
namespace {

TEST(CommandLine, DefaultsWhenEmpty) {
  ParseResult r = parseCommandLine({});
  ASSERT_TRUE(r.ok());
  EXPECT_FALSE(r.options.help);
  // Empty rather than false: no choice at all is told apart from --windowed, which stores false.
  EXPECT_FALSE(r.options.fullscreen.has_value());
  EXPECT_FALSE(r.options.headless);
  EXPECT_EQ(r.options.demo, "");  // the phone
  EXPECT_FALSE(r.options.seed.has_value());
}

TEST(CommandLine, ReadsEveryOption) {
  // A value may be the next argument or follow an equals sign. Only the first equals sign splits,
  // so "--set=z= spaced " yields "z= spaced " with its spaces, and repeated options keep the order
  // given.
  ParseResult r = parseCommandLine({"--fullscreen", "--mute", "--config", "a.conf", "--config=b.conf", "--set", "x.y=1",
                                    "--set=z= spaced ", "--seed", "42", "--demo", "toolkit", "--record", "r.script"});
  ASSERT_TRUE(r.ok()) << r.error;
  const CommandLine& o = r.options;
  EXPECT_EQ(o.fullscreen, true);
  EXPECT_TRUE(o.mute);
  EXPECT_EQ(o.configFiles, (std::vector<std::string>{"a.conf", "b.conf"}));
  EXPECT_EQ(o.overrides, (std::vector<std::string>{"x.y=1", "z= spaced "}));
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.demo, "toolkit");
  EXPECT_EQ(o.record, "r.script");
  EXPECT_FALSE(o.headless) << "a window records too";
}

TEST(CommandLine, LastOfWindowedAndFullscreenWins) {
  // An empty optional equals neither true nor false, so these lines also prove that a choice was
  // stored.
  EXPECT_EQ(parseCommandLine({"--fullscreen", "--windowed"}).options.fullscreen, false);
  EXPECT_EQ(parseCommandLine({"--windowed", "--fullscreen"}).options.fullscreen, true);
}

TEST(CommandLine, ParentSwitches) {
  ParseResult r = parseCommandLine({"--kiosk", "--noquit", "--nolockfile", "--version"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.kiosk);
  EXPECT_TRUE(r.options.noquit);
  EXPECT_EQ(r.options.lockfile, false);
  EXPECT_TRUE(r.options.version);
  EXPECT_EQ(parseCommandLine({"--nolockfile", "--lockfile"}).options.lockfile, true) << "the last one wins";
  EXPECT_FALSE(parseCommandLine({}).options.lockfile.has_value());
  EXPECT_FALSE(parseCommandLine({"--kiosk=yes"}).ok());
}

TEST(CommandLine, ScriptAndScreenshotImplyHeadless) {
  ParseResult s = parseCommandLine({"--script", "-"});
  ASSERT_TRUE(s.ok());
  EXPECT_TRUE(s.options.headless);
  // A lone dash is accepted as the value of --script, not refused as an unknown option.
  EXPECT_EQ(s.options.script, "-");
  ParseResult p = parseCommandLine({"--screenshot", "/tmp/x.png"});
  ASSERT_TRUE(p.ok());
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.screenshot, "/tmp/x.png");
}

TEST(CommandLine, RefusesBadInputWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  // Some cases fail on a detail: "=v" has an equals sign but no key, "-3" is taken as the seed's
  // value and then refused as a number, "5,9" has a good frame count but a scale above 4, and "5,"
  // lacks the scale after its comma.
  for (const Case& c : std::vector<Case>{
           {{"--bogus"}, "unknown option \"--bogus\""},
           {{"stray"}, "unknown option \"stray\""},
           {{"--config"}, "--config needs a value"},
           {{"--set", "novalue"}, "KEY=VALUE"},
           {{"--set", "=v"}, "KEY=VALUE"},
           {{"--seed", "-3"}, "whole number"},
           {{"--seed", "12abc"}, "whole number"},
           {{"--seed", ""}, "whole number"},
           {{"--demo", "phone"}, "\"phone\""},
           {{"--game", "chess"}, "\"story\", \"shopping\" or \"workout\""},
           {{"--mute=yes"}, "takes no value"},
           {{"--script", ""}, "--script"},
           {{"--record"}, "--record needs a value"},
           {{"--check-damage=0"}, "frames between checks"},
           {{"--check-damage=5,9"}, "a scale from 0.25 to 4"},
           {{"--check-damage=5,"}, "N,S"},
       }) {
    ParseResult r = parseCommandLine(c.args);
    EXPECT_FALSE(r.ok()) << c.args[0];
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

TEST(CommandLine, ChecksDamageEveryNthFrameAtAScale) {
  // Without a value both numbers are 1, and the run is headless though nothing asked for that.
  CommandLine plain = parseCommandLine({"--check-damage"}).options;
  EXPECT_EQ(plain.checkDamage, 1);
  EXPECT_EQ(plain.checkDamageScale, 1);
  EXPECT_TRUE(plain.headless);
  CommandLine both = parseCommandLine({"--check-damage=10,2.25"}).options;
  EXPECT_EQ(both.checkDamage, 10);
  // 2.25 has an exact binary form, so plain equality holds.
  EXPECT_EQ(both.checkDamageScale, 2.25);
}

TEST(CommandLine, HelpNamesEveryOption) {
  EXPECT_TRUE(parseCommandLine({"--help"}).options.help);
  EXPECT_TRUE(parseCommandLine({"-h"}).options.help);
  std::string text = usage("toyphone");
  // This list is written out by hand, so a new option must be added here too; the README test
  // takes its names from the table.
  for (const char* option : {"--help", "--windowed", "--fullscreen", "--mute", "--config", "--set", "--seed",
                             "--headless", "--script", "--demo", "--game", "--screenshot", "--record", "--version",
                             "--kiosk", "--noquit", "--lockfile", "--nolockfile", "--check-damage"})
    EXPECT_NE(text.find(option), std::string::npos) << option;
}

TEST(CommandLine, TheReadmeListsEveryOptionAndNoOther) {
  std::ifstream in(TOYPHONE_SOURCE_DIR "/README.md");
  ASSERT_TRUE(in) << "no README.md";
  std::string line;
  // The two empty loops move to the heading and then past the opening fence, so the third reads
  // just that block. If either is gone, they run to the end of the file, nothing is listed and the
  // comparison fails.
  while (std::getline(in, line) && line != "## The app's options") {
  }
  while (std::getline(in, line) && line.rfind("```", 0) != 0) {
  }
  // An option's line starts with its name two spaces in; its text's further lines start further in.
  const std::regex optionLine("^  (-[-a-z]+)");
  std::vector<std::string> listed;
  while (std::getline(in, line) && line.rfind("```", 0) != 0) {
    std::smatch m;
    // A dash must follow exactly two spaces, so deeper lines do not match. The name ends at the
    // first character that is no dash or small letter: "  --seed=N" would give "--seed".
    if (std::regex_search(line, m, optionLine)) listed.push_back(m[1]);
  }
  std::vector<std::string> table;
  for (const CommandLineOption& o : commandLineOptions()) table.push_back(o.name);
  // Vectors compare element by element, so the README must also keep the table's order.
  EXPECT_EQ(listed, table) << "README.md's \"The app's options\" and the table of options differ";
}

}  // namespace
}  // namespace app
