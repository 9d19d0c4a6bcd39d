/*
 * Holds the rows that the parser and the help text share. Each row pairs a name and its help with
 * a function that writes the choice into CommandLine and returns an error message, empty when all
 * is well. The parser checks first that a value is there or absent as the row's Takes says, so
 * rows with Takes::Value use it without a test. What options mean together is mostly settled
 * later, by runApp and runConfigured.
 */
#include "app/CommandLineOptions.h"

#include <charconv>
#include <cstdlib>

namespace app {

namespace {

using Takes = CommandLineOption::Takes;
using Value = std::optional<std::string>;

// Accepts decimal digits alone: from_chars skips no spaces and takes no plus sign, nor a minus for
// an unsigned type. The end test refuses "12x", and a number above 64 bits comes back as an error
// instead of wrapping round.
bool parseSeed(const std::string& text, uint64_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Without a value it checks each frame at scale 1; "5,2" checks every 5th frame at scale 2, and
// "5" leaves the scale as it was.
std::string checkDamage(CommandLine& o, const std::string&, const Value& value) {
  o.checkDamage = 1;
  o.headless = true;
  if (!value) return "";
  const std::string& v = *value;
  char* end = nullptr;
  long every = std::strtol(v.c_str(), &end, 10);
  // strtod moves the same end pointer on, so the single test of *end below covers both numbers:
  // "5x" and "5,2x" both stop at the x. For "5," it reads nothing and gives 0, which the scale's
  // range refuses.
  if (*end == ',') o.checkDamageScale = std::strtod(end + 1, &end);
  // The scale's range is written as a negated "inside" test because NaN fails both comparisons and
  // is refused that way. A count too large for long comes back as the largest long and falls to
  // the upper limit, which also keeps the cast to int below exact.
  if (v.empty() || *end || every < 1 || every > 100000 || !(o.checkDamageScale >= 0.25 && o.checkDamageScale <= 4))
    return "--check-damage takes N (frames between checks, 1 up) and S (a scale from 0.25 to 4), as N or N,S; got \"" +
           v + "\"";
  o.checkDamage = static_cast<int>(every);
  return "";
}

// The functions capture nothing, since Apply is a plain function pointer. The order of the rows is
// the order of the help text.
std::vector<CommandLineOption> table() {
  return {
      {"--help",
       {"-h"},
       Takes::Nothing,
       "",
       "show this help and exit",
       [](CommandLine& o, const std::string&, const Value&) {
         o.help = true;
         return std::string();
       }},
      {"--version",
       {},
       Takes::Nothing,
       "",
       "print the version and exit",
       [](CommandLine& o, const std::string&, const Value&) {
         o.version = true;
         return std::string();
       }},
      {"--windowed",
       {},
       Takes::Nothing,
       "",
       "start in a window (the default)",
       [](CommandLine& o, const std::string&, const Value&) {
         // Stores false rather than clearing the field, so a later --windowed undoes an earlier
         // --fullscreen.
         o.fullscreen = false;
         return std::string();
       }},
      {"--fullscreen",
       {},
       Takes::Nothing,
       "",
       "start full screen (F11 or Alt+Enter toggles it)",
       [](CommandLine& o, const std::string&, const Value&) {
         o.fullscreen = true;
         return std::string();
       }},
      {"--mute",
       {},
       Takes::Nothing,
       "",
       "start with the sound volume at 0 (as --set sound.muted=true)",
       [](CommandLine& o, const std::string&, const Value&) {
         o.mute = true;
         return std::string();
       }},
      {"--lang",
       {},
       Takes::Value,
       "CODE",
       "show and speak the phone in language CODE: en, de or it (as\n"
       "--set language=CODE; the default is the user's locale in the\n"
       "window, English headless)",
       [](CommandLine& o, const std::string&, const Value& v) {
         // A value is present by now, but "--lang=" makes it empty. Other codes pass here
         // unchecked; the language is resolved in runConfigured.
         if (v->empty()) return std::string("--lang needs a language code: en, de or it");
         o.language = *v;
         return std::string();
       }},
      {"--kiosk",
       {},
       Takes::Nothing,
       "",
       "lock the desktop for a toddler: full screen, keyboard grabbed,\n"
       "close button, Alt+F4 and shortcuts ignored; a parent leaves by\n"
       "holding Escape for 3 seconds (as --set kiosk=true)",
       [](CommandLine& o, const std::string&, const Value&) {
         // Full screen is not set here: runConfigured adds it wherever the kiosk setting is on, so
         // a configuration file has the same effect as this option.
         o.kiosk = true;
         return std::string();
       }},
      {"--noquit",
       {},
       Takes::Nothing,
       "",
       "keep a window but ignore its close button and Alt+F4; Escape\n"
       "held for 3 seconds leaves (as --set noquit=true)",
       [](CommandLine& o, const std::string&, const Value&) {
         o.noquit = true;
         return std::string();
       }},
      {"--lockfile",
       {"--nolockfile"},
       Takes::Nothing,
       "",
       "let one copy run: a second start brings the first to the front\n"
       "(the default in the window; --nolockfile allows more)",
       [](CommandLine& o, const std::string& name, const Value&) {
         // Both spellings share this row, and name is the one the user typed. With neither given
         // the field stays empty, which is different from false.
         o.lockfile = name == "--lockfile";
         return std::string();
       }},
      {"--config",
       {},
       Takes::Value,
       "FILE",
       "read settings from FILE after the system's and the user's\n"
       "toyphone.conf (repeatable)",
       [](CommandLine& o, const std::string&, const Value& v) {
         if (v->empty()) return std::string("--config needs a file name");
         o.configFiles.push_back(*v);
         return std::string();
       }},
      {"--set",
       {},
       Takes::Value,
       "KEY=VALUE",
       "override one setting, after every file (repeatable)",
       [](CommandLine& o, const std::string&, const Value& v) {
         auto eq = v->find('=');
         // "=de" is refused for its empty key, while "language=" passes with an empty value. The
         // text is kept whole.
         if (eq == std::string::npos || eq == 0) return "--set needs KEY=VALUE, got \"" + *v + "\"";
         o.overrides.push_back(*v);
         return std::string();
       }},
      {"--seed",
       {},
       Takes::Value,
       "N",
       "seed the random source (headless runs default to 1)",
       [](CommandLine& o, const std::string&, const Value& v) {
         // Parsed into a local first, so refused text leaves the option's seed unset. 0 is a seed
         // like any other, distinct from none given.
         uint64_t seed = 0;
         if (!parseSeed(*v, seed)) return "--seed needs a whole number from 0 up, got \"" + *v + "\"";
         o.seed = seed;
         return std::string();
       }},
      {"--headless",
       {},
       Takes::Nothing,
       "",
       "run without a window, sound or SDL, on the virtual clock",
       [](CommandLine& o, const std::string&, const Value&) {
         o.headless = true;
         return std::string();
       }},
      {"--script",
       {},
       Takes::Value,
       "FILE",
       "run a driver script (FILE or - for standard input); implies\n"
       "--headless and exits with the script's status (0 pass, 1 fail,\n"
       "2 bad script)",
       [](CommandLine& o, const std::string&, const Value& v) {
         if (v->empty()) return std::string("--script needs a file name, or - for standard input");
         o.script = *v;
         // Setting headless here is also what makes runApp refuse --script together with --replay,
         // in either order.
         o.headless = true;
         return std::string();
       }},
      {"--replay",
       {},
       Takes::Value,
       "FILE",
       "play a driver script or a --record recording in the real window:\n"
       "every frame drawn and shown as the window shows it, the input\n"
       "the script's, frames as fast as they draw; exits at its end with\n"
       "the script's status (settings and clock as --script has them)",
       [](CommandLine& o, const std::string&, const Value& v) {
         if (v->empty()) return std::string("--replay needs a file name");
         // Shares the script field with --script, so the same start-up reading serves both.
         // headless stays off, because the replay needs the window.
         o.script = *v;
         o.replay = true;
         return std::string();
       }},
      {"--demo",
       {},
       Takes::Value,
       "NAME",
       "show a demonstration instead of the phone: engine, toolkit, or\n"
       "symbol:NAME (one art symbol, fitted to the stage)",
       [](CommandLine& o, const std::string&, const Value& v) {
         // rfind from position 0 can match only at the start, so this tests for a prefix. The
         // symbol's name after it is not looked at here.
         if (*v != "engine" && *v != "toolkit" && v->rfind("symbol:", 0) != 0)
           return "--demo is \"engine\", \"toolkit\" or \"symbol:NAME\", got \"" + *v + "\"";
         o.demo = *v;
         return std::string();
       }},
      {"--game",
       {},
       Takes::Value,
       "NAME",
       "run one game alone, hosted as the phone hosts it: story,\n"
       "shopping or workout",
       [](CommandLine& o, const std::string&, const Value& v) {
         // A name that passes here can still be turned down by GameHost::create, which ends the
         // run with status 2.
         if (*v != "story" && *v != "shopping" && *v != "workout")
           return "--game is \"story\", \"shopping\" or \"workout\", got \"" + *v + "\"";
         o.game = *v;
         return std::string();
       }},
      {"--screenshot",
       {},
       Takes::Value,
       "FILE",
       "headless: run 1 second (or the --script), then write the stage\n"
       "to FILE as a PNG",
       [](CommandLine& o, const std::string&, const Value& v) {
         if (v->empty()) return std::string("--screenshot needs a file name");
         o.screenshot = *v;
         // Being headless, it is refused beside --replay as --script is.
         o.headless = true;
         return std::string();
       }},
      {"--record",
       {},
       Takes::Value,
       "FILE",
       "write every input, with the frames between, the seed and the\n"
       "settings, to FILE as a script that --script replays (window or\n"
       "headless); in the window Ctrl+Shift+S also writes a screenshot\n"
       "and the recording so far to the user's data folder",
       [](CommandLine& o, const std::string&, const Value& v) {
         if (v->empty()) return std::string("--record needs a file name");
         // Leaves headless alone, since a recording can be made with or without a window.
         o.record = *v;
         return std::string();
       }},
      {"--check-damage",
       {},
       Takes::InlineValue,
       "[=N[,S]]",
       "headless: draw every frame as the window does, only what changed,\n"
       "at S window pixels per stage pixel (default 1), hold every Nth\n"
       "(default each) to a full drawing, and fail at the first that differs",
       checkDamage},
      {"--frame-log",
       {},
       Takes::Value,
       "FILE",
       "write each drawn frame's engine, drawing and presentation times,\n"
       "share redrawn, raster bytes and screen to FILE (the window, or\n"
       "headless with --check-damage); tools/frames sums them up",
       [](CommandLine& o, const std::string&, const Value& v) {
         if (v->empty()) return std::string("--frame-log needs a file name");
         o.frameLog = *v;
         return std::string();
       }},
  };
}

}  // namespace

// Built on the first call and kept until the program ends, so the pointers findOption hands out
// into it stay valid.
const std::vector<CommandLineOption>& commandLineOptions() {
  static const std::vector<CommandLineOption> options = table();
  return options;
}

}  // namespace app
