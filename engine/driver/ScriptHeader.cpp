/*
 * Collects the leading directive lines of a script in one forward pass over the stream, numbering
 * lines from 1 with blanks and comments counted.
 */
#include "engine/driver/ScriptHeader.h"

#include <istream>

namespace engine {

namespace {
std::string trimmed(const std::string& s) {
  size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}
}  // namespace

bool ScriptHeader::isDirective(const std::string& command) {
  return command == "seed" || command == "set" || command == "mute" || command == "demo" || command == "recording";
}

ScriptHeader ScriptHeader::read(std::istream& in, std::string* consumed) {
  ScriptHeader header;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    number++;
    // Appended before the line is judged, so the command that ends the header is kept too. getline
    // drops the newline, so it is put back.
    if (consumed) *consumed += text + "\n";
    std::string line = trimmed(text);
    if (line.empty() || line[0] == '#') continue;
    size_t blank = line.find_first_of(" \t");
    std::string name = line.substr(0, blank);
    if (!isDirective(name)) break;
    header.directives.push_back({number, name, blank == std::string::npos ? "" : trimmed(line.substr(blank))});
  }
  return header;
}

}  // namespace engine
