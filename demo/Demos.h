#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/inspect/Inspectable.h"

namespace engine {
class Engine;
class MovieClip;
class Sound;
class TextField;
}  // namespace engine

namespace demo {

// The scene shown until the phone shell lands: a bouncing friend on a hill and a big button
// that chimes, pops and counts its presses. It uses the art's DemoScreen, Bouncer and
// DemoButton symbols when they are registered and draws the same scene in code otherwise.
// Scripts find its parts by name (button, counter, bouncer) and read $presses and $usesArt.
class EngineDemo : public engine::Sprite, public engine::Inspectable {
 public:
  // Builds the scene for this engine; its listeners hold the demo only weakly.
  static std::shared_ptr<EngineDemo> create(engine::Engine& engine);

  // What a press on the button does: the chime, the pop, the count.
  void press();
  int presses() const { return presses_; }
  // The button (the pressable sprite), the counter's text field and the hopping clip.
  const std::shared_ptr<engine::Sprite>& button() const { return button_; }
  const std::shared_ptr<engine::TextField>& counter() const { return counter_; }
  const std::shared_ptr<engine::MovieClip>& bouncer() const { return bouncer_; }
  // Whether the scene came from the art (false: drawn in code).
  bool usesArt() const { return usesArt_; }

  std::optional<engine::Value> stateField(const std::string& name) const override;
  std::vector<std::string> stateFieldNames() const override { return {"presses", "usesArt"}; }

 private:
  EngineDemo() = default;
  void buildFromArt(engine::Engine& engine);
  void buildInCode(engine::Engine& engine);
  void addCounter(bool withTitle);
  void listen(engine::Engine& engine);
  void everyFrame();

  std::shared_ptr<engine::Sprite> button_;
  std::shared_ptr<engine::Sprite> counterBubble_;
  std::shared_ptr<engine::TextField> counter_;
  std::shared_ptr<engine::MovieClip> bouncer_;
  std::shared_ptr<engine::DisplayObject> shadow_;
  std::vector<std::shared_ptr<engine::DisplayObject>> clouds_;
  std::shared_ptr<engine::Sound> chime_;
  int presses_ = 0;
  bool usesArt_ = false;
  engine::ConnectionSet own_;
};

// The display root for --demo NAME ("engine" or "toolkit"). When this build has no toolkit
// demo yet, says so on err and gives the engine demo.
std::shared_ptr<engine::DisplayObject> makeDemo(engine::Engine& engine, const std::string& name, std::ostream& err);

}  // namespace demo
