#pragma once
#include <memory>
#include <string>

namespace engine {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// An event travelling through the dispatch path. Subclasses add their own data (pointer
// position, key code, ...); listeners downcast with as<T>().
class Event {
 public:
  // Types dispatched by the engine itself.
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* EXIT_FRAME = "exitFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* SOUND_COMPLETE = "soundComplete";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* RESIZE = "resize";

  explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  EventPhase eventPhase() const { return phase_; }
  // The object the event was dispatched to, and the one whose listener runs now.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  // Stops the event after the listeners of the current object have run.
  void stopPropagation() { stopped_ = true; }
  // Stops the event at once, skipping the remaining listeners of the current object too.
  void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }
  bool isPropagationStopped() const { return stopped_; }
  bool isImmediatePropagationStopped() const { return stoppedImmediately_; }

  template <class T>
  T& as() {
    return dynamic_cast<T&>(*this);
  }
  template <class T>
  const T& as() const {
    return dynamic_cast<const T&>(*this);
  }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  EventPhase phase_ = EventPhase::None;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopped_ = false;
  bool stoppedImmediately_ = false;
};

}  // namespace engine
