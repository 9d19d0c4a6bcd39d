#pragma once

namespace engine {

class DisplayObject;
class Stage;

// Places obj, drawn for the upright stage (its own (0, 0) at the stage's top left), so that it
// looks upright in the window whatever the stage's view turn: while the window shows the stage
// turned back by 90° (a view turn of 270), obj lies turned the other way, scaled to fit the
// stage's width, in its middle; otherwise it stands as drawn. Returns the scale it was given.
double standUpright(DisplayObject& obj, const Stage& stage);

}  // namespace engine
