#include <gtest/gtest.h>

#include "app/KeyMap.h"
#include "app/Letterbox.h"

namespace app {
namespace {

TEST(Letterbox, FitsTheStageAndCentresIt) {
  // A wide window: bars left and right. A tall one: bars above and below.
  Letterbox wide(480, 800, 1000, 800);
  EXPECT_DOUBLE_EQ(wide.scale(), 1);
  EXPECT_DOUBLE_EQ(wide.offsetX(), 260);
  EXPECT_DOUBLE_EQ(wide.offsetY(), 0);
  Letterbox tall(480, 800, 960, 2000);
  EXPECT_DOUBLE_EQ(tall.scale(), 2);
  EXPECT_DOUBLE_EQ(tall.offsetX(), 0);
  EXPECT_DOUBLE_EQ(tall.offsetY(), 200);
  EXPECT_EQ(tall.stageRect(), (engine::Rectangle{0, 200, 960, 1600}));
}

TEST(Letterbox, WindowToStageInvertsStageToWindow) {
  Letterbox box(480, 800, 450, 750);
  for (engine::Point p :
       {engine::Point{0, 0}, engine::Point{479, 799}, engine::Point{240, 400}, engine::Point{13.5, 600.25}}) {
    engine::Point w = box.stageToWindow().transformPoint(p);
    engine::Point back = box.windowToStage(w.x, w.y);
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
  }
}

TEST(Letterbox, BorderIsNotOnStage) {
  Letterbox box(480, 800, 1000, 800);  // stage spans x 260..740
  EXPECT_FALSE(box.isOnStage(100, 400));
  EXPECT_FALSE(box.isOnStage(259.9, 400));
  EXPECT_TRUE(box.isOnStage(260, 400));
  EXPECT_TRUE(box.isOnStage(739.9, 799.9));
  EXPECT_FALSE(box.isOnStage(740, 400));
  EXPECT_FALSE(box.isOnStage(500, 800));
}

TEST(Letterbox, ZeroSizedWindowDoesNotDivideByZero) {
  Letterbox box(480, 800, 0, 0);
  EXPECT_DOUBLE_EQ(box.scale(), 1);
  engine::Point p = box.windowToStage(10, 10);
  EXPECT_DOUBLE_EQ(p.x, 10);
}

TEST(KeyMap, ClassicCodes) {
  struct Case {
    SDL_Keycode key;
    unsigned code;
  };
  for (Case c :
       {Case{SDLK_a, 65}, Case{SDLK_m, 77}, Case{SDLK_z, 90}, Case{SDLK_0, 48}, Case{SDLK_9, 57}, Case{SDLK_LEFT, 37},
        Case{SDLK_UP, 38}, Case{SDLK_RIGHT, 39}, Case{SDLK_DOWN, 40}, Case{SDLK_SPACE, 32}, Case{SDLK_RETURN, 13},
        Case{SDLK_KP_ENTER, 13}, Case{SDLK_ESCAPE, 27}, Case{SDLK_F5, 0}})
    EXPECT_EQ(stageKeyCode(c.key), c.code) << "SDL key " << c.key;
}

}  // namespace
}  // namespace app

TEST(Letterbox, ATurnedViewStandsATurnedGameUpright) {
  // A 640 x 480 game lies turned a quarter clockwise on the stage, filling x 0-480, y 0-640.
  // A view turned by 270 degrees shows it upright: its top left corner at the window's top left.
  app::Letterbox box(480, 800, 800, 480, 270);
  EXPECT_DOUBLE_EQ(box.scale(), 1);
  engine::Matrix game{0, 1, -1, 0, 480, 0};  // the container's turn
  engine::Point topLeft = game.concat(box.stageToWindow()).transformPoint({0, 0});
  engine::Point topRight = game.concat(box.stageToWindow()).transformPoint({640, 0});
  EXPECT_NEAR(topLeft.x, 0, 1e-9);
  EXPECT_NEAR(topLeft.y, 0, 1e-9);
  EXPECT_NEAR(topRight.x, 640, 1e-9);
  EXPECT_NEAR(topRight.y, 0, 1e-9);
  // The pointer goes back through the turn.
  engine::Point p = box.windowToStage(100, 50);
  engine::Point back = box.stageToWindow().transformPoint(p);
  EXPECT_NEAR(back.x, 100, 1e-9);
  EXPECT_NEAR(back.y, 50, 1e-9);
  EXPECT_TRUE(box.isOnStage(790, 470));  // the band with the back button, at the right
  EXPECT_EQ(box.stageRect(), (engine::Rectangle{0, 0, 800, 480}));
}
