/*
 * Forwards the timing, random and class lookup helpers to the engine's services. setTimeout and
 * after turn their milliseconds into the scheduler's microseconds, while timer hands its delay on
 * in milliseconds.
 */
#include "engine/Context.h"

#include "engine/core/Random.h"
#include "engine/device/ClassRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace engine {

// The handle is the scheduler's task id cast to unsigned; clearTimeout hands the same number back
// to cancel.
unsigned Context::setTimeout(std::function<void()> fn, double delayMs) const {
  return static_cast<unsigned>(s_.scheduler->scheduleAfter(msToMicros(delayMs), std::move(fn)));
}

void Context::clearTimeout(unsigned handle) const { s_.scheduler->cancel(handle); }

int Context::getTimer() const { return s_.clock->getTimer(); }

double Context::random() const { return s_.random->next(); }

Connection Context::after(double delayMs, std::function<void()> fn) const {
  return s_.scheduler->after(msToMicros(delayMs), std::move(fn));
}

TimerPtr Context::timer(double delayMs, int repeatCount) const {
  return Timer::create(*s_.scheduler, delayMs, repeatCount);
}

std::shared_ptr<EventDispatcher> Context::create(const std::string& name) const { return classes().create(name); }

}  // namespace engine
