#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace app {

// A small notice at the foot of the window for the grown-up beside the child: the app's latest
// messages (a damaged save set aside, where a bug report went), each for a few seconds, in
// small plum words on a cream card, out of the way of the stage's controls.
class ParentNotice {
 public:
  static constexpr int64_t kShowMicros = 6'000'000;
  static constexpr size_t kMostLines = 3;

  // Lines said at nowMicros; a leading "toyphone: " is left off.
  void add(const std::vector<std::string>& lines, int64_t nowMicros);
  // Whether any line still shows at nowMicros (older ones are dropped).
  bool showing(int64_t nowMicros);
  // Draws the lines that show over a window of width × height pixels.
  void draw(cairo_t* cr, int width, int height) const;
  const std::deque<std::string>& lines() const { return lines_; }

 private:
  std::deque<std::string> lines_;
  std::deque<int64_t> until_;
};

}  // namespace app
