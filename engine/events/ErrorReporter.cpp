/*
 * Holds one process-wide handler, built on first use so that other static initialisers may already
 * report; an empty one falls back to stderr.
 */
#include "engine/events/ErrorReporter.h"

#include <cstdio>

namespace engine {

namespace {
ErrorHandler& handler() {
  static ErrorHandler h;
  return h;
}
}  // namespace

void setErrorHandler(ErrorHandler h) { handler() = std::move(h); }

void reportError(const std::string& message) {
  if (handler()) {
    handler()(message);
  } else {
    std::fprintf(stderr, "toyphone: error in a callback: %s\n", message.c_str());
  }
}

}  // namespace engine
