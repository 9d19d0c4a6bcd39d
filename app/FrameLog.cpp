/*
 * Writes a tab-separated table: the constructor puts down the column names and each write appends
 * one row in the same order, so the header and the format string must change together.
 */
#include "app/FrameLog.h"

#include <cstdio>

#include "engine/display/MovieClip.h"
#include "engine/inspect/Inspectable.h"
#include "engine/inspect/Value.h"

namespace app {

FrameLog::FrameLog(const std::string& file) : out_(file) {
  if (out_) out_ << "frame\tengine_ms\tdraw_ms\tpresent_ms\tredrawn\traster_bytes\tscreen\n";
}

void FrameLog::write(const Frame& f) {
  char line[160];
  // The numbers go through a fixed buffer, which snprintf never overruns; the screen's name can
  // have any length, so it is streamed separately.
  std::snprintf(line, sizeof line, "%lld\t%.3f\t%.3f\t%.3f\t%.4f\t%zu\t", static_cast<long long>(f.number), f.engineMs,
                f.drawMs, f.presentMs, f.redrawn, f.rasterBytes);
  // A tab or line break in a name would split the line.
  std::string screen = f.screen.empty() ? "-" : f.screen;
  for (char& c : screen)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  out_ << line << screen << '\n';
}

std::string FrameLog::screenOf(const engine::DisplayObject* root, const engine::DisplayObject* controller) {
  // dynamic_cast turns a null pointer into null, so either argument may be null.
  if (auto* inspectable = dynamic_cast<const engine::Inspectable*>(controller)) {
    auto v = inspectable->stateField("screen");
    if (v && v->kind() == engine::Value::Kind::Text) return v->asText();
  }
  if (auto* clip = dynamic_cast<const engine::MovieClip*>(root))
    if (auto label = clip->currentLabel()) return *label;
  return "-";
}

}  // namespace app
