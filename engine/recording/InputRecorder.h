#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Engine;

// The one way input from outside (a window, a script) reaches the engine: each piece is passed
// on to the stage or the device and, while recording, written down as a script line after a
// "frames N" for the frames that ran since the line before. Input that reaches the engine just
// after a display frame (as the window delivers it) thus replays exactly, frame for frame;
// time moved by advance() is written as a "wait" of the same microseconds.
class InputRecorder {
 public:
  explicit InputRecorder(Engine& engine);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Starts writing down: the header lines first (the seed and the settings), then every input
  // from now on. With a file, the script also goes there as it grows; false, with *error
  // saying why, when the file cannot be written.
  bool startRecording(const std::vector<std::string>& header, const std::filesystem::path& file = {},
                      std::string* error = nullptr);
  bool isRecording() const { return recording_; }

  // Pointer input in stage coordinates.
  void pointerDown(Point p);
  void pointerUp(Point p);
  void pointerMove(Point p);
  // Key input with the stage's key codes.
  void keyDown(unsigned code);
  void keyUp(unsigned code);
  // The app leaves or returns to the foreground.
  void deactivate();
  void activate();
  // Pictures are rasterized for a display of this many device pixels per stage unit (a window's
  // scale); pixel-exact hit tests see those pixels.
  void setViewScale(double scale);
  // Advances the clock ms milliseconds (a script's wait).
  void advance(double ms);

  // The recording so far, ending with the frames run since its last input (written to the
  // file too).
  const std::string& scriptSoFar();
  // Ends the recording with the frames run since its last input, a wait for the time past the
  // last of them, and the end line; input after it passes on unwritten.
  void finish();

  // Hears every key as it arrives (code, down) and every loss of the focus, before the stage,
  // which gives keys to nobody while a modal object stands on it: for what must answer a key
  // whatever is shown (a parent's way out). One watch at a time; empty functions end it.
  struct KeyWatch {
    std::function<void(unsigned code, bool down)> key;
    std::function<void()> focusLost;
  };
  void setKeyWatch(KeyWatch watch) { watch_ = std::move(watch); }

  // The line a recording's start-up lines hold to say it is one, and the line it ends with:
  // a replay of a recording without its last line knows it was cut off.
  static constexpr const char* kRecordingLine = "recording";
  static constexpr const char* kEndLine = "done";

  // A number as a recording writes it: the shortest text that reads back as the same double.
  static std::string formatNumber(double n);

 private:
  void write(const std::string& line);
  void writeFrames();

  Engine& engine_;
  bool recording_ = false;
  std::string script_;
  std::ofstream file_;
  int64_t framesWritten_ = 0;     // the engine's frame count when the last line was written
  int64_t replayedToMicros_ = 0;  // where a replay of the lines so far leaves the clock
  KeyWatch watch_;
};

}  // namespace engine
