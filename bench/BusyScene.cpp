/*
 * Fills a stage with a fixed, repeatable game screen and moves a few of its pictures by frame
 * number. The constructor adds the backdrop, then the layers, then the texts, so each is drawn
 * over the one before; moveTo then touches only the pictures kept in movers_.
 */
#include "bench/BusyScene.h"

#include <cmath>
#include <string>

#include "bench/BenchArt.h"
#include "engine/Engine.h"
#include "engine/display/Picture.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/raster/Filters.h"

namespace bench {

namespace {

constexpr int kPictures = 44;
constexpr int kLayers = 4;
constexpr int kColumns = 6;

// None of these indices gives 3 modulo 5, so no mover is rotated.
bool isMover(int i) { return i == 0 || i == 7 || i == 14 || i == 22 || i == 29; }

}  // namespace

BusyScene::BusyScene(engine::Engine& engine, const BenchArt& art) {
  engine::Stage& stage = engine.stage();
  stage.addChild(std::make_shared<engine::Picture>(BenchArt::kBackground));
  pictureCount_ = 1;

  // The props, in layer sprites as a game screen groups them; every file but the backdrop.
  std::vector<std::string> props(art.files().begin() + 1, art.files().end());
  std::vector<std::shared_ptr<engine::Sprite>> layers;
  for (int k = 0; k < kLayers; ++k)
    layers.push_back(std::static_pointer_cast<engine::Sprite>(stage.addChild(std::make_shared<engine::Sprite>())));
  const double scales[] = {1.0, 0.7, 1.25, 0.55};
  for (int i = 0; i < kPictures; ++i) {
    // Eleven props and four scales share no factor, so a prop's four copies get four different
    // scales: the first prop, at 0, 11, 22 and 33, gets 1.0, 0.55, 1.25 and 0.7.
    auto p = std::make_shared<engine::Picture>(props[i % props.size()]);
    p->setX(10 + (i % kColumns) * 76 + (i / kColumns % 2) * 20);
    p->setY(20 + (i / kColumns) * 100);
    double s = scales[i % 4];
    p->setScaleX(s);
    p->setScaleY(s);
    if (i % 5 == 3) p->setRotation(15.0 * (1 + i % 3));
    if (i == 10) p->setFilters({engine::GlowFilter{0xFFEE55, 1, 10, 10, 2, 1}});
    if (i == 22) p->setFilters({engine::DropShadowFilter{6, 45, 0x000000, 0.5, 6, 6, 1, 1}});
    // Integer division gives eleven pictures to a layer: 10 * 4 / 44 is 0 and 11 * 4 / 44 is 1.
    layers[i * kLayers / kPictures]->addChild(p);
    if (isMover(i)) movers_.push_back({p, {p->x(), p->y()}, i * 0.7});
    ++pictureCount_;
  }

  const char* texts[] = {"Ring ring!", "Who is calling?", "Score: 120", "1 2 3 4 5", "Tap the bell"};
  const double sizes[] = {36, 26, 22, 30, 24};
  for (int i = 0; i < 5; ++i) {
    auto t = std::make_shared<engine::TextField>();
    engine::TextStyle style;
    style.size = sizes[i];
    style.align = i % 2 ? engine::TextStyle::Center : engine::TextStyle::Left;
    t->setDefaultTextFormat(style);
    t->setBoxSize(260, sizes[i] * 1.6);
    t->setText(texts[i]);
    t->setX(30 + (i % 2) * 160);
    t->setY(30 + i * 150);
    stage.addChild(t);
    ++textFieldCount_;
  }
}

// Positions are worked out from home, not from the last position, so frames can come in any order
// without drift.
void BusyScene::moveTo(int frame) {
  for (auto& m : movers_) {
    double t = frame * 0.13 + m.phase;
    m.object->setX(m.home.x + 30 * std::sin(t));
    m.object->setY(m.home.y + 12 * std::cos(t * 1.7));
  }
}

}  // namespace bench
