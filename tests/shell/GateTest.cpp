#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/inspect/Probes.h"
#include "engine/sound/SoundMixer.h"
#include "promo/GrownUpGate.h"
#include "promo/LinkGate.h"
#include "promo/LinkGuard.h"
#include "promo/PromoClasses.h"
#include "tests/shell/PromoFixture.h"

namespace promo {
namespace {

// Every way out of the app (the rate prompt's yes, the social button, both kinds of banner)
// on the project's art, with the gate installed as the window installs it.
class GateTest : public PromoArtTest {
 protected:
  GateTest() { engine.config().resolveRunDefaults(true); }

  // A press, and the frame that answers it.
  void press(const engine::DisplayObject& obj) {
    PromoArtTest::press(obj);
    engine.runFrames(1);
  }
  std::shared_ptr<LinkGate> gate() {
    return std::dynamic_pointer_cast<LinkGate>(engine.stage().getChildByName("gate"));
  }
  // Types digits on the gate's keys, by pointer as a grown-up would.
  void type(const std::string& digits) {
    for (char d : digits) press(*gate()->getChildByName(std::string("n") + d));
  }

  // One way out: what to place, what to press on it, and the address it opens.
  struct LinkOut {
    const char* name;
    std::function<engine::DisplayObjectPtr(GateTest&)> control;
    std::string address;
  };
  std::vector<LinkOut> linksOut() {
    engine.config().set("social.page", "https://social.example.org/ours");
    engine.config().set("promo.banner.banner_1_btncopy11_2008", "https://games.example.org/a");
    engine.config().set("promo.banner.banner_1_btncopy3", "https://games.example.org/b");
    engine.device().setMaker("desktop");
    return {
        {"rate prompt",
         [](GateTest& t) {
           auto prompt = t.place("feedbackcopy_38");
           auto menu = prompt->getChild<engine::DisplayObjectContainer>("feedbackMenu");
           menu->setVisible(true);
           return menu->getChildByName("yes");
         },
         engine.config().getString("store.desktop.page")},
        {"social page", [](GateTest& t) { return t.place("Symbol109_37"); }, "https://social.example.org/ours"},
        {"banner with a count", [](GateTest& t) { return t.place("banner_1_btncopy11_2008"); },
         "https://games.example.org/a"},
        {"plain banner", [](GateTest& t) { return t.place("banner_1_btncopy3"); }, "https://games.example.org/b"},
    };
  }
};

TEST_F(GateTest, EveryWayOutAsksTheGateAndOnlyTheRightAnswerOpens) {
  guardLinks(engine.context());
  for (const LinkOut& out : linksOut()) {
    SCOPED_TRACE(out.name);
    engine.stage().removeChildren();
    auto control = out.control(*this);
    size_t before = opened().size();

    press(*control);
    ASSERT_TRUE(gate()) << "no gate on the stage";
    EXPECT_EQ(opened().size(), before);
    auto playing = engine.mixer().playingNames();
    EXPECT_NE(std::find(playing.begin(), playing.end(), "Gate_snd"), playing.end()) << "no chime";
    press(*control);  // the shade lies over it: nothing reaches it
    std::string answer = std::to_string(gate()->question().answer());
    type(answer);
    EXPECT_FALSE(gate());
    ASSERT_EQ(opened().size(), before + 1);
    EXPECT_EQ(opened().back(), out.address);
  }
}

TEST_F(GateTest, AWrongAnswerOrTheCloseButtonOpensNothing) {
  guardLinks(engine.context());
  auto button = place("Symbol109_37");
  press(*button);
  ASSERT_TRUE(gate());
  int answer = gate()->question().answer();
  // A wrong answer with as many digits as the right one decides at once.
  std::string wrong = std::to_string(answer == 10 ? 11 : answer > 10 ? answer - 1 : (answer + 1) % 10);
  type(wrong);
  EXPECT_FALSE(gate());

  press(*button);
  ASSERT_TRUE(gate());
  press(*gate()->getChildByName("close"));
  EXPECT_FALSE(gate());
  press(*button);
  type(std::to_string(gate()->question().answer()));
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://example.com/toyphone"}));
  EXPECT_EQ(engine.stage().numChildren(), 1) << "the gate left something on the stage";
}

TEST_F(GateTest, TheQuestionChangesEachTimeAndStaysSmall) {
  guardLinks(engine.context());
  auto button = place("Symbol109_37");
  std::set<std::string> seen;
  std::string last;
  for (int i = 0; i < 40; ++i) {
    press(*button);
    ASSERT_TRUE(gate());
    const GateQuestion& q = gate()->question();
    EXPECT_NE(q.text(), last);
    EXPECT_GE(q.a, 2);
    EXPECT_LE(q.a, 9);
    EXPECT_GE(q.b, 2);
    EXPECT_LE(q.b, 9);
    EXPECT_LE(q.answer(), 45);
    last = q.text();
    seen.insert(last);
    press(*gate()->getChildByName("close"));
  }
  EXPECT_GT(seen.size(), 15u);
}

TEST_F(GateTest, TheSettingsChooseGateNoGateOrNoLinksAtAll) {
  struct Case {
    const char* gate;
    bool enabled;
    bool window;
    bool asks;
    bool opensAtOnce;
  };
  const Case cases[] = {
      {"", true, true, true, false},     {"", true, false, false, true},    {"true", true, false, true, false},
      {"false", true, true, false, true}, {"", false, true, false, false}, {"true", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("links.gate=") + c.gate + (c.enabled ? "" : " links off") + (c.window ? " window" : ""));
    engine.stage().removeChildren();
    engine.config().set("links.gate", c.gate);
    engine.config().set("links.enabled", c.enabled ? "true" : "false");
    engine.config().resolveRunDefaults(c.window);
    guardLinks(engine.context());
    size_t before = opened().size();
    press(*place("Symbol109_37"));
    EXPECT_EQ(gate() != nullptr, c.asks);
    EXPECT_EQ(opened().size(), before + (c.opensAtOnce ? 1 : 0));
  }
}

TEST_F(GateTest, TheRateMenuStillClosesWhenItsOpeningWaitsOrIsOff) {
  for (bool enabled : {true, false}) {
    engine.stage().removeChildren();
    engine.config().set("links.enabled", enabled ? "true" : "false");
    guardLinks(engine.context());
    auto prompt = place("feedbackcopy_38");
    auto menu = prompt->getChild<engine::DisplayObjectContainer>("feedbackMenu");
    press(*prompt->getChildByName("feedbackButton"));
    press(*menu->getChildByName("yes"));
    EXPECT_FALSE(menu->visible());
    EXPECT_EQ(gate() != nullptr, enabled);
    EXPECT_TRUE(opened().empty());
  }
}

TEST_F(GateTest, TheRunsGateAsksForOtherThingsTooWithLinksOff) {
  engine.config().set("links.enabled", "false");
  auto grownUp = guardLinks(engine.context());
  int done = 0;
  grownUp->ask([&] { ++done; });
  grownUp->ask([&] { done += 10; });  // dropped: the gate is up
  ASSERT_TRUE(grownUp->shown());
  type(std::to_string(gate()->question().answer()));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(grownUp->shown());
  EXPECT_TRUE(opened().empty());
}

// On a game screen the window shows the stage turned back by 90°: the gate lies turned the other
// way, so it stands upright for the grown-up, and its shade still covers the whole stage.
TEST_F(GateTest, OnATurnedViewTheGateStandsUprightAndStillCoversEverything) {
  guardLinks(engine.context());
  auto button = place("Symbol109_37");
  engine.stage().setViewTurn(270);
  press(*button);
  ASSERT_TRUE(gate());
  EXPECT_EQ(gate()->rotation(), 90);
  engine::Rectangle shade = gate()->getChildByName("shade")->getBounds(&engine.stage());
  EXPECT_NEAR(shade.x, 0, 0.5);
  EXPECT_NEAR(shade.y, 0, 0.5);
  EXPECT_NEAR(shade.width, 480, 0.5);
  EXPECT_NEAR(shade.height, 800, 0.5);
  // The view's right is the stage's down and the view's down the stage's left: key 3 stands
  // right of key 1 and key 7 below it, as they should.
  engine::Rectangle k1 = gate()->getChildByName("n1")->getBounds(&engine.stage());
  engine::Rectangle k3 = gate()->getChildByName("n3")->getBounds(&engine.stage());
  engine::Rectangle k7 = gate()->getChildByName("n7")->getBounds(&engine.stage());
  EXPECT_GT(k3.y, k1.y);
  EXPECT_LT(k7.x, k1.x);
  press(*button);  // the shade takes it
  type(std::to_string(gate()->question().answer()));
  EXPECT_EQ(opened().size(), 1u);

  engine.stage().setViewTurn(0);
  press(*button);
  EXPECT_EQ(gate()->rotation(), 0);
  EXPECT_NEAR(gate()->getChildByName("shade")->getBounds(&engine.stage()).width, 480, 0.5);
}

TEST_F(GateTest, ProbesReadTheQuestionWhileTheGateIsShown) {
  engine::Probes probes;
  registerGateProbes(probes, engine.context());
  EXPECT_TRUE(probes.read("gate.question")->isNull());
  EXPECT_FALSE(probes.read("gate.shown")->asBool());
  guardLinks(engine.context());
  press(*place("Symbol109_37"));
  EXPECT_EQ(probes.read("gate.question")->asText(), gate()->question().text());
  EXPECT_EQ(probes.read("gate.answer")->asNumber(), gate()->question().answer());
  EXPECT_TRUE(probes.read("gate.shown")->asBool());
}

}  // namespace
}  // namespace promo
