#include "tests/workout/WorkoutFixture.h"

// The pointer service: a named shape of Cursor3 stands in for the system pointer inside the
// canvas; "default" gives the system pointer back.

TEST_F(WorkoutTest, ANamedPointerShapeFollowsMovesInsideTheCanvasOnly) {
  auto cursor = game->cursor();
  EXPECT_EQ(cursor->currentFrame(), 1);
  EXPECT_TRUE(cursor->visible());
  EXPECT_EQ(cursor->x(), 0);

  game->_cursorUpdate("hand");
  EXPECT_EQ(cursor->currentFrameLabel(), "hand");
  EXPECT_FALSE(engine.stage().isPointerVisible());
  EXPECT_EQ(cursor->x(), 1280);
  EXPECT_EQ(cursor->y(), 960);

  engine.stage().pointerMove(100.7, 200.2);
  EXPECT_EQ(cursor->x(), 100);
  EXPECT_EQ(cursor->y(), 200);
  engine.stage().pointerMove(100, 700);  // below the canvas: nothing changes
  EXPECT_EQ(cursor->y(), 200);
  engine.stage().pointerDown(100.4, 50.9);  // a touch lands with no move before it
  EXPECT_EQ(cursor->y(), 50);
  engine.stage().pointerUp(100.4, 50.9);

  game->_cursorUpdate("default");
  EXPECT_TRUE(engine.stage().isPointerVisible());
  engine.stage().pointerMove(300, 300);
  EXPECT_EQ(cursor->x(), 100);  // no longer followed, nor moved or hidden
  EXPECT_TRUE(cursor->visible());
}
