/*
 * Passes error texts to one process-wide handler, or to stderr while none is set, and words the
 * places those texts name.
 */
#include "engine/events/ErrorReporter.h"

#include <cstdio>

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

namespace {
ErrorHandler& handler() {
  // Built on first use, so even a report made during static initialization finds it ready.
  static ErrorHandler h;
  return h;
}

std::string describeObject(const EventDispatcher* object) {
  return object ? object->describe() : std::string("nothing");
}
}  // namespace

void setErrorHandler(ErrorHandler h) { handler() = std::move(h); }

void reportError(const std::string& message) {
  // Setting an empty handler therefore brings the stderr line back.
  if (handler()) {
    handler()(message);
  } else {
    std::fprintf(stderr, "toyphone: %s\n", message.c_str());
  }
}

std::string describeListener(const Event& event) {
  std::string text = "the \"" + event.type() + "\" listener on " + describeObject(event.currentTarget());
  // While capturing or bubbling the two differ, so both are named.
  if (event.target() != event.currentTarget()) text += " (sent to " + describeObject(event.target()) + ")";
  return text;
}

namespace detail {
void abortCallback(const std::string& where, const char* what) {
  throw CallbackAborted("out of memory in " + where + " (" + what + ")");
}
}  // namespace detail

}  // namespace engine
