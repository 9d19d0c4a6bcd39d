#include "demo/Demos.h"

#include <cmath>
#include <numbers>
#include <ostream>

#include "demo/ToolkitDemo.h"
#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Tween.h"

namespace demo {

using engine::GradientType;
using engine::Matrix;
using engine::TweenProperty;

namespace {

// The palette of the art direction.
constexpr uint32_t kPlum = 0x3B2A4A, kCream = 0xFFF4E0, kSky = 0x8FD3F4, kMint = 0x9BE3C3, kLemon = 0xFFE066,
                   kTangerine = 0xFF9F43, kGrape = 0x9B6BD3, kLeaf = 0x5CB85C;

constexpr double kHalfPi = std::numbers::pi / 2;
constexpr double kStageW = 480, kStageH = 800;
// Where the friend stands (the top of the front hill) and how high it hops.
constexpr double kGroundX = 240, kGroundY = 596, kHopHeight = 160;
constexpr double kButtonX = 240, kButtonY = 708, kButtonRadius = 68;
constexpr const char* kBallClass = "DemoBouncerBody";

// A top-to-bottom gradient between two tones over the box.
void verticalFill(engine::Graphics& g, uint32_t top, uint32_t bottom, double x, double y, double w, double h) {
  g.beginGradientFill(GradientType::Linear, {top, bottom}, {1, 1}, {0, 255},
                      Matrix::createGradientBox(w, h, kHalfPi, x, y));
}

void outline(engine::Graphics& g, double thickness = 3) { g.lineStyle(thickness, kPlum); }

std::shared_ptr<engine::Shape> makeSky() {
  auto s = std::make_shared<engine::Shape>();
  auto& g = s->graphics();
  verticalFill(g, kSky, 0xD6F1FF, 0, 0, kStageW, 620);
  g.drawRect(0, 0, kStageW, kStageH);
  g.endFill();
  // The back hill, mint, and the front hill the friend stands on, leaf green.
  outline(g);
  verticalFill(g, kMint, 0x7FD1AE, 0, 480, kStageW, 330);
  g.moveTo(-10, 560);
  g.curveTo(130, 468, 300, 540);
  g.curveTo(420, 590, 490, 512);
  g.lineTo(490, 810);
  g.lineTo(-10, 810);
  g.lineTo(-10, 560);
  g.endFill();
  verticalFill(g, 0x7ACB6F, kLeaf, 0, 560, kStageW, 250);
  g.moveTo(-10, 632);
  g.curveTo(kGroundX, 560, 490, 632);
  g.lineTo(490, 810);
  g.lineTo(-10, 810);
  g.lineTo(-10, 632);
  g.endFill();
  return s;
}

std::shared_ptr<engine::Shape> makeSun() {
  auto s = std::make_shared<engine::Shape>();
  auto& g = s->graphics();
  // Short rounded rays, then the face.
  g.lineStyle(8, kTangerine);
  for (int i = 0; i < 8; i++) {
    double a = i * std::numbers::pi / 4 + std::numbers::pi / 8;
    g.moveTo(std::cos(a) * 56, std::sin(a) * 56);
    g.lineTo(std::cos(a) * 70, std::sin(a) * 70);
  }
  outline(g);
  Matrix box = Matrix::createGradientBox(110, 110, 0, -62, -66);
  g.beginGradientFill(GradientType::Radial, {0xFFF3B0, kLemon, 0xFFCF3F}, {1, 1, 1}, {0, 150, 255}, box);
  g.drawCircle(0, 0, 46);
  g.endFill();
  g.lineStyle();
  g.beginFill(kPlum);
  g.drawCircle(-15, -8, 5);
  g.drawCircle(15, -8, 5);
  g.endFill();
  g.beginFill(0xFF8FAB, 0.6);
  g.drawCircle(-26, 8, 7);
  g.drawCircle(26, 8, 7);
  g.endFill();
  g.lineStyle(3, kPlum);
  g.moveTo(-13, 10);
  g.curveTo(0, 24, 13, 10);
  s->setX(404);
  s->setY(160);
  return s;
}

std::shared_ptr<engine::Shape> makeCloud(double scale) {
  auto s = std::make_shared<engine::Shape>();
  auto& g = s->graphics();
  outline(g, 2.5);
  verticalFill(g, 0xFFFFFF, kCream, -70, -40, 140, 70);
  // One outline around three puffs: each puff is a separate fill of the same group, so draw
  // the base as one rounded shape and the puffs on it.
  g.drawRoundRect(-64, -16, 128, 40, 40);
  g.endFill();
  verticalFill(g, 0xFFFFFF, kCream, -70, -40, 140, 70);
  g.drawCircle(-22, -12, 26);
  g.endFill();
  verticalFill(g, 0xFFFFFF, kCream, -70, -40, 140, 70);
  g.drawCircle(16, -18, 30);
  g.endFill();
  // Cover the lines where the puffs overlap the base, keeping only the outer outline.
  g.lineStyle();
  g.beginFill(0xFFFFFF);
  g.drawRoundRect(-61, -10, 122, 31, 30);
  g.endFill();
  s->setScaleX(scale);
  s->setScaleY(scale);
  return s;
}

// The friend: a round grape buddy whose origin is at its feet, so squashes keep it on the hill.
std::shared_ptr<engine::Sprite> makeBall() {
  auto s = std::make_shared<engine::Sprite>();
  auto& g = s->graphics();
  outline(g);
  Matrix box = Matrix::createGradientBox(120, 120, 0, -70, -118);
  g.beginGradientFill(GradientType::Radial, {0xC7A6F0, kGrape, 0x7E4FB8}, {1, 1, 1}, {0, 140, 255}, box);
  g.drawCircle(0, -50, 50);
  g.endFill();
  // Ears, so it reads as a friend rather than a ball.
  verticalFill(g, 0xB48BE6, kGrape, -40, -128, 80, 40);
  g.drawEllipse(-36, -124, 22, 36);
  g.drawEllipse(14, -124, 22, 36);
  g.endFill();
  g.lineStyle(2, kPlum);
  g.beginFill(0xFFFFFF);
  g.drawEllipse(-28, -78, 24, 28);
  g.drawEllipse(4, -78, 24, 28);
  g.endFill();
  g.lineStyle();
  g.beginFill(kPlum);
  g.drawCircle(-14, -61, 7);
  g.drawCircle(18, -61, 7);
  g.endFill();
  g.beginFill(0xFFFFFF);
  g.drawCircle(-12, -64, 2.5);
  g.drawCircle(20, -64, 2.5);
  g.endFill();
  g.beginFill(0xFF8FAB, 0.7);
  g.drawCircle(-32, -38, 8);
  g.drawCircle(32, -38, 8);
  g.endFill();
  g.lineStyle(3, kPlum);
  g.moveTo(-12, -36);
  g.curveTo(2, -22, 16, -36);
  return s;
}

// One hop: squash, spring up, hang at the top, fall, squash again, 24 frames at 30 fps.
std::shared_ptr<const engine::Timeline> hopTimeline() {
  auto t = std::make_shared<engine::Timeline>();
  t->totalFrames = 24;
  t->labels = {{"up", 3}, {"down", 11}};
  engine::Placement p;
  p.name = "body";
  p.symbol = kBallClass;
  p.firstFrame = 1;
  p.lastFrame = 24;
  auto key = [](int frame, double y, double sx, double sy) {
    engine::Keyframe k;
    k.frame = frame;
    k.y = y;
    k.scaleX = sx;
    k.scaleY = sy;
    k.tween = true;
    return k;
  };
  p.keys.push_back(key(1, 0, 1.16, 0.84));
  // The flight is a parabola, sampled every second frame.
  for (int f = 3; f <= 19; f += 2) {
    double u = (f - 11) / 8.0;
    double stretch = std::abs(u) > 0.7 ? 0.06 : 0;
    p.keys.push_back(key(f, -kHopHeight * (1 - u * u), 1 - stretch, 1 + stretch));
  }
  p.keys.push_back(key(21, 0, 1.16, 0.84));
  p.keys.push_back(key(24, 0, 1, 1));
  t->placements.push_back(std::move(p));
  return t;
}

std::shared_ptr<engine::Sprite> makeButton() {
  auto b = std::make_shared<engine::Sprite>();
  auto& g = b->graphics();
  outline(g);
  verticalFill(g, 0xF47A8B, 0xD33A50, -kButtonRadius, -kButtonRadius, 2 * kButtonRadius, 2 * kButtonRadius);
  g.drawCircle(0, 0, kButtonRadius);
  g.endFill();
  g.lineStyle();
  g.beginFill(0xFFFFFF, 0.35);
  g.drawEllipse(-40, -56, 56, 30);
  g.endFill();
  // A cream music note says "this makes a sound" without words.
  auto note = std::make_shared<engine::Shape>();
  auto& n = note->graphics();
  n.lineStyle(2.5, kPlum);
  n.beginFill(kCream);
  n.drawEllipse(-30, 8, 34, 26);
  n.drawRoundRect(-2, -36, 9, 62, 8);
  n.endFill();
  n.beginFill(kCream);
  n.moveTo(3, -36);
  n.curveTo(34, -28, 26, 4);
  n.curveTo(24, -14, 7, -16);
  n.lineTo(3, -36);
  n.endFill();
  note->setX(4);
  b->addChild(note);
  b->setButtonMode(true);
  b->setName("button");
  b->setX(kButtonX);
  b->setY(kButtonY);
  return b;
}

std::shared_ptr<engine::TextField> makeText(const std::string& text, double size, double width) {
  auto t = std::make_shared<engine::TextField>();
  engine::TextStyle style;
  style.size = size;
  style.align = engine::TextStyle::Center;
  t->setDefaultTextFormat(style);
  t->setBoxSize(width, size * 1.5);
  t->setSelectable(false);
  t->setMouseEnabled(false);
  t->setText(text);
  return t;
}

// Finds a descendant by instance name, depth first.
std::shared_ptr<engine::DisplayObject> findNamed(const engine::DisplayObjectContainer& c, const std::string& name) {
  for (const auto& child : c.children()) {
    if (child->name() == name) return child;
    if (auto inner = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(child))
      if (auto hit = findNamed(*inner, name)) return hit;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<EngineDemo> EngineDemo::create(engine::Engine& engine) {
  auto demo = std::shared_ptr<EngineDemo>(new EngineDemo());
  demo->adoptContext(&engine.context());
  engine.stage().setColor(kSky);
  if (engine.classes().has("DemoScreen"))
    demo->buildFromArt(engine);
  else
    demo->buildInCode(engine);
  demo->addCounter(!demo->usesArt_);
  demo->chime_ = engine.sounds().create("sk2");
  demo->listen(engine);
  return demo;
}

void EngineDemo::buildFromArt(engine::Engine& engine) {
  usesArt_ = true;
  auto screen = engine.classes().create<engine::DisplayObject>("DemoScreen");
  addChild(screen);
  auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(screen);
  if (container) bouncer_ = std::dynamic_pointer_cast<engine::MovieClip>(findNamed(*container, "bouncer"));

  // The button picture moves into a sprite of ours, which takes the presses and shows the hand;
  // the screen is a one-frame clip, so its timeline never puts the picture back.
  auto picture = container ? findNamed(*container, "button") : nullptr;
  if (!picture) picture = engine.classes().create<engine::DisplayObject>("DemoButton");
  if (!picture) {
    button_ = makeButton();
  } else {
    button_ = std::make_shared<engine::Sprite>();
    button_->setX(picture->parent() ? picture->x() : kButtonX);
    button_->setY(picture->parent() ? picture->y() : kButtonY);
    if (auto* parent = picture->parent()) parent->removeChild(picture.get());
    picture->setX(0);
    picture->setY(0);
    button_->addChild(picture);
    button_->setButtonMode(true);
    button_->setName("button");
  }
  addChild(button_);
}

void EngineDemo::buildInCode(engine::Engine& engine) {
  addChild(makeSky());
  addChild(makeSun());
  for (auto [x, y, scale] : {std::tuple{110.0, 250.0, 0.9}, std::tuple{330.0, 330.0, 0.7}}) {
    auto cloud = makeCloud(scale);
    cloud->setX(x);
    cloud->setY(y);
    addChild(cloud);
    clouds_.push_back(cloud);
  }
  auto shadow = std::make_shared<engine::Shape>();
  shadow->graphics().beginFill(kPlum, 0.25);
  shadow->graphics().drawEllipse(-44, -9, 88, 18);
  shadow->graphics().endFill();
  shadow->setX(kGroundX);
  shadow->setY(kGroundY);
  addChild(shadow);
  shadow_ = shadow;

  if (!engine.classes().has(kBallClass))
    engine.classes().registerClass(kBallClass, [](engine::Context&) { return makeBall(); });
  bouncer_ = std::make_shared<engine::MovieClip>(hopTimeline());
  bouncer_->setName("bouncer");
  bouncer_->setX(kGroundX);
  bouncer_->setY(kGroundY);
  addChild(bouncer_);

  button_ = makeButton();
  addChild(button_);
}

void EngineDemo::addCounter(bool withTitle) {
  if (withTitle) {
    auto title = makeText("toyphone", 56, kStageW);
    title->setY(30);
    addChild(title);
  }

  counterBubble_ = std::make_shared<engine::Sprite>();
  auto& g = counterBubble_->graphics();
  outline(g);
  verticalFill(g, 0xFFFFFF, kCream, -78, -36, 156, 72);
  g.drawRoundRect(-78, -36, 156, 72, 60);
  g.endFill();
  // A lemon star beside the number: one more press, one more star.
  g.lineStyle(2, kPlum);
  g.beginFill(kLemon);
  for (int i = 0; i <= 10; i++) {
    double a = -kHalfPi + i * std::numbers::pi / 5;
    double r = (i % 2) ? 10 : 23;
    double px = -40 + std::cos(a) * r, py = 2 + std::sin(a) * r;
    if (i == 0)
      g.moveTo(px, py);
    else
      g.lineTo(px, py);
  }
  g.endFill();
  counterBubble_->setName("counterBubble");
  counterBubble_->setMouseChildren(false);
  counterBubble_->setX(kStageW / 2);
  counterBubble_->setY(172);
  counter_ = makeText("0", 44, 84);
  counter_->setName("counter");
  counter_->setX(-16);
  counter_->setY(-34);
  counterBubble_->addChild(counter_);
  addChild(counterBubble_);
}

void EngineDemo::listen(engine::Engine& engine) {
  std::weak_ptr<EngineDemo> weak = shared<EngineDemo>();
  own_ += button_->addEventListener(engine::MouseEvent::MOUSE_DOWN, [weak](engine::Event&) {
    if (auto self = weak.lock()) self->press();
  });
  // Space and enter press the button too, for a parent at a keyboard.
  own_ += engine.stage().addEventListener(engine::KeyboardEvent::KEY_DOWN, [weak](engine::Event& e) {
    auto* key = dynamic_cast<engine::KeyboardEvent*>(&e);
    auto self = weak.lock();
    if (self && key && self->isOnStage() &&
        (key->keyCode() == engine::Keyboard::SPACE || key->keyCode() == engine::Keyboard::ENTER))
      self->press();
  });
  own_ += addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { everyFrame(); });
}

void EngineDemo::press() {
  presses_++;
  counter_->setText(std::to_string(presses_));
  if (chime_) chime_->play();
  // Pop: a quick swell, then an elastic settle back to rest.
  engine::Context* ctx = context();
  if (!ctx) return;
  auto pop = [ctx](const std::shared_ptr<engine::DisplayObject>& target, double to) {
    std::weak_ptr<engine::DisplayObject> weak = target;
    engine::TweenOptions swell;
    swell.onComplete = [weak, ctx] {
      auto t = weak.lock();
      if (!t) return;
      engine::TweenOptions settle;
      settle.ease = engine::ease::elasticOut;
      ctx->tweens().to(t, 0.7, {{TweenProperty::ScaleX, 1}, {TweenProperty::ScaleY, 1}}, settle);
    };
    ctx->tweens().to(target, 0.08, {{TweenProperty::ScaleX, to}, {TweenProperty::ScaleY, to}}, swell);
  };
  pop(button_, 1.2);
  pop(counterBubble_, 1.15);
}

std::optional<engine::Value> EngineDemo::stateField(const std::string& name) const {
  if (name == "presses") return engine::Value(presses_);
  if (name == "usesArt") return engine::Value(usesArt_);
  return std::nullopt;
}

void EngineDemo::everyFrame() {
  // Clouds drift to the right and come round again; the shadow shrinks as the friend rises.
  for (auto& cloud : clouds_) {
    double x = cloud->x() + 0.35;
    cloud->setX(x > kStageW + 90 ? -90 : x);
  }
  if (shadow_ && bouncer_ && bouncer_->numChildren() > 0) {
    double height = std::min(1.0, std::max(0.0, -bouncer_->getChildAt(0)->y() / kHopHeight));
    shadow_->setScaleX(1 - 0.45 * height);
    shadow_->setScaleY(1 - 0.45 * height);
    shadow_->setAlpha(1 - 0.6 * height);
  }
}

namespace {
// One art symbol on a cream page, scaled to fit the stage with a margin, so that a picture or a
// clip can be looked at (and its frames stepped by a script) while it is being drawn.
std::shared_ptr<engine::DisplayObject> makeSymbolView(engine::Engine& engine, const std::string& symbol,
                                                      std::ostream& err) {
  auto page = std::make_shared<engine::Sprite>();
  auto& g = page->graphics();
  g.beginFill(kCream);
  g.drawRect(0, 0, engine.stage().stageWidth(), engine.stage().stageHeight());
  g.endFill();
  auto shown = engine.classes().create<engine::DisplayObject>(symbol);
  if (!shown) {
    err << "toyphone: no art symbol or class named \"" << symbol << "\"\n";
    return page;
  }
  shown->setName("shown");
  auto holder = std::make_shared<engine::Sprite>();
  holder->setName("holder");
  holder->addChild(shown);
  page->addChild(holder);
  engine::Rectangle b = shown->getBounds(holder.get());
  double margin = 16, w = engine.stage().stageWidth() - 2 * margin, h = engine.stage().stageHeight() - 2 * margin;
  if (b.width > 0 && b.height > 0) {
    double s = std::min(w / b.width, h / b.height);
    holder->setScaleX(s);
    holder->setScaleY(s);
    holder->setX(margin + (w - b.width * s) / 2 - b.x * s);
    holder->setY(margin + (h - b.height * s) / 2 - b.y * s);
  }
  return page;
}
}  // namespace

std::shared_ptr<engine::DisplayObject> makeDemo(engine::Engine& engine, const std::string& name, std::ostream& err) {
  if (name == "toolkit") return makeToolkitDemo(engine.context());
  if (name.rfind("symbol:", 0) == 0) return makeSymbolView(engine, name.substr(7), err);
  return EngineDemo::create(engine);
}

}  // namespace demo
