#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace app {

namespace {

bool parseSeed(const std::string& text, uint64_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  CommandLine& o = r.options;
  for (size_t i = 0; i < args.size(); i++) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    if (name.rfind("--", 0) == 0) {
      if (auto eq = name.find('='); eq != std::string::npos) {
        inlineValue = name.substr(eq + 1);
        name = name.substr(0, eq);
      }
    }
    // Takes the option's value from "--opt=VALUE" or from the next argument.
    auto value = [&](std::string& into) {
      if (inlineValue) {
        into = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) {
        r.error = name + " needs a value (see --help)";
        return false;
      }
      into = args[++i];
      return true;
    };
    auto noValue = [&] {
      if (!inlineValue) return true;
      r.error = name + " takes no value";
      return false;
    };

    auto fail = [&](std::string message) {
      r.error = std::move(message);
      return r;
    };

    std::string v;
    if (name == "--help" || name == "-h") {
      if (!noValue()) return r;
      o.help = true;
    } else if (name == "--version") {
      if (!noValue()) return r;
      o.version = true;
    } else if (name == "--kiosk") {
      if (!noValue()) return r;
      o.kiosk = true;
    } else if (name == "--noquit") {
      if (!noValue()) return r;
      o.noquit = true;
    } else if (name == "--lockfile" || name == "--nolockfile") {
      if (!noValue()) return r;
      o.lockfile = name == "--lockfile";
    } else if (name == "--windowed") {
      if (!noValue()) return r;
      o.fullscreen = false;
    } else if (name == "--fullscreen") {
      if (!noValue()) return r;
      o.fullscreen = true;
    } else if (name == "--mute") {
      if (!noValue()) return r;
      o.mute = true;
    } else if (name == "--headless") {
      if (!noValue()) return r;
      o.headless = true;
    } else if (name == "--config") {
      if (!value(v)) return r;
      if (v.empty()) return fail("--config needs a file name");
      o.configFiles.push_back(v);
    } else if (name == "--set") {
      if (!value(v)) return r;
      auto eq = v.find('=');
      if (eq == std::string::npos || eq == 0) return fail("--set needs KEY=VALUE, got \"" + v + "\"");
      o.overrides.push_back(v);
    } else if (name == "--seed") {
      if (!value(v)) return r;
      uint64_t seed = 0;
      if (!parseSeed(v, seed)) return fail("--seed needs a whole number from 0 up, got \"" + v + "\"");
      o.seed = seed;
    } else if (name == "--script") {
      if (!value(v)) return r;
      if (v.empty()) return fail("--script needs a file name, or - for standard input");
      o.script = v;
      o.headless = true;
    } else if (name == "--demo") {
      if (!value(v)) return r;
      if (v != "engine" && v != "toolkit" && v.rfind("symbol:", 0) != 0)
        return fail("--demo is \"engine\", \"toolkit\" or \"symbol:NAME\", got \"" + v + "\"");
      o.demo = v;
    } else if (name == "--game") {
      if (!value(v)) return r;
      if (v != "story" && v != "shopping" && v != "workout")
        return fail("--game is \"story\", \"shopping\" or \"workout\", got \"" + v + "\"");
      o.game = v;
    } else if (name == "--screenshot") {
      if (!value(v)) return r;
      if (v.empty()) return fail("--screenshot needs a file name");
      o.screenshot = v;
      o.headless = true;
    } else if (name == "--check-damage") {
      o.checkDamage = 1;
      if (inlineValue) {
        v = *inlineValue;
        char* end = nullptr;
        long every = std::strtol(v.c_str(), &end, 10);
        if (*end == ',') o.checkDamageScale = std::strtod(end + 1, &end);
        if (v.empty() || *end || every < 1 || every > 100000 || !(o.checkDamageScale >= 0.25 && o.checkDamageScale <= 4))
          return fail("--check-damage takes N (frames between checks, 1 up) and S (a scale from 0.25 to 4), as N or "
                      "N,S; got \"" + v + "\"");
        o.checkDamage = static_cast<int>(every);
      }
      o.headless = true;
    } else if (name == "--frame-log") {
      if (!value(v)) return r;
      if (v.empty()) return fail("--frame-log needs a file name");
      o.frameLog = v;
    } else if (name == "--record") {
      if (!value(v)) return r;
      if (v.empty()) return fail("--record needs a file name");
      o.record = v;
    } else {
      r.error = "unknown option \"" + args[i] + "\" (see --help)";
      return r;
    }
  }
  return r;
}

