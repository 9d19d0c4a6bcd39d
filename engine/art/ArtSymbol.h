#pragma once
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/display/TextField.h"
#include "engine/display/Timeline.h"
#include "engine/text/TextLayout.h"

namespace engine {

// One symbol of the art library as its manifest describes it, ready to make instances from.
// Only the fields of its kind are meaningful.
struct ArtSymbol {
  enum class Kind { Clip, Picture, Text };

  std::string name;
  Kind kind = Kind::Clip;
  std::string manifest;  // the manifest that defines it, relative to the art root

  // Clip: the authored timeline every instance plays.
  std::shared_ptr<const Timeline> timeline;

  // Picture: an SVG file (relative to the art root), an optional element id, and the SVG point
  // that stands at the instance's origin.
  std::string file, elementId;
  Point registration;
  bool registrationAtCenter = false;  // the box's centre, found when the picture is first measured

  // Text: the field's text, look and box.
  std::string text;
  TextStyle style;
  TextBox box;
  TextField::AutoSize autoSize = TextField::AutoSize::None;
  bool selectable = true, mouseEnabled = true;
};

}  // namespace engine
