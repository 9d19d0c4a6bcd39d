#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for. Options the user left out stay at their defaults, so the
// start-up code can tell "not given" from "given as the default" where that matters.
struct CommandLine {
  bool help = false;
  bool version = false;                  // --version: print the version and exit
  std::optional<bool> fullscreen;        // --fullscreen / --windowed, the last one wins
  bool mute = false;                     // --mute: global volume 0, as sound.muted=true
  std::string language;                  // --lang CODE: as language=CODE
  bool kiosk = false;                    // --kiosk: as kiosk=true
  bool noquit = false;                   // --noquit: as noquit=true
  std::optional<bool> lockfile;          // --lockfile / --nolockfile, the last one wins
  std::vector<std::string> configFiles;  // --config FILE, loaded in order after the default file
  std::vector<std::string> overrides;    // --set KEY=VALUE, applied last, in order
  std::optional<uint64_t> seed;          // --seed N
  bool headless = false;                 // --headless, also implied by --script and --screenshot
  std::string script;                    // --script FILE ("-" reads standard input)
  bool replay = false;                   // --replay FILE: the script (above) played in the real window
  std::string demo;                      // --demo NAME: "engine" or "toolkit"; empty: the phone
  std::string game;                      // --game NAME: one game alone (story, shopping, workout)
  std::string screenshot;                // --screenshot FILE: headless, 1 s (or the script), then a PNG
  std::string record;                    // --record FILE: every input, as a script that replays it
  int checkDamage = 0;                   // --check-damage[=N[,S]]: headless, every frame drawn as the
  double checkDamageScale = 1;           // window draws it (changes only), every Nth held to a full
                                         // drawing; S window pixels per stage pixel
  std::string frameLog;                  // --frame-log FILE: each drawn frame's times, one line each
};

// The outcome of parsing: the options, or a message saying what is wrong (exit status 2).
struct ParseResult {
  CommandLine options;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name by the table of options (CommandLineOptions.h).
// Both "--opt VALUE" and "--opt=VALUE" work.
ParseResult parseCommandLine(const std::vector<std::string>& args);
// The --help text: every option of the table with its text.
std::string usage(const std::string& program);

}  // namespace app
