// The phone's screens art: the rotary dial's geometry that the dialer's code relies on, and the
// screens' controls being where a child can press them. With TOYPHONE_SCREENS_DIR set, the
// screens test also writes every screen as a PNG there, to look at.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/BitmapData.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/raster/PixelOps.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

std::unique_ptr<Engine> artEngine() {
  EngineOptions opts;
  opts.artRoot = TOYPHONE_SOURCE_DIR "/art";
  return std::make_unique<Engine>(opts);
}

// Whether some pixel of a and some pixel of b lie on the same stage point: a drawn in red, b in
// white with the difference blend over it, then look for the cyan that only both give.
bool pixelsTouch(const DisplayObject& a, const DisplayObject& b) {
  const DisplayObject* root = a.stage();
  Rectangle r = a.getBounds(root).intersection(b.getBounds(root));
  if (r.width < 1 || r.height < 1) return false;
  BitmapData bmp(static_cast<int>(r.width), static_cast<int>(r.height), false, 0);
  Matrix ma = a.concatenatedMatrix(), mb = b.concatenatedMatrix();
  ma.tx -= r.x, ma.ty -= r.y, mb.tx -= r.x, mb.ty -= r.y;
  bmp.draw(a, ma, ColorTransform{1, 1, 1, 1, 255, -255, -255, 255});
  bmp.draw(b, mb, ColorTransform{1, 1, 1, 1, 255, 255, 255, 255}, BlendMode::Difference);
  return !bmp.getColorBoundsRect(0xFFFFFFFF, 0xFF00FFFF).isEmpty();
}

