/*
 * Searches for a shorter failing script by leaving out one chunk of lines at a time. shrink cuts
 * the body into candidates and goes on from the one firstFailing returns; firstFailing puts header
 * and kept expects around each and tests them in batches. The time limit counts from the start of
 * shrink, and timedOut_, once set, ends its loop.
 */
#include "tools/monkey/Shrinker.h"

#include <algorithm>
#include <chrono>

namespace monkey {

namespace {

// The steady clock does not jump when the system time is changed.
double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The trailing spaces make these whole words; "mute" has none and matches any line that begins
// with it.
bool isStartUpLine(const std::string& line) {
  if (line.empty() || line[0] == '#') return true;
  for (const char* directive : {"seed ", "set ", "demo ", "mute"})
    if (line.rfind(directive, 0) == 0) return true;
  return false;
}

}  // namespace

// Lines are appended to header but replace body. Comments after the first command belong to the
// body.
void splitScript(const std::vector<std::string>& lines, std::vector<std::string>& header,
                 std::vector<std::string>& body) {
  size_t i = 0;
  while (i < lines.size() && isStartUpLine(lines[i])) header.push_back(lines[i++]);
  body.assign(lines.begin() + static_cast<long>(i), lines.end());
}

Shrinker::Shrinker(std::vector<std::string> header, Test test, double seconds, int jobs)
    : header_(std::move(header)), test_(std::move(test)), seconds_(seconds), jobs_(std::max(1, jobs)) {}

std::optional<std::vector<std::string>> Shrinker::firstFailing(std::vector<std::vector<std::string>> bodies,
                                                               const std::vector<std::string>& kept) {
  // The time is checked between batches only, so a running batch can go past the limit. Within a
  // batch the earliest failing candidate wins.
  for (size_t at = 0; at < bodies.size(); at += static_cast<size_t>(jobs_)) {
    if (now() - started_ > seconds_) {
      timedOut_ = true;
      return std::nullopt;
    }
    std::vector<std::vector<std::string>> batch;
    for (size_t i = at; i < std::min(bodies.size(), at + static_cast<size_t>(jobs_)); ++i) {
      std::vector<std::string> lines = header_;
      lines.insert(lines.end(), bodies[i].begin(), bodies[i].end());
      lines.insert(lines.end(), kept.begin(), kept.end());
      batch.push_back(std::move(lines));
    }
    tries_ += static_cast<int>(batch.size());
    std::vector<bool> failed = test_(batch);
    for (size_t i = 0; i < failed.size(); ++i)
      if (failed[i]) return std::move(bodies[at + i]);
  }
  return std::nullopt;
}

std::vector<std::string> Shrinker::shrink(std::vector<std::string> body) {
  started_ = now();
  std::vector<std::string> kept;
  // Inserting at the front keeps the expects in their order.
  while (!body.empty() && body.back().rfind("expect ", 0) == 0) {
    kept.insert(kept.begin(), body.back());
    body.pop_back();
  }
  // Complements first, in halves, quarters, ...: most faults need only a few of the lines.
  size_t parts = 2;
  while (!body.empty() && !timedOut_) {
    // Rounded up so that no line is left out: 10 lines in 4 parts make chunks of 3, 3, 3 and 1.
    size_t chunk = (body.size() + parts - 1) / parts;
    std::vector<std::vector<std::string>> candidates;
    for (size_t start = 0; start < body.size(); start += chunk) {
      std::vector<std::string> candidate(body.begin(), body.begin() + static_cast<long>(start));
      candidate.insert(candidate.end(), body.begin() + static_cast<long>(std::min(body.size(), start + chunk)),
                       body.end());
      candidates.push_back(std::move(candidate));
    }
    if (auto smaller = firstFailing(std::move(candidates), kept)) {
      body = std::move(*smaller);
      // One part fewer keeps the chunk size: 12 lines in 4 parts lose 3, and 9 lines in 3 parts
      // are again cut by 3.
      parts = std::max<size_t>(parts - 1, 2);
      continue;
    }
    if (chunk <= 1) break;
    // No more parts than lines: 5 lines go through 2, 4 and 5 parts, with chunks of 3, 2 and 1.
    parts = std::min(parts * 2, body.size());
  }
  body.insert(body.end(), kept.begin(), kept.end());
  return body;
}

}  // namespace monkey
