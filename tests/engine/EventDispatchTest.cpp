/*
 * Checks who hears an event, in what order and with which target, by building small trees of boxes
 * and comparing what the listeners logged. The first tests dispatch invented events such as "poke"
 * straight at an object, which works on trees that never join the stage. The later ones feed
 * pointer and key calls to the stage, which picks the target itself, so there the objects must be
 * added to the stage before any input. Listeners write to locals through references, so every
 * dispatch has to happen while those locals are alive.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/events/MouseEvent.h"

using namespace engine;

TEST_F(EngineTest, EventsCaptureThenTargetThenBubble) {
  auto outer = box(0, 0, 100, 100), inner = box(10, 10, 20, 20);
  engine.stage().addChild(outer);
  outer->addChild(inner);
  std::string log;
  // `who` is copied into the returned lambda because the parameter is gone once `note` returns,
  // while the log is shared by reference. The digit logged is the phase: 1 capturing, 2 at the
  // target, 3 bubbling.
  auto note = [&](std::string who) {
    return [&log, who](Event& e) { log += who + std::to_string(int(e.eventPhase())) + " "; };
  };
  // The third argument `true` registers for the capture phase. Stage and outer listen both ways,
  // so a bubbling event reaches each of them twice, once going down and once coming back up.
  engine.stage().addEventListener("poke", note("stage"), true).detach();
  outer->addEventListener("poke", note("outer"), true).detach();
  outer->addEventListener("poke", note("outer")).detach();
  inner->addEventListener("poke", note("inner")).detach();
  engine.stage().addEventListener("poke", note("stage")).detach();
  inner->dispatchEvent("poke", true);
  EXPECT_EQ(log, "stage1 outer1 inner2 outer3 stage3 ");

  log.clear();
  inner->dispatchEvent("poke", false);  // no bubbling: capture and target only
  EXPECT_EQ(log, "stage1 outer1 inner2 ");
}

TEST_F(EngineTest, StopPropagationFinishesTheCurrentObjectOnly) {
  auto outer = box(0, 0, 100, 100), inner = box(10, 10, 20, 20);
  outer->addChild(inner);
  std::string log;
  // Stopping propagation in the first listener still lets the second one on the same object add
  // "b"; just the walk up to `outer` is cut off.
  inner
      ->addEventListener("poke",
                         [&](Event& e) {
                           log += "a";
                           e.stopPropagation();
                         })
      .detach();
  inner->addEventListener("poke", [&](Event&) { log += "b"; }).detach();
  outer->addEventListener("poke", [&](Event&) { log += "outer"; }).detach();
  inner->dispatchEvent("poke", true);
  EXPECT_EQ(log, "ab");

  log.clear();
  auto other = box(0, 0, 1, 1);
  // The immediate form also silences the listeners left on the same object, so "y" is missing.
  other
      ->addEventListener("poke",
                         [&](Event& e) {
                           log += "x";
                           e.stopImmediatePropagation();
                         })
      .detach();
  other->addEventListener("poke", [&](Event&) { log += "y"; }).detach();
  other->dispatchEvent("poke");
  EXPECT_EQ(log, "x");
}

TEST_F(EngineTest, ListenersMayRemoveAndAddListenersWhileAnEventIsDispatched) {
  auto s = box(0, 0, 10, 10);
  std::string log;
  // Declared ahead of the listeners so that the first one can reach them by reference. They are
  // filled in before the dispatch, except `added`, which is set while it runs.
  engine::Connection second, self, third, added;
  self = s->addEventListener("go", [&](Event&) {
    log += "1";
    // The lambda goes on using its captures after this call, so a running listener has to survive
    // its own removal.
    self.disconnect();                                                 // itself
    second.disconnect();                                               // one not yet called: it is skipped
    added = s->addEventListener("go", [&](Event&) { log += "new"; });  // heard from the next event
  });
  second = s->addEventListener("go", [&](Event&) { log += "2"; });
  third = s->addEventListener("go", [&](Event&) { log += "3"; });
  s->dispatchEvent("go");
  EXPECT_EQ(log, "13");
  log.clear();
  s->dispatchEvent("go");
  EXPECT_EQ(log, "3new");
}

TEST_F(EngineTest, APathIsFixedBeforeListenersRun) {
  auto a = box(0, 0, 10, 10), b = box(0, 0, 10, 10);
  a->addChild(b);
  std::string log;
  // Detaching `b` in the middle of its own event empties its parent, yet `a` must still hear the
  // bubble. The local pointer keeps `b` alive for the last check.
  b->addEventListener("go", [&](Event&) { a->removeChild(b.get()); }).detach();
  a->addEventListener("go", [&](Event&) { log += "a heard it"; }).detach();
  b->dispatchEvent("go", true);
  EXPECT_EQ(log, "a heard it");
  EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(EngineTest, PressesGoToTheTopmostDrawnObjectAndBubble) {
  // Two rings whose boxes overlap but whose pixels do not at the probe point.
  auto holder = std::make_shared<Sprite>();
  auto under = box(0, 0, 200, 200, 0x8FD3F4);
  under->setName("under");
  auto ringSprite = std::make_shared<Sprite>();
  ringSprite->setName("ring");
  ringSprite->addChild(ring(100, 100, 60, 40));
  holder->addChild(under);
  holder->addChild(ringSprite);
  engine.stage().addChild(holder);

  std::vector<std::string> downs;
  // One listener on the common parent hears both presses by bubbling. The event's target, unlike
  // the listening object, tells which sprite was pressed.
  holder
      ->addEventListener(MouseEvent::MOUSE_DOWN,
                         [&](Event& e) { downs.push_back(static_cast<DisplayObject*>(e.target())->name()); })
      .detach();
  engine.stage().pointerDown(100, 100);  // the ring's hole: the press falls through
  engine.stage().pointerUp(100, 100);
  // This is 50 from the ring's centre, between its radii 40 and 60.
  engine.stage().pointerDown(150, 100);  // on the ring itself
  engine.stage().pointerUp(150, 100);
  EXPECT_EQ(downs, (std::vector<std::string>{"under", "ring"}));
}

TEST_F(EngineTest, AClickNeedsDownAndUpOnTheSameObject) {
  auto a = box(0, 0, 50, 50), b = box(100, 0, 50, 50);
  engine.stage().addChild(a);
  engine.stage().addChild(b);
  int clicks = 0;
  a->addEventListener(MouseEvent::CLICK, [&](Event&) { clicks++; }).detach();
  engine.stage().pointerDown(10, 10);
  // x = 120 lies in `b`, which spans 100 to 150, so `a` saw the press but not the release.
  engine.stage().pointerUp(120, 10);  // released elsewhere
  EXPECT_EQ(clicks, 0);
  engine.stage().pointerDown(10, 10);
  // The release is 2 pixels away from the press: the object has to match, not the point.
  engine.stage().pointerUp(12, 12);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EngineTest, MouseChildrenAndMouseEnabledDecideTheTarget) {
  auto parent = box(0, 0, 100, 100);
  auto child = box(0, 0, 50, 50);
  child->setName("child");
  parent->setName("parent");
  parent->addChild(child);
  engine.stage().addChild(parent);
  EXPECT_EQ(engine.stage().hitTarget(10, 10), child.get());
  parent->setMouseChildren(false);
  EXPECT_EQ(engine.stage().hitTarget(10, 10), parent.get());
  parent->setMouseChildren(true);
  child->setMouseEnabled(false);  // the child's own drawing then belongs to nobody: look beneath
  EXPECT_EQ(engine.stage().hitTarget(10, 10), parent.get());
  parent->setVisible(false);
  // With the parent hidden its child is out of reach too, and the stage itself is the answer, not
  // null.
  EXPECT_EQ(engine.stage().hitTarget(10, 10), &engine.stage());
}

TEST_F(EngineTest, OverAndOutFollowThePointer) {
  auto a = box(0, 0, 50, 50);
  engine.stage().addChild(a);
  std::string log;
  a->addEventListener(MouseEvent::MOUSE_OVER, [&](Event&) { log += "over "; }).detach();
  a->addEventListener(MouseEvent::MOUSE_OUT, [&](Event&) { log += "out "; }).detach();
  engine.stage().pointerMove(10, 10);
  // A move within the same object must not repeat the "over".
  engine.stage().pointerMove(20, 20);
  engine.stage().pointerMove(200, 200);
  EXPECT_EQ(log, "over out ");
}

TEST_F(EngineTest, DraggingStaysInsideItsRectangle) {
  auto knob = box(0, 0, 20, 20);
  engine.stage().addChild(knob);
  engine.stage().pointerDown(5, 5);
  // The press at (5, 5) has to come first, since it gives the offset: 55 - 5 = 50. The rectangle
  // limits the knob's position, not its edges, and its zero height pins y at 0.
  knob->startDrag(false, Rectangle{0, 0, 100, 0});
  engine.stage().pointerMove(55, 40);
  EXPECT_DOUBLE_EQ(knob->x(), 50);  // keeps the 5 px offset of the press
  EXPECT_DOUBLE_EQ(knob->y(), 0);
  // 400 - 5 = 395 is cut back to the right limit, 100.
  engine.stage().pointerMove(400, 40);
  EXPECT_DOUBLE_EQ(knob->x(), 100);
  knob->stopDrag();
  engine.stage().pointerMove(10, 10);
  EXPECT_DOUBLE_EQ(knob->x(), 100);
  // With `true` the knob's origin jumps to the pointer, without an offset. The earlier rectangle
  // no longer holds, or y could not reach 35.
  knob->startDrag(true);
  engine.stage().pointerMove(30, 35);
  EXPECT_DOUBLE_EQ(knob->x(), 30);
  EXPECT_DOUBLE_EQ(knob->y(), 35);
}

TEST_F(EngineTest, KeysGoToTheStage) {
  std::vector<unsigned> codes;
  engine.stage()
      .addEventListener(KeyboardEvent::KEY_UP, [&](Event& e) { codes.push_back(e.as<KeyboardEvent>().keyCode()); })
      .detach();
  // Nothing listens for the key going down, so this adds no code.
  engine.stage().keyDown(Keyboard::M);
  engine.stage().keyUp(Keyboard::M);
  engine.stage().keyUp(Keyboard::LEFT);
  EXPECT_EQ(codes, (std::vector<unsigned>{77, 37}));
}

TEST_F(EngineTest, RollEventsGoToWhatThePointerReallyLeftOrEntered) {
  auto card = box(0, 0, 100, 100);
  auto face = box(10, 10, 30, 30);
  card->addChild(face);
  engine.stage().addChild(card);
  std::string log;
  card->addEventListener(MouseEvent::ROLL_OVER, [&](Event&) { log += "card+ "; }).detach();
  card->addEventListener(MouseEvent::ROLL_OUT, [&](Event&) { log += "card- "; }).detach();
  face->addEventListener(MouseEvent::ROLL_OVER,
                         [&](Event& e) {
                           log += "face+ ";
                           EXPECT_NEAR(e.as<MouseEvent>().localX(), 5, 1e-9);  // in the face's own coordinates
                         })
      .detach();
  face->addEventListener(MouseEvent::ROLL_OUT, [&](Event&) { log += "face- "; }).detach();
  engine.stage().pointerMove(15, 15);  // onto the face, inside the card
  engine.stage().pointerMove(60, 60);  // still on the card: only the face is left
  engine.stage().pointerMove(300, 300);
  // Entering both at once reports the card before the face. Leaving the face for the card's bare
  // area gives no "card- ", because the pointer is still within the card.
  EXPECT_EQ(log, "card+ face+ face- card- ");
}

TEST_F(EngineTest, AnObjectSquashedFlatDrawsNothingAndSpoilsNothing) {
  auto flat = box(0, 0, 50, 50);
  // A zero scale gives a matrix with no inverse, so stage points cannot be mapped back into this
  // object. Hit testing must pass over it and still find the red box.
  flat->setScaleX(0);
  engine.stage().addChild(flat);
  engine.stage().addChild(box(20, 20, 10, 10, 0xFF0000));
  EXPECT_EQ(engine.stage().hitTarget(22, 22), engine.stage().getChildAt(1).get());
  EXPECT_FALSE(flat->hitTestPoint(5, 5, true));
}

TEST_F(EngineTest, AModalObjectAloneTakesInputWhileItStandsOnTheStage) {
  // Covers every point pressed below, so without the modal panel it would hear the press at (10,
  // 10).
  auto under = box(0, 0, 480, 800);
  auto panel = box(100, 100, 200, 200, 0x00FF00);
  engine.stage().addChild(under);
  engine.stage().addChild(panel);
  int underDowns = 0, panelDowns = 0, keys = 0;
  under->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { underDowns++; }).detach();
  panel->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { panelDowns++; }).detach();
  engine.stage().addEventListener(KeyboardEvent::KEY_UP, [&](Event&) { keys++; }).detach();
  engine.stage().setModal(panel);
  engine.stage().pointerDown(10, 10);  // beside the panel: nobody hears it
  engine.stage().pointerUp(10, 10);
  engine.stage().pointerDown(150, 150);
  engine.stage().pointerUp(150, 150);
  engine.stage().keyUp(Keyboard::M);
  EXPECT_EQ(underDowns, 0);
  EXPECT_EQ(panelDowns, 1);
  EXPECT_EQ(keys, 0);
  // Nothing resets the modal object: taking it off the stage is enough. Both counters then end at
  // 1, from the input that follows.
  engine.stage().removeChild(panel);  // gone from the stage: input flows again
  engine.stage().pointerDown(10, 10);
  engine.stage().keyUp(Keyboard::M);
  EXPECT_EQ(underDowns, 1);
  EXPECT_EQ(keys, 1);
}
