#pragma once
#include <vector>

namespace engine {

// One box pass of a possibly fractional width in device pixels: `radius` whole taps on
// each side of the centre plus one tap of weight `edge` beyond them, so a blur that
// scales smoothly with the drawing does not jump a pixel at a time.
struct BoxKernel {
  int radius = 0;
  float edge = 0;

  // The kernel whose total weight is `width` pixels; widths of 1 or less do nothing.
  static BoxKernel forWidth(double width);
  // True when the kernel leaves the image unchanged.
  bool isIdentity() const { return radius == 0 && edge == 0; }
  // How many pixels one pass spreads an image on each side.
  int extent() const { return radius + (edge > 0 ? 1 : 0); }
};

// How many pixels `passes` box passes of `width` spread an image on each side.
int blurExtent(double width, int passes);

// Blurs an image of `channels` (1 or 4) interleaved float channels in place with `passes` box
// passes, horizontal then vertical; pixels beyond the image count as `outside`.
// Running sums make each pass cost the same for any width.
void boxBlur(std::vector<float>& image, int width, int height, int channels, double blurX, double blurY, int passes,
             float outside = 0);

}  // namespace engine
