#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {

// One option of the command line: the table of these is what the parser accepts and what
// --help lists, so an option is added in one row.
struct CommandLineOption {
  enum class Takes {
    Nothing,      // --opt
    Value,        // --opt VALUE or --opt=VALUE
    InlineValue,  // --opt, or --opt=VALUE
  };
  // Puts the option into the options: name is the one given (a row may have several), value
  // its value where it takes one. Returns what is wrong, or nothing.
  using Apply = std::string (*)(CommandLine& options, const std::string& name, const std::optional<std::string>& value);

  std::string name;                  // as --help lists it: "--config"
  std::vector<std::string> aliases;  // also accepted, with no line of their own: "-h", "--nolockfile"
  Takes takes = Takes::Nothing;
  std::string value;  // the value as --help shows it after the name: "FILE", "[=N[,S]]"
  std::string help;   // the --help text, '\n' where its lines break
  Apply apply = nullptr;
};

// Every option, in the order --help lists them.
const std::vector<CommandLineOption>& commandLineOptions();

}  // namespace app
