#pragma once
#include <string>

namespace engine {

// Where mixed sound is heard. The mixer works without one (headless runs, tests); the window
// app opens one and the game is silent if it cannot.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts playing the mixer's live mix; false (and a reason in lastError()) when no device opens.
  virtual bool open() = 0;
  // Stops; safe to call when not open.
  virtual void close() = 0;
  // Whether the output is playing.
  virtual bool isOpen() const = 0;
  // Why the last open() failed.
  virtual const std::string& lastError() const = 0;
};

}  // namespace engine
