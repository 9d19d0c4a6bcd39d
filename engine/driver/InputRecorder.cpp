/*
 * Passes input, view scale and waits on to the engine and, while recording, first writes each as a
 * script line that replays it. Those entry points call writeFrames before their own line, so
 * frames run since the last line stand ahead of it as "frames N". framesWritten_ and
 * replayedToMicros_ hold how far the lines written so far carry a replay, in frames and in clock
 * time. finish adds the time left over and the closing line, and the destructor calls it.
 */
#include "engine/driver/InputRecorder.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/display/Stage.h"
#include "engine/render/PictureCache.h"

namespace engine {

InputRecorder::InputRecorder(Engine& engine) : engine_(engine) {}

InputRecorder::~InputRecorder() { finish(); }

bool InputRecorder::startRecording(const std::vector<std::string>& header, const std::filesystem::path& file,
                                   std::string* error) {
  if (!file.empty()) {
    file_.open(file, std::ios::out | std::ios::trunc);
    if (!file_) {
      if (error) *error = "cannot write the recording to \"" + file.string() + "\": check that its folder exists";
      return false;
    }
  }
  recording_ = true;
  script_.clear();
  // Counting starts at the engine's present state, so frames run before the recording are not
  // written into it.
  framesWritten_ = engine_.frameCount();
  replayedToMicros_ = engine_.clock().nowMicros();
  for (const auto& line : header) write(line);
  return true;
}

std::string InputRecorder::formatNumber(double n) {
  char buf[64];
  // Without a precision, to_chars gives the shortest digits that read back as the same double, so
  // a replay gets exactly the recorded coordinates.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
  std::string s(buf, ec == std::errc() ? end : buf);
  return s == "-0" ? "0" : s;
}

void InputRecorder::write(const std::string& line) {
  script_ += line + "\n";
  // Flushed line by line, so the file holds the input up to the moment the app stops, even if
  // finish never runs.
  if (file_.is_open()) file_ << line << "\n" << std::flush;
}

void InputRecorder::writeFrames() {
  int64_t frames = engine_.frameCount() - framesWritten_;
  if (frames > 0) {
    write("frames " + std::to_string(frames));
    // Frames fall on exact multiples of the frame interval (Engine::scheduleFrame).
    replayedToMicros_ = static_cast<int64_t>(engine_.frameCount() * (1e6 / engine_.frameRate()) + 0.5);
  }
  framesWritten_ = engine_.frameCount();
}

void InputRecorder::pointerDown(Point p) {
  // The line goes out before the stage acts, so a press that brings the app down is still in the
  // file.
  if (recording_) writeFrames(), write("down " + formatNumber(p.x) + " " + formatNumber(p.y));
  engine_.stage().pointerDown(p.x, p.y);
}

void InputRecorder::pointerUp(Point p) {
  if (recording_) writeFrames(), write("up " + formatNumber(p.x) + " " + formatNumber(p.y));
  engine_.stage().pointerUp(p.x, p.y);
}

void InputRecorder::pointerMove(Point p) {
  if (recording_) writeFrames(), write("move " + formatNumber(p.x) + " " + formatNumber(p.y));
  engine_.stage().pointerMove(p.x, p.y);
}

void InputRecorder::keyDown(unsigned code) {
  if (recording_) writeFrames(), write("keydown " + std::to_string(code));
  if (watch_.key) watch_.key(code, true);
  engine_.stage().keyDown(code);
}

void InputRecorder::keyUp(unsigned code) {
  if (recording_) writeFrames(), write("keyup " + std::to_string(code));
  if (watch_.key) watch_.key(code, false);
  engine_.stage().keyUp(code);
}

void InputRecorder::deactivate() {
  if (recording_) writeFrames(), write("deactivate");
  if (watch_.focusLost) watch_.focusLost();
  engine_.device().deactivate();
}

void InputRecorder::activate() {
  if (recording_) writeFrames(), write("activate");
  engine_.device().activate();
}

void InputRecorder::setViewScale(double scale) {
  if (recording_) writeFrames(), write("view " + formatNumber(scale));
  engine_.pictures().setBaseScale(scale);
}

void InputRecorder::advance(double ms) {
  int64_t micros = msToMicros(ms);
  // Written from the whole microseconds the clock moves by, not from ms, so the replay waits
  // exactly as long: 1500 becomes "wait 1.5".
  if (recording_) writeFrames(), write("wait " + formatNumber(static_cast<double>(micros) / 1000.0));
  engine_.scheduler().runUntil(engine_.clock().nowMicros() + micros);
  // The frames the wait ran are in its line.
  framesWritten_ = engine_.frameCount();
  replayedToMicros_ = engine_.clock().nowMicros();
}

const std::string& InputRecorder::scriptSoFar() {
  // Adds the frames still owed but no closing line, so recording can go on afterwards.
  if (recording_) writeFrames();
  return script_;
}

void InputRecorder::finish() {
  if (!recording_) return;
  writeFrames();
  // A window runs on past its last frame (timers between frames): the replay does too.
  if (int64_t rest = engine_.clock().nowMicros() - replayedToMicros_; rest > 0)
    write("wait " + formatNumber(static_cast<double>(rest) / 1000.0));
  write(kEndLine);
  if (file_.is_open()) file_.close();
  recording_ = false;
}

}  // namespace engine