std::string usage(const std::string& program) {
  return "Usage: " + program + " [options]\n"
         "toyphone: a toy telephone for young children.\n"
         "\n"
         "Options:\n"
         "  --help               show this help and exit\n"
         "  --version            print the version and exit\n"
         "  --windowed           start in a window (the default)\n"
         "  --fullscreen         start full screen (F11 or Alt+Enter toggles it)\n"
         "  --mute               start with the sound volume at 0 (as --set sound.muted=true)\n"
         "  --kiosk              lock the desktop for a toddler: full screen, keyboard grabbed,\n"
         "                       close button, Alt+F4 and shortcuts ignored; a parent leaves by\n"
         "                       holding Escape for 3 seconds (as --set kiosk=true)\n"
         "  --noquit             keep a window but ignore its close button and Alt+F4; Escape\n"
         "                       held for 3 seconds leaves (as --set noquit=true)\n"
         "  --lockfile           let one copy run: a second start brings the first to the front\n"
         "                       (the default in the window; --nolockfile allows more)\n"
         "  --config FILE        read settings from FILE after the system's and the user's\n"
         "                       toyphone.conf (repeatable)\n"
         "  --set KEY=VALUE      override one setting, after every file (repeatable)\n"
         "  --seed N             seed the random source (headless runs default to 1)\n"
         "  --headless           run without a window, sound or SDL, on the virtual clock\n"
         "  --script FILE        run a driver script (FILE or - for standard input); implies\n"
         "                       --headless and exits with the script's status (0 pass, 1 fail,\n"
         "                       2 bad script)\n"
         "  --demo NAME          show a demonstration instead of the phone: engine, toolkit, or\n"
         "                       symbol:NAME (one art symbol, fitted to the stage)\n"
         "  --game NAME          run one game alone, hosted as the phone hosts it: story,\n"
         "                       shopping or workout\n"
         "  --screenshot FILE    headless: run 1 second (or the --script), then write the stage\n"
         "                       to FILE as a PNG\n"
         "  --record FILE        write every input, with the frames between, the seed and the\n"
         "                       settings, to FILE as a script that --script replays (window or\n"
         "                       headless); in the window Ctrl+Shift+S also writes a screenshot\n"
         "                       and the recording so far to the user's data folder\n"
         "  --check-damage[=N[,S]]\n"
         "                       headless: draw every frame as the window does, only what changed,\n"
         "                       at S window pixels per stage pixel (default 1), hold every Nth\n"
         "                       (default each) to a full drawing, and fail at the first that differs\n"
         "  --frame-log FILE     write each drawn frame's engine, drawing and presentation times,\n"
         "                       share redrawn, raster bytes and screen to FILE (the window, or\n"
         "                       headless with --check-damage); tools/frames sums them up\n"
         "\n"
         "Settings are read from the data folder's config/toyphone.conf, then (in the window)\n"
         "/etc/toyphone/toyphone.conf and $XDG_CONFIG_HOME/toyphone/toyphone.conf (default\n"
         "~/.config/toyphone/toyphone.conf), then each --config, then each --set.\n"
         "\n"
         "Environment: TOYPHONE_DATA names the folder holding config/ and art/ (default: the\n"
         "installed share/toyphone beside the program, else the source tree it was built from).\n";
}

}  // namespace app
