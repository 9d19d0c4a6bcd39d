/*
 * Builds a 480x800 page that puts the toolkit's sound managers, slider and effects on show
 * together. The constructor lays out the parts and connects their listeners, while the effects
 * wait until the page is on the stage. From then on a repeating timer and clicks on the star both
 * ask for sparkles, and a press on the round button plays a sound and schedules its blink again.
 * The listeners capture the page by raw pointer, so their connections are gathered in one set that
 * belongs to it.
 */
#include "demo/ToolkitDemo.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/Context.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "engine/raster/Filters.h"
#include "engine/time/Timer.h"
#include "toolkit/ru/effects/BlinkEffect.h"
#include "toolkit/ru/effects/Flickering.h"
#include "toolkit/ru/sound/MySoundManager.h"
#include "toolkit/ru3/display/MySlider.h"
#include "toolkit/ru3/sound/MySoundManager.h"

namespace demo {

namespace {

constexpr uint32_t kPlum = 0x3B2A4A, kCream = 0xFFF4E0, kLemon = 0xFFE066, kTangerine = 0xFF9F43, kGrape = 0x9B6BD3,
                   kBerry = 0x990033, kSportBlue = 0x118AB2, kSky = 0x8FD3F4;
constexpr unsigned kButton = 64;  // a child's fingertip
constexpr double kBurstMs = 2000;

std::shared_ptr<engine::TextField> label(const std::string& text, double x, double y, double size = 22,
                                         engine::TextStyle::Align align = engine::TextStyle::Left) {
  auto t = std::make_shared<engine::TextField>();
  engine::TextStyle style;
  style.size = size;
  style.align = align;
  t->setDefaultTextFormat(style);
  // Centred labels get a box as wide as the page, so x = 0 centres them on it. Other labels get
  // 200 pixels to the right of x.
  t->setBoxSize(align == engine::TextStyle::Center ? 480 : 200, size * 1.5);
  t->setText(text);
  t->setSelectable(false);
  t->setMouseEnabled(false);
  t->setX(x);
  t->setY(y);
  return t;
}

// A five-pointed star with soft shading and the plum outline.
std::shared_ptr<engine::Sprite> star(double cx, double cy, double outer, uint32_t color) {
  auto s = std::make_shared<engine::Sprite>();
  auto& g = s->graphics();
  g.lineStyle(3, kPlum, 1, engine::CapsStyle::Round, engine::JointStyle::Round);
  // The quarter turn makes the gradient run downwards, from the pale tone at the top to the given
  // colour at the bottom.
  g.beginGradientFill(engine::GradientType::Linear, {0xC3A6FF, color}, {1, 1}, {0, 255},
                      engine::Matrix::createGradientBox(2 * outer, 2 * outer, std::numbers::pi / 2, -outer, -outer));
  // Even steps are the tips and odd steps the notches: an outer radius of 70 puts the notches at
  // 33.6. Step 0 points straight up, and step 10 has gone a full turn back to it, which closes the
  // outline.
  for (int k = 0; k <= 10; ++k) {
    double r = k % 2 ? outer * 0.48 : outer;
    double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
    if (k == 0)
      g.moveTo(r * std::cos(a), r * std::sin(a));
    else
      g.lineTo(r * std::cos(a), r * std::sin(a));
  }
  g.endFill();
  s->setX(cx);
  s->setY(cy);
  return s;
}

// A round lemon button with a tangerine heart of a dot.
std::shared_ptr<engine::Sprite> roundButton(double cx, double cy, double radius) {
  auto b = std::make_shared<engine::Sprite>();
  auto& g = b->graphics();
  g.lineStyle(3, kPlum);
  // The gradient box runs from -1.3 to 0.7 of the radius on both axes, so the highlight's centre
  // sits up and to the left of the button's. With a radius of 48 it is at (-14.4, -14.4).
  g.beginGradientFill(engine::GradientType::Radial, {0xFFF4B0, kLemon}, {1, 1}, {0, 255},
                      engine::Matrix::createGradientBox(2 * radius, 2 * radius, 0, -radius * 1.3, -radius * 1.3));
  g.drawCircle(0, 0, radius);
  g.endFill();
  g.lineStyle();
  g.beginFill(kTangerine);
  g.drawCircle(0, 0, radius * 0.35);
  g.endFill();
  b->setButtonMode(true);
  b->setMouseChildren(false);
  b->setX(cx);
  b->setY(cy);
  return b;
}

class ToolkitDemo : public engine::Sprite {
 public:
  explicit ToolkitDemo(engine::Context& context) : ctx_(context) {
    adoptContext(&context);
    graphics().beginFill(kCream);
    graphics().drawRect(0, 0, 480, 800);
    graphics().endFill();
    graphics().beginFill(kSky, 0.35);
    graphics().drawRoundRect(120, 300, 240, 440, 48);
    graphics().endFill();
    addChild(label("Toolkit", 0, 18, 36, engine::TextStyle::Center));

    // One manager per orientation, placed so that each slider opens into free room.
    addManager(std::make_shared<ru::tolvanek::MySoundManager>(ctx_, nullptr, kButton, 0xFFFFFF, kBerry, kButton),
               "right", 24, 96, 24, 164);
    addManager(std::make_shared<ru3::tolvanek::MySoundManager>(ctx_, nullptr, kButton, 0xFFFFFF, kSportBlue, 16),
               "left", 392, 196, 392, 264);
    addManager(std::make_shared<ru::tolvanek::MySoundManager>(ctx_, nullptr, kButton, 0xFFFFFF, kBerry, kButton),
               "bottom", 28, 300, 24, 266);
    addManager(std::make_shared<ru3::tolvanek::MySoundManager>(ctx_, nullptr, kButton, 0xFFFFFF, kSportBlue, 16), "top",
               388, 540, 392, 608);

    button_ = roundButton(240, 380, 48);
    addChild(button_);
    own_ += button_->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) { onButton(); });

