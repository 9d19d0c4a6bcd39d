/*
 * Turns the command line into a MonkeyOptions and holds the usage text. The parser goes through
 * the arguments once, left to right: a single option overwrites its default, a repeatable one
 * appends, and the first mistake ends the parse with a message in error. A value may follow as the
 * next argument or after an equals sign. Names of demos, games and files are passed on as given,
 * without a check that they exist.
 */
#include "tools/monkey/MonkeyOptions.h"

#include <charconv>

namespace monkey {

namespace {

// from_chars stops at the first character it cannot use, so the end is compared too: 12 passes,
// 12x and an empty text do not. A value outside the range of T fails as well, and so does a minus
// sign for the unsigned seed.
template <class T>
bool readNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Options read before a mistake are already stored when error is set, so a caller has to look at
// ok() before using them.
ParsedOptions parseMonkeyOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  MonkeyOptions& o = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i], value;
    bool hasValue = false;
    // Cut at the first equals sign only: --set=ads.display=overlay gives the option --set and the
    // value ads.display=overlay.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1), arg = arg.substr(0, eq), hasValue = true;
    }
    // Taking the next argument moves i past it, so the loop does not read it as an option. It is
    // taken even if it starts with dashes: --demo --help makes --help the demo's name.
    auto next = [&]() -> bool {
      if (hasValue) return true;
      if (i + 1 >= args.size()) return false;
      value = args[++i];
      return true;
    };
    // arg has already lost any =value part, so the message names the option alone. The lambda
    // returns a copy of parsed, which lets a branch report and leave in one statement.
    auto bad = [&](const std::string& what) {
      parsed.error = arg + " " + what;
      return parsed;
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--expect-coverage") {
      o.expectCoverage = true;
    } else if (arg == "--seed") {
      if (!next() || !readNumber(value, o.seed)) return bad("needs a whole number, as in --seed 7");
    } else if (arg == "--events") {
      if (!next() || !readNumber(value, o.events) || o.events < 0) return bad("needs a count, as in --events 5000");
    } else if (arg == "--check-every") {
      if (!next() || !readNumber(value, o.checkEvery) || o.checkEvery < 1)
        return bad("needs a count above 0, as in --check-every 300");
    } else if (arg == "--set") {
      // Only the equals sign is looked for; the key and the value are not checked here.
      if (!next() || value.find('=') == std::string::npos)
        return bad("needs KEY=VALUE, as in --set ads.display=overlay");
      o.settings.push_back(value);
    } else if (arg == "--expect") {
      if (!next() || value.empty())
        return bad("needs a comparison as an expect line takes it, as in --expect '$bn1 < 8'");
      o.alsoExpect.push_back(value);
    } else if (arg == "--demo") {
      if (!next()) return bad("needs a name: engine or toolkit");
      o.demo = value;
    } else if (arg == "--game") {
      if (!next()) return bad("needs a name: story, shopping or workout");
      o.game = value;
    } else if (arg == "--shrink") {
      if (!next()) return bad("needs the file the reproducer goes to");
      o.shrinkTo = value;
    } else if (arg == "--reshrink") {
      if (!next()) return bad("needs the failing script to shrink");
      o.reshrink = value;
    } else if (arg == "--keep-log") {
      if (!next()) return bad("needs the file the whole run goes to");
      o.keepLog = value;
    } else if (arg == "--jobs") {
      if (!next() || !readNumber(value, o.jobs) || o.jobs < 1 || o.jobs > 8) return bad("needs a count from 1 to 8");
    } else if (arg == "--shrink-seconds") {
      if (!next() || !readNumber(value, o.shrinkSeconds) || o.shrinkSeconds < 0)
        return bad("needs a number of seconds, as in --shrink-seconds 120");
    } else {
      // args[i] still holds the argument as typed, with any =value part that was cut from arg.
      parsed.error = "unknown option " + args[i] + " (see --help)";
      return parsed;
    }
  }
  // Tested after the loop because the two options may come in either order.
  if (!o.demo.empty() && !o.game.empty()) parsed.error = "--demo and --game cannot go together";
  return parsed;
}

// The defaults in brackets and the range of --jobs are written out by hand, so a change to
// MonkeyOptions or to the parser's limits has to be repeated here.
std::string monkeyUsage() {
  return "usage: toyphone-monkey [options]\n"
         "  --seed N             seed of the monkey and of the app (1 unless given)\n"
         "  --events M           how many presses, drags, keys, lifecycle events and waits (2000)\n"
         "  --check-every N      events between two checks of the invariants (300)\n"
         "  --set KEY=VALUE      a setting of the app, as toyphone's --set (repeatable)\n"
         "  --expect 'EXPR OP VALUE'  one more invariant, as a script's expect line (repeatable)\n"
         "  --expect-coverage    fail a walk that reaches less than its mode can (every phone\n"
         "                       screen, story scene, shop and screen, gym location)\n"
         "  --demo NAME          play with a demonstration (engine, toolkit) instead of the phone\n"
         "  --game NAME          play with one game alone (story, shopping, workout)\n"
         "  --shrink FILE        where a failing run's shrunk reproducer goes (else\n"
         "                       tests/data/monkey/seed-N[-MODE].script in the source tree)\n"
         "  --reshrink FILE      no walk: shrink this failing script further (into --shrink FILE)\n"
         "  --keep-log FILE      also keep the whole run as a script there\n"
         "  --shrink-seconds S   the most time shrinking may take (300)\n"
         "  --jobs N             replays tried at once while shrinking, 1 to 8 (4)\n"
         "Exit status: 0 no fault, 1 a fault (crash, hang or failed invariant: the reproducer's\n"
         "path is printed; a stuck screen, with the walk's log; a walk short of --expect-coverage),\n"
         "2 a bad command line or an app that does not start, 77 a --game\n"
         "that is not in this build yet.\n";
}

}  // namespace monkey
