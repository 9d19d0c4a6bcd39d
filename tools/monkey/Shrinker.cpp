#include "tools/monkey/Shrinker.h"

#include <algorithm>
#include <chrono>

namespace monkey {

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool isStartUpLine(const std::string& line) {
  if (line.empty() || line[0] == '#') return true;
  for (const char* directive : {"seed ", "set ", "demo ", "mute"})
    if (line.rfind(directive, 0) == 0) return true;
  return false;
}

}  // namespace

void splitScript(const std::vector<std::string>& lines, std::vector<std::string>& header,
                 std::vector<std::string>& body) {
  size_t i = 0;
  while (i < lines.size() && isStartUpLine(lines[i])) header.push_back(lines[i++]);
  body.assign(lines.begin() + static_cast<long>(i), lines.end());
}

Shrinker::Shrinker(std::vector<std::string> header, Test test, double seconds)
    : header_(std::move(header)), test_(std::move(test)), seconds_(seconds) {}

bool Shrinker::fails(const std::vector<std::string>& body, const std::vector<std::string>& kept) {
  if (now() - started_ > seconds_) {
    timedOut_ = true;
    return false;
  }
  tries_++;
  std::vector<std::string> lines = header_;
  lines.insert(lines.end(), body.begin(), body.end());
  lines.insert(lines.end(), kept.begin(), kept.end());
  return test_(lines);
}

std::vector<std::string> Shrinker::shrink(std::vector<std::string> body) {
  started_ = now();
  std::vector<std::string> kept;
  while (!body.empty() && body.back().rfind("expect ", 0) == 0) {
    kept.insert(kept.begin(), body.back());
    body.pop_back();
  }
  // Complements first, in halves, quarters, ...: most faults need only a few of the lines.
  size_t parts = 2;
  while (!body.empty() && !timedOut_) {
    size_t chunk = (body.size() + parts - 1) / parts;
    bool shrunk = false;
    for (size_t start = 0; start < body.size() && !timedOut_; start += chunk) {
      std::vector<std::string> candidate(body.begin(), body.begin() + static_cast<long>(start));
      candidate.insert(candidate.end(), body.begin() + static_cast<long>(std::min(body.size(), start + chunk)), body.end());
      if (fails(candidate, kept)) {
        body = std::move(candidate);
        parts = std::max<size_t>(parts - 1, 2);
        shrunk = true;
        break;
      }
    }
    if (shrunk) continue;
    if (chunk <= 1) break;
    parts = std::min(parts * 2, body.size());
  }
  body.insert(body.end(), kept.begin(), kept.end());
  return body;
}

}  // namespace monkey
