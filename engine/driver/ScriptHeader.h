#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

// The lines a script may start with that say how the app is to be started, read by the app
// before it builds the engine (the driver skips them, and refuses them once a command has run):
//   seed N            the random source's seed, as --seed N
//   set KEY=VALUE     one setting, as --set KEY=VALUE (the rest of the line is KEY=VALUE)
//   mute              the sound volume starts at 0, as --mute
//   demo NAME         a demonstration instead of the phone, as --demo NAME
//   recording         the script is a recording, which ends with the line "done"; nothing for
//                     the app to start differently
// Every recording starts with them; blank lines and comments may stand between them.
struct ScriptHeader {
  struct Directive {
    int line;           // its line number in the script
    std::string name;   // seed, set, mute, demo or recording
    std::string value;  // the rest of the line, trimmed (empty for mute)
  };
  std::vector<Directive> directives;

  // Whether a line's first word names a directive.
  static bool isDirective(const std::string& command);
  // Reads the directives at the top of in, stopping after the first line that is neither one of
  // them, blank nor a comment; every line read is appended to *consumed (when given), so that
  // a caller reading standard input can hand those lines on to the driver.
  static ScriptHeader read(std::istream& in, std::string* consumed = nullptr);
};

}  // namespace engine
