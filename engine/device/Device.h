#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace engine {

// The device the app runs on: opening web addresses, the maker's name, and the app's
// foreground/background lifecycle. The headless twin records instead of opening pages; the
// window layer installs the real opener and calls activate()/deactivate() on focus changes.
class Device : public EventDispatcher {
 public:
  // Opens a web address: first through the gate when one is installed, which may hold it back;
  // an address let through is recorded in openedUrls(), then handed to the opener if one is
  // installed. An opener that fails (returns false or throws) is reported, never rethrown.
  void openURL(const std::string& url);
  // What every opening passes through first (the grown-ups' gate): it gets the address and a
  // function that opens it, and calls that once, later or never. An empty gate lets all through.
  using UrlGate = std::function<void(const std::string& url, std::function<void()> open)>;
  void setUrlGate(UrlGate gate);
  // The addresses opened last (let through the gate), oldest first: at most kKeptUrls, so that
  // an app left running for days of advertisements does not grow without end.
  static constexpr size_t kKeptUrls = 64;
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  // Installs the function that really opens addresses (the window layer's SDL_OpenURL); an empty
  // function removes it, so addresses are only recorded.
  void setUrlOpener(std::function<bool(const std::string&)> opener);

  // The maker's name: the one set, or what the system reports when none is set.
  std::string maker() const;
  // Sets the maker's name; empty means "what the system reports".
  void setMaker(std::string maker);
  // The platform's name as built: "Linux", "Windows", "Mac OS X", "Android", "iOS".
  static std::string systemMaker();

  // The app comes to the foreground: dispatches Event::ACTIVATE if it was inactive.
  void activate();
  // The app goes to the background: dispatches Event::DEACTIVATE if it was active.
  void deactivate();
  // Whether the app is in the foreground; a new Device is active.
  bool isActive() const { return active_; }

 private:
  std::vector<std::string> openedUrls_;
  void openNow(const std::string& url);

  std::function<bool(const std::string&)> opener_;
  UrlGate gate_;
  std::string maker_;
  bool active_ = true;
};

}  // namespace engine
