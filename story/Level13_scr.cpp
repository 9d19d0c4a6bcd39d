/*
 * Plays the birth as a chain of steps driven by frames and drag events. push() leads to breath(),
 * which alternates with pause() until six breaths are done; then knifePut(), candlePut() and
 * candleEnded() follow one another, and cut() ends with Next. Only one step listens at a time:
 * each clears its set before starting the next. The shared count serves as a stroke counter in
 * some steps and as a frame timer in pause().
 */
#include "story/Level13_scr.h"

#include "story/Game.h"
#include "story/orvane/Cursor.h"
#include "story/orvane/Drag.h"

namespace story {

namespace {
void quiet(engine::MovieClip& clip) {
  clip.setMouseEnabled(false);
  clip.setMouseChildren(false);
}
}  // namespace

Level13_scr::Level13_scr(engine::Context& ctx, StoryState& state) : Level(ctx, state, "Background7_bkg") {
  for (const char* name : {"text_obj", "next_btn", "knife_obj"})
    if (auto o = child(name)) o->setVisible(false);
  addCloud(250, 100, 13);
  if (auto h = head()) h->gotoAndStop(2);
  arrowCircle = addLoose("Arrow_obj", "arrowCircle", 208, 338);
  arrowCircle->setRotation(180);
  quiet(*arrowCircle);
  raiseCursor();
  snd().playSound_fnc(9);
  state_.level.count = 0;
  if (auto g = game()) frame_ += g->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { push(); });
}

// The candle is null until the knife has been brought, which remove() accepts, so the scene can be
// ended at any step.
void Level13_scr::end() {
  remove(candle);
  Level::end();
}

std::shared_ptr<engine::MovieClip> Level13_scr::head() const {
  auto queen = child("ilvana_obj");
  return queen ? queen->getChild<engine::MovieClip>("head_obj") : nullptr;
}

void Level13_scr::push() {
  auto c = cursor();
  if (!c || !rubStep(*c, *arrowCircle) || state_.level.count != 25) return;
  snd().playSound_fnc(5);
  // The same arrow is moved up from y 338 to 270 for the breaths, which is why it isn't removed as
  // in the other push scenes.
  arrowCircle->setX(208);
  arrowCircle->setY(270);
  state_.level.count = 0;
  if (auto h = head()) h->gotoAndStop(1);
  if (auto cl = state_.level.cloud.lock()) cl->gotoAndStop(15);
  frame_.clear();
  if (auto g = game()) frame_ += g->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { breath(); });
}

void Level13_scr::breath() {
  auto c = cursor();
  if (!c || !rubStep(*c, *arrowCircle) || state_.level.count != 25) return;
  snd().playSound_fnc(5);
  if (auto h = head()) h->gotoAndStop(3);
  if (auto cl = state_.level.cloud.lock()) cl->setVisible(false);
  arrowCircle->setVisible(false);
  // From here the count measures time: pause() needs it to start at 0.
  state_.level.count = 0;
  frame_.clear();
  if (auto g = game()) frame_ += g->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { pause(); });
}

void Level13_scr::pause() {
  // Waits 35 frames: the count goes from 0 to 35, and the thirty-sixth call goes on.
  if (state_.level.count < 35) {
    ++state_.level.count;
    return;
  }
  snd().playSound_fnc(9);
  state_.level.count = 0;
  frame_.clear();
  if (auto h = head()) h->gotoAndStop(1);
  auto cl = state_.level.cloud.lock();
  if (cl) cl->setVisible(true);
  arrowCircle->setVisible(true);
  ++breathCount;
  auto midwife = child("slave1_obj");
  auto queen = child("ilvana_obj");
  // The midwife's frame records the stage. After three breaths on frame 1 she goes to frame 2 and
  // breathCount restarts; three more on frame 2 bring the baby and put her on frame 3. Any other
  // breath falls through to the next breath() below.
  if (breathCount == 3 && midwife && midwife->currentFrame() == 1) {
    snd().playSound_fnc(2);
    breathCount = 0;
    if (cl) cl->gotoAndStop(15);
    if (queen) queen->gotoAndPlay(2);
    midwife->gotoAndStop(2);
  } else if (breathCount == 3 && midwife && midwife->currentFrame() == 2) {
    snd().playSound_fnc(3);
    breathCount = 0;
    arrowCircle->setVisible(false);
    if (cl) cl->gotoAndStop(16);
    if (queen) queen->gotoAndPlay("baby");
    midwife->gotoAndStop(3);
    auto knife = child("knife_obj");
    knife->setVisible(true);
    setDrag(std::make_shared<orvane::Drag>(ctx_, state_, knife, midwife, newFinger()));
    put_ += knife->addEventListener("PutEvent", [this](engine::Event&) { knifePut(); });
    // Leaves before the frame listener is added again: from here the knife's PutEvent carries the
    // scene on.
    return;
  }
  if (auto g = game()) frame_ += g->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { breath(); });
}