TEST(PhoneArtTest, EveryFingerHoleReachesTheStopAfterItsOwnNumberOfSteps) {
  auto e = artEngine();
  auto phone = e->classes().create<MovieClip>("RotaryPhone");
  ASSERT_TRUE(phone);
  phone->setX(240);
  phone->setY(470);
  e->stage().addChild(phone);
  auto dial = phone->getChild<MovieClip>("base");
  auto holder = phone->getChild<MovieClip>("hit");
  ASSERT_TRUE(dial && holder);
  auto stop = holder->getChildByName("hit");
  ASSERT_TRUE(stop);

  // The dialer turns the dial +10 degrees and then tests, so a run is at least one step; a
  // hole must arrive before the dial has come nearly all the way round.
  std::vector<int> steps(10, 0);
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE("hole p" + std::to_string(k));
    auto hole = dial->getChild<MovieClip>("p" + std::to_string(k));
    ASSERT_TRUE(hole);
    auto hit = hole->getChildByName("hit");
    ASSERT_TRUE(hit);
    dial->setRotation(0);
    EXPECT_FALSE(pixelsTouch(*hit, *stop)) << "touches the stop at rest";
    for (int n = 1; n <= 36 && !steps[k]; ++n) {
      dial->setRotation(n * 10);
      if (pixelsTouch(*hit, *stop)) steps[k] = n;
    }
    EXPECT_GE(steps[k], 1);
    EXPECT_LE(steps[k], 35);
  }
  dial->setRotation(0);
  EXPECT_EQ(std::set<int>(steps.begin(), steps.end()).size(), 10u) << "two holes take the same turn";
  EXPECT_EQ(*std::min_element(steps.begin(), steps.end()), steps[1]);
  EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), steps[0]);
  // Hole 1 sits 60 degrees before the stop and each next digit 30 degrees further.
  EXPECT_EQ(steps, (std::vector<int>{33, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
}

// Finds a child by a dotted path ("nk.b13").
std::shared_ptr<DisplayObject> childAt(DisplayObjectContainer& root, const std::string& path) {
  DisplayObjectContainer* at = &root;
  std::shared_ptr<DisplayObject> found;
  size_t from = 0;
  while (at) {
    size_t dot = path.find('.', from);
    found = at->getChildByName(path.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    if (!found || dot == std::string::npos) return found;
    at = dynamic_cast<DisplayObjectContainer*>(found.get());
    from = dot + 1;
  }
  return nullptr;
}

bool isOrHolds(const DisplayObject* outer, const DisplayObject* inner) {
  for (const DisplayObject* p = inner; p; p = p->parent())
    if (p == outer) return true;
  return false;
}

void writeScreen(Engine& e, const std::string& file) {
  SurfacePtr s = makeSurface(480, 800);
  cairo_t* cr = cairo_create(s.get());
  e.renderer().render(e.stage(), cr, Matrix{});
  cairo_destroy(cr);
  cairo_surface_write_to_png(s.get(), file.c_str());
}

TEST(PhoneArtTest, EveryScreensControlsAreBigAndPressableAtTheirCentres) {
  auto e = artEngine();
  auto shell = e->classes().create<MovieClip>("PhoneShell");
  ASSERT_TRUE(shell);
  e->stage().addChild(shell);
  const char* shots = std::getenv("TOYPHONE_SCREENS_DIR");

  struct Screen {
    int frame;
    std::vector<std::string> controls;
  };
  const std::vector<std::string> dialer = {"phone.base.p0", "phone.base.p1", "phone.base.p2", "phone.base.p3",
                                           "phone.base.p4", "phone.base.p5", "phone.base.p6", "phone.base.p7",
                                           "phone.base.p8", "phone.base.p9", "nk.b13",        "nk.b14",
                                           "nb14"};
  std::vector<Screen> screens = {{1, {"start_btn"}},
                                 {2, {"w1", "w2", "w3", "start_btn1"}},
                                 {3, {}},
                                 {4, {}},
                                 {5, {}},
                                 {6, dialer},
                                 {7, {"start_btn1", "nb14"}},
                                 {8, {"start_btn1", "nb14"}},
                                 {9, {"start_btn1", "nb14"}},
                                 {10, {"start_btn"}},
                                 {11, {"nb14"}},
                                 {12, {"start_btn"}},
                                 {13, {"nb14"}},
                                 {14, {"start_btn"}},
                                 {15, {"nb14"}},
                                 {18, {"nb14"}},
                                 {21, {"nb14"}},
                                 {26, {"start_btn"}},
                                 {27, {"nb14"}}};
  for (int f = 16; f <= 25; ++f)
    if (f != 18 && f != 21) screens.push_back({f, {}});
  for (const auto& screen : screens) {
    SCOPED_TRACE("frame " + std::to_string(screen.frame));
    shell->gotoAndStop(screen.frame);
    // The rate prompt is the promotion's art, drawn and opened by others; keep it out of the way.
    if (auto feedback = shell->getChildByName("feedback")) feedback->setVisible(false);
    std::vector<std::string> controls = screen.controls;
    controls.push_back("mute_btn");
    for (const auto& name : controls) {
      SCOPED_TRACE(name);
      auto control = childAt(*shell, name);
      ASSERT_TRUE(control);
      Rectangle b = control->getBounds(&e->stage());
      EXPECT_GE(b.width, 64);
      EXPECT_GE(b.height, 64);
      EXPECT_GE(b.x, 0);
      EXPECT_GE(b.y, 0);
      EXPECT_LE(b.right(), 480);
      EXPECT_LE(b.bottom(), 800);
      double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
      EXPECT_TRUE(isOrHolds(control.get(), e->stage().hitTarget(cx, cy))) << "covered or hollow at its centre";
    }
    if (auto overlay = shell->getChildByName("base")) {
      EXPECT_FALSE(overlay->visible());
    }
    if (shots) {
      // Show what the code would: each contact's face, a chosen friend on the dialer.
      for (int n = 1; n <= 3; ++n)
        if (auto d = std::dynamic_pointer_cast<MovieClip>(childAt(*shell, "v" + std::to_string(n) + ".d")))
          d->gotoAndStop(n);
      if (auto gst = shell->getChild<MovieClip>("gst")) gst->gotoAndStop(2);
      auto stopAt = [&](const std::string& path, int frame) {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(childAt(*shell, path))) clip->gotoAndStop(frame);
      };
      stopAt("mute_btn", 1);
      stopAt("nk.b13", 1);
      stopAt("nk.b14", 2);
      stopAt("nb14", screen.frame >= 15 && screen.frame <= 21 ? 3 : 1);
      for (const char* flash : {"nk.b13.mc", "nk.b14.mc", "nb14.mc", "btn1.mc", "btn2.mc"}) stopAt(flash, 1);
      if (auto column = shell->getChildByName("ma"))
        if (auto window = shell->getChildByName("ft")) column->setMask(window);
      if (auto feedback = shell->getChildByName("feedback")) {
        feedback->setVisible(screen.frame < 15 || screen.frame > 21 || screen.frame == 19);
        if (auto menu = childAt(*shell, "feedback.feedbackMenu")) menu->setVisible(false);
      }
      e->runFrames(8);  // let the waves, the confetti and the hops get going
      char file[32];
      std::snprintf(file, sizeof file, "/%02d.png", screen.frame);
      writeScreen(*e, shots + std::string(file));
    }
  }
}

}  // namespace
}  // namespace engine
