#pragma once

namespace app {

// A window's size in logical pixels (what the window manager counts, before any HiDPI factor).
struct WindowSize {
  int w = 0, h = 0;
  bool operator==(const WindowSize&) const = default;
};

// A window of about the area of from, shaped shownW:shownH in whole steps of that ratio (so that
// the stage fills it with no sliver of border), and shrunk in the same steps until it fits room.
// A portrait phone window turns into a landscape one of the same area for a game this way.
WindowSize sameAreaShaped(WindowSize from, int shownW, int shownH, WindowSize room);

// The smallest window that shows a shownW × shownH stage at no less than minScale logical pixels
// per stage pixel, no larger than room (a small screen wins over the rule).
WindowSize smallestAtScale(int shownW, int shownH, double minScale, WindowSize room);

}  // namespace app
