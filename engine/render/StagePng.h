#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Renderer;
class Stage;

// Draws the stage at its own size (one stage unit per pixel) on its background colour and
// writes it to file as a PNG: what the script driver's screenshot and the app's --screenshot
// both save. False, with a message that says what to check in *error, when the stage has no
// size or the file cannot be written.
bool writeStagePng(Renderer& renderer, const Stage& stage, const std::filesystem::path& file, std::string* error);

}  // namespace engine
