/*
 * Keeps a text's box and drawn size in step with its content. The setters here store their value,
 * then call fit, which picks the shown size and, with autoSize, resizes the box, and last
 * invalidate. Measuring and drawing both use the shown style, not the one that was set.
 */
#include "engine/display/TextField.h"

#include <cairo.h>

#include "engine/display/RenderContext.h"

namespace engine {

void TextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  fit();
  invalidate();
}

int TextField::length() const {
  int n = 0;
  for (unsigned char c : text_)
    if ((c & 0xC0) != 0x80) n++;  // count characters, not UTF-8 bytes
  return n;
}

void TextField::setDefaultTextFormat(const TextStyle& style) {
  style_ = style;
  fit();
  invalidate();
}

void TextField::setBoxSize(double width, double height) {
  box_.width = width;
  box_.height = height;
  fit();
  invalidate();
}

void TextField::setWordWrap(bool v) {
  box_.wordWrap = v;
  fit();
  invalidate();
}

void TextField::setAutoSize(AutoSize a) {
  autoSize_ = a;
  fit();
  invalidate();
}

Point TextField::measured() const {
  return measureText(text_, shown_, box_.wordWrap ? box_.width - 2 * kTextGutter : 0);
}

double TextField::textWidth() const { return measured().x; }

double TextField::textHeight() const { return measured().y; }

void TextField::setMinSize(double floor) {
  minSize_ = floor;
  fit();
  invalidate();
}

bool TextField::overflows() const {
  Point size = measured();
  // The half unit of slack keeps a tiny excess from counting as overflow.
  return size.x > box_.width - 2 * kTextGutter + 0.5 || size.y > box_.height - 2 * kTextGutter + 0.5;
}

void TextField::stepDown() {
  shown_ = style_;
  if (minSize_ <= 0 || autoSize_ != AutoSize::None) return;
  while (shown_.size - 1 >= minSize_ && overflows()) shown_.size -= 1;
}

void TextField::fit() {
  stepDown();
  if (autoSize_ == AutoSize::None) return;
  Point size = measured();
  double newWidth = box_.wordWrap ? box_.width : size.x + 2 * kTextGutter;
  // When an unscaled box shrinks from 100 to 60, Center moves x by 20 and Right by 40, which holds
  // the middle or right edge still.
  double dx = autoSize_ == AutoSize::Center  ? (box_.width - newWidth) / 2
              : autoSize_ == AutoSize::Right ? box_.width - newWidth
                                             : 0;
  box_.width = newWidth;
  box_.height = size.y + 2 * kTextGutter;
  if (dx != 0) setX(x() + dx);
}

void TextField::drawContent(RenderContext& ctx) const {
  if (ctx.opaque) {
    // The whole box counts for the pointer.
    cairo_rectangle(ctx.cr, 0, 0, box_.width, box_.height);
    cairo_set_source_rgb(ctx.cr, 0, 0, 0);
    cairo_fill(ctx.cr);
    return;
  }
  drawText(ctx.cr, text_, shown_, box_);
}

}  // namespace engine
