/*
 * Carries a run's start-up settings into and out of a script. Reading takes the directives at the
 * script's top, checks each through the command line's own parser and lays them under the options
 * really given; writing produces the same kind of directives for the head of a recording, so that
 * one replays with the same seed and settings.
 */
#include "app/ScriptStartup.h"

#include <fstream>
#include <iostream>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/core/PlainFile.h"
#include "engine/device/Config.h"
#include "engine/driver/ScriptHeader.h"
#include "engine/recording/InputRecorder.h"

namespace app {

namespace {

// A setting as "set" writes it; quoted when the value's own blanks would be trimmed away.
std::string setLine(const std::string& key, const std::string& value) {
  // A value " hi" is written as key=" hi" in quotes; one that itself starts with a quote is
  // wrapped too, so its own quote is not taken for the wrapping.
  bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ' || value.front() == '"');
  return "set " + key + "=" + (quote ? "\"" + value + "\"" : value);
}

}  // namespace

bool readScriptStart(const CommandLine& cmd, ScriptStart& start, std::string* error) {
  start.options = cmd;
  start.readAhead.clear();
  if (cmd.script.empty()) return true;
  engine::ScriptHeader header;
  if (cmd.script == "-") {
    // Standard input cannot be rewound, so the lines consumed here are kept for the driver.
    header = engine::ScriptHeader::read(std::cin, &start.readAhead);
  } else {
    if (std::string why = engine::whyNotAPlainFile(cmd.script); !why.empty()) {
      if (error) *error = "cannot read the script: " + why;
      return false;
    }
    std::ifstream in(cmd.script);
    // Not a failure here: the run goes on without directives and the driver reports the file.
    if (!in) return true;
    header = engine::ScriptHeader::read(in);
  }

  CommandLine& o = start.options;
  std::vector<std::string> settings;
  for (const auto& d : header.directives) {
    auto fail = [&](std::string why) {
      if (why.rfind("--", 0) == 0) why.erase(0, 2);  // the option's message, about the directive
      if (error) *error = cmd.script + " line " + std::to_string(d.line) + ": " + why;
      return false;
    };
    if ((d.name == "mute" || d.name == "recording") && !d.value.empty())
      return fail(d.name + " takes nothing after it");
    // A recording's own mark; the driver holds it to its end line.
    if (d.name == "recording") continue;
    // The directive "seed 5" is parsed as the arguments --seed 5, so both forms obey the same
    // rules.
    std::vector<std::string> args{"--" + d.name};
    if (d.name != "mute") args.push_back(d.value);
    ParseResult parsed = parseCommandLine(args);
    if (!parsed.ok()) return fail(parsed.error);
    std::string why;
    // Tried on throwaway default settings, so that a bad key or value is reported with its line in
    // the script.
    if (d.name == "set" && !defaultSettings().applyOverride(d.value, &why)) return fail(why);
    // Tests cmd and not o: the command line's seed wins, but among several seed directives the
    // last one does.
    if (d.name == "seed" && !cmd.seed) o.seed = parsed.options.seed;
    if (d.name == "set") settings.push_back(d.value);
    if (d.name == "mute") o.mute = true;
    if (d.name == "demo" && cmd.demo.empty()) o.demo = parsed.options.demo;
  }
  // The script's settings go in front, in their own order: with language=de in the script and
  // language=it on the command line the list reads de, then it, and the later one is the command
  // line's.
  o.overrides.insert(o.overrides.begin(), settings.begin(), settings.end());
  return true;
}

std::vector<std::string> recordingHeader(engine::Engine& engine, const CommandLine& cmd) {
  std::vector<std::string> lines = {
      "# A toyphone session: replay it with  toyphone --script THIS_FILE",
      engine::InputRecorder::kRecordingLine,
      "seed " + std::to_string(engine.options().seed),
  };
  if (cmd.mute) lines.push_back("mute");
  if (!cmd.demo.empty()) lines.push_back("demo " + cmd.demo);
  for (const auto& key : engine.config().keys())
    if (key != "store.directory") lines.push_back(setLine(key, engine.config().getString(key)));
  return lines;
}

}  // namespace app
