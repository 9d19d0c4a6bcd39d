#pragma once
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/text/TextLayout.h"

namespace engine {

// A dynamic text field: a box of text in one style. It takes pointer events over its whole box.
class TextField : public DisplayObject {
 public:
  enum class AutoSize { None, Left, Center, Right };

  TextField() = default;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  void appendText(const std::string& more) { setText(text_ + more); }
  int length() const;

  const TextStyle& defaultTextFormat() const { return style_; }
  void setDefaultTextFormat(const TextStyle& style);

  // The box; with autoSize the box follows the text (keeping its left, centre or right edge).
  double boxWidth() const { return box_.width; }
  double boxHeight() const { return box_.height; }
  void setBoxSize(double width, double height);
  bool wordWrap() const { return box_.wordWrap; }
  void setWordWrap(bool v);
  bool multiline() const { return box_.multiline; }
  void setMultiline(bool v) { box_.multiline = v; }
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  // Size of the laid-out text, without the gutter, at the size it is shown.
  double textWidth() const;
  double textHeight() const;
  // The smallest font size the text may step down to, a whole size at a time, when it would not
  // fit its box at its own size (0, the default: it keeps its size and is clipped). A text that
  // fits is drawn at its own size, so setting a floor changes nothing where it fits already.
  double minSize() const { return minSize_; }
  void setMinSize(double floor);
  // The size the text is drawn at: its own, or a smaller one down to the floor that fits.
  double shownSize() const { return shown_.size; }
  // Whether the text, at the size it is shown, reaches past its box.
  bool overflows() const;

  Rectangle contentBounds(bool withStrokes) const override { return {0, 0, box_.width, box_.height}; }
  void drawContent(RenderContext& ctx) const override;
  bool isInteractive() const override { return true; }

 private:
  void fit();
  void stepDown();
  Point measured() const;
  std::string text_;
  TextStyle style_;
  TextStyle shown_;  // style_ at the size it is drawn
  TextBox box_;
  AutoSize autoSize_ = AutoSize::None;
  bool selectable_ = true;
  double minSize_ = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine
