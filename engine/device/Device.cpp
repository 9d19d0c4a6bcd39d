#include "engine/device/Device.h"

#include "engine/events/ErrorReporter.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

void Device::openURL(const std::string& url) {
  if (!gate_) return openNow(url);
  // Copy first: the gate may install another gate while it runs.
  auto gate = gate_;
  guarded([&] { gate(url, [this, url] { openNow(url); }); }, [&] { return "the gate before " + url; });
}

void Device::setUrlGate(UrlGate gate) { gate_ = std::move(gate); }

void Device::openNow(const std::string& url) {
  if (openedUrls_.size() == kKeptUrls) openedUrls_.erase(openedUrls_.begin());
  openedUrls_.push_back(url);
  if (!opener_) return;
  // Copy first: the opener may install another opener while it runs.
  auto opener = opener_;
  guarded(
      [&] {
        if (!opener(url)) reportError("could not open the address " + url);
      },
      [&] { return "opening " + url; });
}

void Device::setUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

std::string Device::maker() const { return maker_.empty() ? systemMaker() : maker_; }

void Device::setMaker(std::string maker) { maker_ = std::move(maker); }

std::string Device::systemMaker() {
  // Android defines __linux__ too, and iOS defines __APPLE__: test the narrower names first.
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return "iOS";
#elif defined(__APPLE__)
  return "Mac OS X";
#elif defined(_WIN32)
  return "Windows";
#elif defined(__linux__)
  return "Linux";
#else
  return "Unknown";
#endif
}

// The state changes before the event goes out, so listeners already see the new isActive().
void Device::activate() {
  if (active_) return;
  active_ = true;
  dispatchEvent(Event::ACTIVATE);
}

void Device::deactivate() {
  if (!active_) return;
  active_ = false;
  dispatchEvent(Event::DEACTIVATE);
}

}  // namespace engine