void Level13_scr::knifePut() {
  put_.clear();
  snd().playSound_fnc(1);
  child("knife_obj")->setVisible(false);
  if (auto cl = state_.level.cloud.lock()) cl->gotoAndStop(17);
  candle = addLoose("Candle_obj", "candle", 501, 358);
  candle->setMouseChildren(false);
  candle->gotoAndPlay(2);
  raiseCursor();
  // Replaces the knife's drag, with the finger that was made for it.
  setDrag(std::make_shared<orvane::Drag>(ctx_, state_, candle, child("slave1_obj"), finger_));
  put_ += candle->addEventListener("PutEvent", [this](engine::Event&) { candlePut(); });
}

void Level13_scr::candlePut() {
  put_.clear();
  snd().playSound_fnc(1);
  // Only hidden here; end() takes it off the game.
  candle->setVisible(false);
  candleAnim = addLoose("Candle_anim", "candleAnim", 190, 300);
  quiet(*candleAnim);
  raiseCursor();
  snd().playSound_fnc(7);
  // The next step waits for the animation's own EndEvent, not for a frame count.
  put_ += candleAnim->addEventListener("EndEvent", [this](engine::Event&) { candleEnded(); });
}

void Level13_scr::candleEnded() {
  put_.clear();
  candleAnim->stop();
  remove(candleAnim);
  auto knife = child("knife_obj");
  knife->gotoAndStop(2);
  knife->setVisible(true);
  if (auto c = cursor())
    if (auto arrow = c->getChildByName("curs")) arrow->setVisible(false);
  if (auto cl = state_.level.cloud.lock()) cl->setVisible(false);
  // The old arrow sits on the game, above the whole background. The new one is a child of the
  // background, so the knife, also a child there, can be raised over it.
  remove(arrowCircle);
  arrowCircle = make("Arrow_obj", "arrowCircle");
  quiet(*arrowCircle);
  arrowCircle->setX(230);
  arrowCircle->setY(380);
  arrowCircle->setRotation(180);
  bg_->addChild(arrowCircle);
  bg_->setChildIndex(knife.get(), bg_->numChildren() - 1);
  state_.level.count = 0;
  if (auto g = game()) frame_ += g->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { cut(); });
}

void Level13_scr::cut() {
  auto c = cursor();
  auto knife = child("knife_obj");
  if (!c || !knife) return;
  // The knife is drawn 15 up and left of the cursor, but the strokes are measured with the cursor
  // itself.
  knife->setX(c->x() - 15);
  knife->setY(c->y() - 15);
  if (!rubStep(*c, *arrowCircle) || state_.level.count != 25) return;
  snd().playSound_fnc(4, 0.5);
  remove(arrowCircle);
  if (auto midwife = child("slave1_obj"))
    if (auto cord = midwife->getChildByName("pupovina_obj")) cord->setVisible(false);
  knife->setVisible(false);
  if (auto cl = state_.level.cloud.lock()) {
    cl->setVisible(true);
    cl->gotoAndStop(18);
  }
  // Stops the knife following the cursor before the arrow is shown again and Next is offered.
  frame_.clear();
  if (auto arrow = c->getChildByName("curs")) arrow->setVisible(true);
  listenNext();
}

}  // namespace story
