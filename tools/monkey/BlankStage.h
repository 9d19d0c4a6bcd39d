#pragma once

namespace engine {
class Renderer;
class Stage;
}  // namespace engine

namespace monkey {

// Whether the stage, drawn now over its colour, shows that one colour and nothing else: nothing
// drawn, or everything drawn in the same colour (a fade at its height, or a screen gone blank).
bool stageIsBlank(engine::Renderer& renderer, const engine::Stage& stage);

}  // namespace monkey
