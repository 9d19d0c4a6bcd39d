/*
 * Gives scenes their shared tools: a background on the host, clip making and lookup, drag
 * swapping, rubbing and finding tasks, and the step to the next scene. Listeners are kept in sets
 * by role, which end() empties along with the drags. Rubbing and finding both count in
 * state_.level.count, so it must be back at 0 before a new task begins. goOn() moves the story
 * forward, called directly or by the press listenNext() waits for.
 */
#include "story/Level.h"

#include "engine/Context.h"
#include "engine/device/ClassRegistry.h"
#include "engine/events/MouseEvent.h"
#include "story/CloudVoice.h"
#include "story/Game.h"
#include "story/SceneHost.h"
#include "story/orvane/Cursor.h"
#include "story/orvane/Drag.h"
#include "story/orvane/Main.h"

namespace story {

Level::Level(engine::Context& ctx, StoryState& state, const char* background) : ctx_(ctx), state_(state) {
  adoptContext(&ctx);
  bg_ = ctx.classes().create<engine::MovieClip>(background);
  // An empty clip stands in when none could be created, so bg_ is never null and child() needs no
  // check.
  if (!bg_) bg_ = std::make_shared<engine::MovieClip>();
  bg_->setName("back");
  state_.level.back = bg_;
  if (auto host = state_.game.level.lock()) host->addChild(bg_);
  if (auto picture = bg_->getChild<engine::DisplayObjectContainer>("back_obj")) orvane::Main::rasterize_fnc(*picture);
}

// During destruction this call reaches Level::end() and not a derived override, so a scene with
// its own cleanup, such as Level13_scr, depends on end() being called beforehand.
Level::~Level() { end(); }

void Level::end() {
  press_.clear();
  frame_.clear();
  put_.clear();
  next_.clear();
  extra_.clear();
  if (drag) drag->end();
  if (spentDrag_) spentDrag_->end();
}

std::shared_ptr<Game> Level::game() const { return state_.game.gameLink.lock(); }

std::shared_ptr<orvane::Cursor> Level::cursor() const { return state_.game.curs.lock(); }

std::shared_ptr<engine::MovieClip> Level::make(const std::string& symbol, const std::string& name) const {
  auto clip = ctx_.classes().create<engine::MovieClip>(symbol);
  if (!clip) clip = std::make_shared<engine::MovieClip>();
  clip->setName(name);
  return clip;
}

std::shared_ptr<engine::MovieClip> Level::child(const std::string& name) const {
  return bg_->getChild<engine::MovieClip>(name);
}

std::shared_ptr<engine::MovieClip> Level::addLoose(const std::string& symbol, const std::string& name, double x,
                                                   double y) const {
  auto clip = make(symbol, name);
  clip->setX(x);
  clip->setY(y);
  if (auto g = game()) g->addChild(clip);
  return clip;
}

std::shared_ptr<engine::MovieClip> Level::addCloud(double x, double y, int frame) {
  auto c = make("Cloud_obj", "cloud");
  c->setX(x);
  c->setY(y);
  bg_->addChild(c);
  c->gotoAndStop(frame);
  state_.level.cloud = c;
  voiceCloud(ctx_, c);
  return c;
}

// addLoose() puts its clip on top of the game, cursor included, so scenes call this after adding
// one. Nothing moves unless the cursor is a direct child of the game.
void Level::raiseCursor() const {
  auto g = game();
  auto c = cursor();
  if (g && c && c->parent() == g.get()) g->setChildIndex(c.get(), g->numChildren() - 1);
}

void Level::remove(const std::shared_ptr<engine::DisplayObject>& obj) {
  if (obj && obj->parent()) obj->parent()->removeChild(obj.get());
}

void Level::setDrag(std::shared_ptr<orvane::Drag> d) {
  // The drag that reported may still be on the stack: let it go at the next change.
  if (drag) drag->end();
  // With drags A, B and C set in turn, A is kept here while B runs and let go when C arrives.
  // end() is called on A again if the scene ends meanwhile, so Drag::end() must bear repeated
  // calls.
  spentDrag_ = std::move(drag);
  drag = std::move(d);
}

std::shared_ptr<engine::MovieClip> Level::newFinger() {
  finger_ = make("Finger_obj", "finger");
  finger_->setMouseEnabled(false);
  finger_->setMouseChildren(false);
  state_.level.finger = finger_;
  return finger_;
}

void Level::levelStart_fnc() const {
  if (auto host = state_.game.level.lock()) host->levelStart_fnc();
}

void Level::goOn() {
  // Raised first, because levelStart_fnc() builds the scene this number names.
  ++state_.game.levelId;
  levelStart_fnc();
}

void Level::listenNext(std::function<void()> before) {
  auto next = child("next_btn");
  if (!next) return;
  nextBtn = next;
  next->setVisible(true);
  next_ += next->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this, before = std::move(before)](engine::Event& e) {
    e.stopPropagation();
    next_.clear();
    if (before) before();
    goOn();
  });
}

