#include <memory>

#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/hosting/HostedGame.h"

namespace {

// A hosted game with one control of its own between the screens and the overlay, and a
// screen on show, as the games build their frames.
class TinyGame : public toolkit::HostedGame {
 public:
  void build() {
    _openCanvasFunc();
    // A screen taller than the canvas: the mask keeps what lies past the canvas from view.
    screen = std::make_shared<engine::Sprite>();
    screen->graphics().beginFill(0x3366CC);
    screen->graphics().drawRect(0, 0, _CWIDTH, 2 * _CHEIGHT);
    screen->graphics().endFill();
    _main->addChild(screen);
    control = std::make_shared<engine::Sprite>();
    control->graphics().beginFill(0x990033);
    control->graphics().drawRect(400, 10, 30, 30);
    control->graphics().endFill();
    _container->addChild(control);
    _addOverlayFunc();
    _before->addChild(_canvasPlaneFunc());  // an effect over the whole canvas
    _addFadePlaneFunc();
  }
  void clear() { _clearContFunc(*_main); }
  const std::shared_ptr<engine::Sprite>& content() const { return _container; }

  std::shared_ptr<engine::Sprite> screen, control;
};

using HostedGameTest = ToolkitTest;

TEST_F(HostedGameTest, TheLayersStackInOrderAndPressesGoThroughTheOverlayAndTheFade) {
  auto game = std::make_shared<TinyGame>();
  stage().addChild(game);
  game->build();

  const auto& layers = game->content()->children();
  ASSERT_EQ(layers.size(), 4u);
  EXPECT_EQ(layers[0]->name(), "_main");
  EXPECT_EQ(layers[1], game->control);
  EXPECT_EQ(layers[2]->name(), "_before");
  EXPECT_EQ(layers[3]->name(), "_shadowScreen");
  ASSERT_TRUE(game->content()->mask());
  EXPECT_EQ(game->content()->mask()->width(), TinyGame::_CWIDTH);
  EXPECT_EQ(game->content()->mask()->height(), TinyGame::_CHEIGHT);

  // The overlay and the fade plane lie over everything, and neither takes the press.
  EXPECT_EQ(stage().hitTarget(415, 25), game->control.get());
  EXPECT_EQ(stage().hitTarget(100, 100), game->screen.get());
  // Past the canvas the mask hides the screen, and it takes no press there.
  EXPECT_EQ(stage().hitTarget(100, 600), &stage());

  game->clear();
  EXPECT_EQ(stage().hitTarget(100, 100), game->content()->getChildByName("_main").get());
}

}  // namespace
