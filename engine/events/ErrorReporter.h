#pragma once
#include <functional>
#include <string>

namespace engine {

// Where an error escaping a callback goes. A failing listener, timer or frame script must not
// take the app down: the engine catches at each callback boundary and reports here. The default
// writes one line to stderr; tests may install their own.
using ErrorHandler = std::function<void(const std::string& message)>;
void setErrorHandler(ErrorHandler handler);
void reportError(const std::string& message);

// Runs fn, reporting any exception it throws instead of letting it escape.
template <class F>
void guarded(F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    reportError(e.what());
  } catch (...) {
    reportError("unknown error");
  }
}

}  // namespace engine
