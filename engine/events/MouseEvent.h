#pragma once
#include "engine/events/Event.h"

namespace engine {

// A pointer event (mouse or touch alike). It bubbles from the object under the pointer.
class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";

  MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown)
      : Event(std::move(type), bubbles), stageX_(stageX), stageY_(stageY), buttonDown_(buttonDown) {}

  // The pointer in stage coordinates.
  double stageX() const { return stageX_; }
  double stageY() const { return stageY_; }
  // The pointer in the coordinates of the current target (computed on demand).
  double localX() const;
  double localY() const;
  bool buttonDown() const { return buttonDown_; }
  // The object on the other side of an over/out move, when there is one.
  EventDispatcher* relatedObject() const { return related_; }
  void setRelatedObject(EventDispatcher* o) { related_ = o; }

 private:
  double stageX_, stageY_;
  bool buttonDown_;
  EventDispatcher* related_ = nullptr;
};

// A key pressed or released on the stage. Its code is the key's upper-case ASCII code for a
// letter or digit (M is 77), and a small fixed number for the rest (arrows 37 to 40, space 32,
// Enter 13, Escape 27): the codes the games' tables are written in.
class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  KeyboardEvent(std::string type, unsigned keyCode) : Event(std::move(type), true), keyCode_(keyCode) {}
  unsigned keyCode() const { return keyCode_; }

 private:
  unsigned keyCode_;
};

// A repeating timer's tick and its last tick.
class TimerEvent : public Event {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";
  using Event::Event;
};

namespace Keyboard {
constexpr unsigned LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, M = 77, SPACE = 32, ENTER = 13, ESCAPE = 27;
}

}  // namespace engine
