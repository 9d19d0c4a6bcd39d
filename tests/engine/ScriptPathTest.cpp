#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptExpr.h"
#include "engine/driver/ScriptPath.h"

using namespace engine;

namespace {

std::shared_ptr<Sprite> node(DisplayObjectContainer& parent, const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  parent.addChild(s);
  return s;
}

// root: a { x { p, q } }, x { p, r }, dup { }, dup { k }; the stage also holds
// overlay { close_btn } beside root.
class ScriptPathTest : public testing::Test {
 protected:
  void SetUp() override {
    root->setName("root");
    engine.stage().addChild(root);
    a = node(*root, "a");
    ax = node(*a, "x");
    axp = node(*ax, "p");
    axq = node(*ax, "q");
    x = node(*root, "x");
    node(*x, "p");
    xr = node(*x, "r");
    node(*root, "dup");
    dupK = node(*node(*root, "dup"), "k");
    overlay = node(engine.stage(), "overlay");
    closeBtn = node(*overlay, "close_btn");
  }

  DisplayObjectPtr find(const std::string& text, std::shared_ptr<DisplayObject> from) {
    std::string error;
    auto path = ScriptPath::parse(text, &error);
    EXPECT_TRUE(path) << error;
    if (!path) return nullptr;
    return resolvePath(*path, ScriptContext{engine, std::move(from), probes});
  }

  Engine engine;
  Probes probes;
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> a, ax, axp, axq, x, xr, dupK, overlay, closeBtn;
};

TEST_F(ScriptPathTest, NamesIndicesAnyDepthAndTheStage) {
  struct Case {
    std::string path;
    DisplayObject* expected;
  };
  const std::vector<Case> cases = {
      {"", root.get()},
      {"a.x.q", axq.get()},
      {"#1", x.get()},
      {"a.#0.#1", axq.get()},
      {"**.x", ax.get()},    // depth first: a's x comes before root's own x
      {"**.x.r", xr.get()},  // a.x has no r, so the search goes on to root's x
      {"**.#1", axq.get()},  // the first object, depth first, that is its parent's child 1
      {"a.**.q", axq.get()},
      {"/", &engine.stage()},
      {"/**.close_btn", closeBtn.get()},
      {"/#0.a.x", ax.get()},
      {"**.close_btn", nullptr},  // not below the root controller
      {"a.nope", nullptr},
      {"#9", nullptr},
      {"dup.k", nullptr},        // like getChildByName: the first child of a name, not a later namesake
      {"**.dup.k", dupK.get()},  // ** tries every namesake
  };
  for (const auto& c : cases) EXPECT_EQ(find(c.path, root).get(), c.expected) << c.path;
  // Without a root controller paths start at the stage.
  EXPECT_EQ(find("overlay.close_btn", nullptr).get(), closeBtn.get());
  EXPECT_EQ(find("", nullptr).get(), &engine.stage());
}

TEST_F(ScriptPathTest, PathToWritesAPathThatResolvesBack) {
  auto dotted = node(*a, "with.dot");
  auto unnamed = node(*a, "");
  struct Case {
    DisplayObject* object;
    std::string path;
  };
  const std::vector<Case> cases = {
      {axq.get(), "a.x.q"},   {x.get(), "x"},          {dupK.get(), "#3.k"},  // the second dup goes by its index
      {root.get(), ""},       {&engine.stage(), "/"},  {closeBtn.get(), "/overlay.close_btn"},
      {dotted.get(), "a.#1"}, {unnamed.get(), "a.#2"},
  };
  for (const auto& c : cases) {
    auto path = ScriptPath::pathTo(*c.object, root.get());
    ASSERT_TRUE(path) << c.path;
    EXPECT_EQ(*path, c.path);
    EXPECT_EQ(find(*path, root).get(), c.object) << *path;
  }
  EXPECT_EQ(ScriptPath::pathTo(*closeBtn, nullptr), "/overlay.close_btn");
  EXPECT_EQ(ScriptPath::pathTo(*axq, nullptr), "/root.a.x.q");
  auto loose = std::make_shared<Sprite>();
  EXPECT_EQ(ScriptPath::pathTo(*node(*loose, "child"), root.get()), std::nullopt) << "neither in root nor on stage";
}

TEST(ScriptPath, AMalformedPathSaysHowToWriteIt) {
  struct Case {
    std::string path, error;
  };
  const std::vector<Case> cases = {
      {"a..b", "bad path \"a..b\": an empty name between dots; write names like w1.d"},
      {"a.", "bad path \"a.\": an empty name between dots; write names like w1.d"},
      {"#x", "bad path \"#x\": \"#x\" is not a child index; write #0, #1, ..."},
      {"#", "bad path \"#\": \"#\" is not a child index; write #0, #1, ..."},
      {"a*", "bad path \"a*\": \"a*\": only a whole segment ** matches any depth"},
      {"a.**", "bad path \"a.**\": ** must be followed by a name or #N, as in **.close_btn"},
      {"**.**.b", "bad path \"**.**.b\": ** must be followed by a name or #N, as in **.close_btn"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ScriptPath::parse(c.path, &error)) << c.path;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
