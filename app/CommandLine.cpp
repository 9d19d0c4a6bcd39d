/*
 * Reads the arguments and prints the help, both from the rows of commandLineOptions.
 * parseCommandLine splits a name from its value, finds the row, checks the value against what the
 * row takes and lets the row's apply fill in the options. It stops at the first error with the
 * earlier options already set, so test ok() before using them.
 */
#include "app/CommandLine.h"

#include <algorithm>

#include "app/CommandLineOptions.h"

namespace app {

namespace {

// The --help column where an option's text starts.
constexpr size_t kHelpColumn = 23;

const CommandLineOption* findOption(const std::string& name) {
  for (const CommandLineOption& o : commandLineOptions())
    if (o.name == name || std::find(o.aliases.begin(), o.aliases.end(), name) != o.aliases.end()) return &o;
  return nullptr;
}

}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  for (size_t i = 0; i < args.size(); i++) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (name.rfind("--", 0) == 0) {
      // The first '=' splits, so --set=language=de gives the name --set and the value language=de.
      if (auto eq = name.find('='); eq != std::string::npos) {
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
      }
    }
    const CommandLineOption* option = findOption(name);
    if (!option) {
      r.error = "unknown option \"" + args[i] + "\" (see --help)";
      return r;
    }
    switch (option->takes) {
      case CommandLineOption::Takes::Nothing:
        if (value) {
          r.error = name + " takes no value";
          return r;
        }
        break;
      case CommandLineOption::Takes::Value:
        // The next argument is taken whatever it looks like: "--config --mute" reads a file named
        // --mute.
        if (!value && i + 1 >= args.size()) {
          r.error = name + " needs a value (see --help)";
          return r;
        }
        if (!value) value = args[++i];
        break;
      // The next argument is not consumed, so in "--check-damage 5" the 5 is looked up as an
      // option and refused.
      case CommandLineOption::Takes::InlineValue: break;
    }
    r.error = option->apply(r.options, name, value);
    if (!r.ok()) return r;
  }
  return r;
}

std::string usage(const std::string& program) {
  std::string text = "Usage: " + program +
                     " [options]\n"
                     "toyphone: a toy telephone for young children.\n"
                     "\n"
                     "Options:\n";
  for (const CommandLineOption& o : commandLineOptions()) {
    // "  --config FILE" is 15 characters and gets 8 spaces; "  --check-damage[=N[,S]]" is 24, so
    // its text starts a line lower.
    std::string shown = "  " + o.name + (o.takes == CommandLineOption::Takes::Value ? " " : "") + o.value;
    // A name too long for its column has its text start on the next line.
    text += shown.size() < kHelpColumn ? shown + std::string(kHelpColumn - shown.size(), ' ')
                                       : shown + "\n" + std::string(kHelpColumn, ' ');
    for (char c : o.help) text += c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, c);
    text += "\n";
  }
  return text +
         "\n"
         "Settings are read from the data folder's config/toyphone.conf, then (in the window)\n"
         "/etc/toyphone/toyphone.conf and $XDG_CONFIG_HOME/toyphone/toyphone.conf (default\n"
         "~/.config/toyphone/toyphone.conf), then each --config, then each --set.\n"
         "\n"
         "Environment: TOYPHONE_DATA names the folder holding config/ and art/ (default: the\n"
         "installed share/toyphone beside the program, else the source tree it was built from).\n";
}

}  // namespace app