bool Level::rubStep(const engine::DisplayObject& probe, const engine::DisplayObject& mark) {
  if (!probe.hitTestObject(mark)) return false;
  auto c = cursor();
  if (!c) return false;
  // Compared in whole pixels: moving from 100.2 to 100.9 still reads as 100, so a resting or
  // barely moving cursor earns no count.
  const int x = static_cast<int>(c->x()), y = static_cast<int>(c->y());
  if (x == oldX && y == oldY) return false;
  oldX = x;
  oldY = y;
  ++state_.level.count;
  return true;
}

void Level::showProgress() const {
  // Integer division: a count of 44 gives frame 2, and the full 150 gives frame 10.
  if (auto bar = state_.level.progressBar.lock()) bar->gotoAndStop(state_.level.count / 15);
}

// Flipping turns the art about its origin, so x moves by one width to cover the same span: art
// reaching right from 200 to 300 then reaches left from 300 to 200. This suits unflipped art that
// starts at its origin.
void Level::mirror(engine::DisplayObject& mark) {
  const double w = mark.width();
  mark.setScaleX(-mark.scaleX());
  mark.setX(mark.x() + w);
}

// Names with no matching child are skipped, so total must not exceed the children really present,
// or done never runs.
void Level::startFinding(const std::vector<std::string>& names, int total, std::function<void()> done) {
  auto& found = state_.level.ingrArray;
  found.clear();
  for (const auto& n : names)
    if (auto o = child(n)) found.push_back(o);
  state_.level.count = 0;
  findTotal_ = total;
  found_ = std::move(done);
  if (auto g = game()) press_ += g->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &Level::find);
}

void Level::find(engine::Event&) {
  auto c = cursor();
  if (!c) return;
  auto& left = state_.level.ingrArray;
  for (int i = static_cast<int>(left.size()) - 1; i >= 0; --i) {
    auto obj = left[i].lock();
    if (!obj || !c->hitTestObject(*obj)) continue;
    const std::string& name = obj->name();
    // The icon shares the name up to the first underscore: flower1_obj lights flower1_icon.
    if (auto icon = bg_->getChildByName(name.substr(0, name.find('_')) + "_icon")) icon->setColorTransform({});
    remove(obj);
    left.erase(left.begin() + i);
    ++state_.level.count;
    if (state_.level.count == findTotal_) {
      press_.clear();
      if (auto hint = child("hint_btn")) hint->setVisible(false);
      if (found_) found_();
    }
    // One press takes one object at most; where several overlap, the one latest in the list goes
    // first.
    return;
  }
}

engine::Connection Level::everyFrame(std::function<void()> fn) {
  return addEventListener(engine::Event::ENTER_FRAME, [fn = std::move(fn)](engine::Event&) { fn(); });
}

}  // namespace story
