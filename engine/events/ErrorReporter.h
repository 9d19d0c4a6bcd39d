#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Event;

// Where an error escaping a callback goes. A failing listener, timer or frame script must not
// take the app down: the engine catches at each callback boundary and reports here, with where
// it happened ("error in the \"click\" listener on MovieClip \"start_btn\": ..."). The default
// writes one line to stderr; tests may install their own.
using ErrorHandler = std::function<void(const std::string& message)>;
void setErrorHandler(ErrorHandler handler);
void reportError(const std::string& message);

// A callback ran out of memory. What it was doing stopped half way, so nothing can say the app's
// state still holds together: this passes through every guard unreported, up to the program's
// own top, which ends the app with its message (naming the callback) rather than play on.
class CallbackAborted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How an event is named in a report: "the \"click\" listener on MovieClip \"start_btn\"", and
// the object it was sent to when that is another one.
std::string describeListener(const Event& event);

namespace detail {
template <class Where>
std::string placeOf(const Where& where) {
  if constexpr (std::is_invocable_v<const Where&>)
    return where();
  else
    return std::string(where);
}
[[noreturn]] void abortCallback(const std::string& where, const char* what);
}  // namespace detail

// Runs fn. An ordinary exception is reported as "error in WHERE: WHAT" and the caller goes on:
// one faulty handler leaves the others to run. Running out of memory is thrown on as
// CallbackAborted. where is a text or a function giving one, asked only when fn throws.
template <class F, class Where>
void guarded(F&& fn, const Where& where) {
  try {
    fn();
  } catch (const CallbackAborted&) {
    throw;
  } catch (const std::bad_alloc& e) {
    detail::abortCallback(detail::placeOf(where), e.what());
  } catch (const std::exception& e) {
    reportError("error in " + detail::placeOf(where) + ": " + e.what());
  } catch (...) {
    reportError("error in " + detail::placeOf(where) + ": an exception that is not a std::exception");
  }
}

template <class F>
void guarded(F&& fn) {
  guarded(std::forward<F>(fn), "a callback");
}

}  // namespace engine