    star_ = star(240, 530, 70, kGrape);
    addChild(star_);
    sparkles_ = std::make_shared<engine::Sprite>();
    // The sparkle layer is added after the star and so lies above it. It takes no mouse events
    // itself, because a click on the star has to start a burst.
    sparkles_->setMouseEnabled(false);
    addChild(sparkles_);
    own_ += star_->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) { burst(); });

    slider_ = std::make_shared<ru3::tolvanek::MySlider>([this](double s) { showShare(s); }, 300, 48, kGrape, 0xFFFFFF);
    slider_->setX(90);
    slider_->setY(640);
    slider_->setShare(0.5);
    addChild(slider_);
    share_ = label("", 0, 700, 22, engine::TextStyle::Center);
    addChild(share_);
    // The label was made empty, so it is filled here with the slider's starting share.
    showShare(0.5);

    own_ += addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event& e) {
      // An event whose target is a child is ignored; just the page's own arrival starts the
      // effects.
      if (e.target() == this) onStage();
    });
  }

  ~ToolkitDemo() override {
    // The timer is null if the page never reached the stage.
    if (timer_) timer_->stop();
  }

 private:
  // Places one manager at (x, y) and its caption at (lx, ly). The side serves as both the slider's
  // orientation and the caption's text.
  void addManager(const std::shared_ptr<toolkit::SoundManagerCore>& m, const std::string& side, double x, double y,
                  double lx, double ly) {
    m->setX(x);
    m->setY(y);
    m->setOrientationSlider(side);
    addChild(label(side, lx, ly));
    addChild(m);
    // Keeps the first manager of this type, the "right" one, and later calls leave it alone. The
    // button's handler uses it without a null check, so the constructor must add at least one.
    if (!shop_) shop_ = std::dynamic_pointer_cast<ru::tolvanek::MySoundManager>(m);
  }

  void onStage() {
    // Each arrival on the stage asks for a burst, but the timer doubles as a flag that keeps the
    // blink and the timer from being started again on a later arrival.
    burst();
    if (timer_) return;
    // The blink needs the engine's clock, which the button has once the demo is on the stage.
    blink();
    timer_ = ctx_.timer(kBurstMs);
    own_ += timer_->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { burst(); });
    timer_->start();
  }

  void burst() {
    // Clicks and timer ticks share this path. A new effect is added just when the layer is empty,
    // so requests made while an earlier one is still there do nothing.
    if (sparkles_->numChildren() == 0) sparkles_->addChild(std::make_shared<ru::tolvanek::Flickering>(star_));
  }

  void onButton() {
    try {
      shop_->addSound("ClickSound3", 0, 1);
    } catch (const std::invalid_argument&) {
      // A build without its sounds: the demo stays silent.
    }
    // The press ended the blink; it comes back after a while to be tried again.
    own_ += ctx_.after(2000, [this] { blink(); });
  }

  // A blink lives on in its own listeners until it ends, so the effect object is not kept.
  void blink() { const ru::tolvanek::BlinkEffect effect{button_}; }

  void showShare(double s) {
    char text[32];
    // A share of 0.5 reads "share 0.50". The text is cut at 31 characters to fit the buffer.
    std::snprintf(text, sizeof text, "share %.2f", s);
    share_->setText(text);
  }

  std::shared_ptr<ru::tolvanek::MySoundManager> shop_;
  std::shared_ptr<engine::Sprite> button_, star_, sparkles_;
  std::shared_ptr<ru3::tolvanek::MySlider> slider_;
  std::shared_ptr<engine::TextField> share_;
  engine::TimerPtr timer_;
  engine::Context& ctx_;
  // Declared last, so it is destroyed first, while the sprites and the timer its listeners use
  // still exist.
  engine::ConnectionSet own_;
};

}  // namespace

// The page keeps a reference to the context, which must therefore outlive it.
std::shared_ptr<engine::DisplayObject> makeToolkitDemo(engine::Context& context) {
  return std::make_shared<ToolkitDemo>(context);
}

}  // namespace demo
