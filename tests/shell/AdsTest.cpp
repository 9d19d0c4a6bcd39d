/*
 * Checks when adverts appear, and how they look and close. AdsTest starts only the shell's
 * advertising, with drawing switched off, and moves the virtual clock past the connect time, the
 * timer's interval and the video's length while it reads shared counters. AdOverlayTest draws the
 * adverts on the stage and presses their buttons, mostly on the clients themselves without a
 * shell. Settings are put in place before the shell or client that is to follow them is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/Config.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "engine/inspect/Probes.h"
#include "shell/PhoneShell.h"
#include "shell/ads/AdCounts.h"
#include "shell/ads/AdPanel.h"
#include "shell/ads/AdSettings.h"
#include "shell/ads/FullscreenAdClient.h"
#include "shell/ads/VideoAdClient.h"
#include "shell/ads/VideoAdEvent.h"

namespace shell {
namespace {

// A shell that is never put on the stage, so only the advertising runs; adverts are counted,
// not drawn, unless a test asks for the overlay.
class AdsTest : public ::testing::Test {
 protected:
  // The counts are shared by the whole program, not held by the engine, so they are cleared before
  // and after each test.
  AdsTest() {
    resetAdCounts();
    engine.config().set("ads.display", "none");
  }
  ~AdsTest() override { resetAdCounts(); }

  // Only the advertising is set up. Each call gives a new shell, and with it a new launch advert.
  std::shared_ptr<PhoneShell> startShell() {
    auto s = std::make_shared<PhoneShell>(engine.context());
    s->setupAdvertising();
    return s;
  }
  void set(const std::string& key, const std::string& value) { engine.config().set(key, value); }
  int fullscreen() const { return adCounts().fullscreen; }
  int video() const { return adCounts().video; }

  static engine::EngineOptions withSettings() {
    engine::EngineOptions o;
    o.config = app::defaultSettings();
    return o;
  }

  engine::Engine engine{withSettings()};
};

TEST_F(AdsTest, TheReadyEventAtLaunchShowsAFullscreenAd) {
  auto s = startShell();
  // Checked 10 ms before the connect time and 10 ms after it, so the advert must come from the
  // ready event and not at once.
  engine.advance(kFullscreenConnectMs - 10);
  EXPECT_EQ(fullscreen(), 0);
  engine.advance(20);
  EXPECT_EQ(fullscreen(), 1);
  EXPECT_EQ(video(), 0);
}

TEST_F(AdsTest, WithoutVideoSupportEveryTickShowsAFullscreenAd) {
  set("ads.video.supported", "false");
  auto s = startShell();
  // Three whole intervals; the extra 100 ms make sure that the third tick has happened.
  engine.advance(kAdIntervalMs * 3 + 100);
  EXPECT_EQ(fullscreen(), 4);  // the ready event's, then one per tick
  EXPECT_EQ(video(), 0);
}

TEST_F(AdsTest, AVideoThatDoesNotPlayToItsEndIsFollowedByAFullscreenAd) {
  struct Case {
    const char* completes;
    int fullscreenAfter;
  };
  for (Case c : {Case{"true", 1}, Case{"false", 2}}) {
    SCOPED_TRACE(c.completes);
    // Both cases share one engine and its counters, so the second must not start from the first
    // one's numbers.
    resetAdCounts();
    set("ads.video.completes", c.completes);
    auto s = startShell();
    // The first tick shows the video. The fullscreen advert counted so far came earlier, from the
    // ready event.
    engine.advance(kAdIntervalMs + 10);
    EXPECT_EQ(video(), 1);
    EXPECT_TRUE(s->videoAdClient->isShowing());
    EXPECT_EQ(fullscreen(), 1);  // only the launch's so far
    engine.advance(kVideoAdMs + 10);
    EXPECT_FALSE(s->videoAdClient->isShowing());
    // A finished video leaves the count at 1; an unfinished one is made up for by a second
    // fullscreen advert.
    EXPECT_EQ(fullscreen(), c.fullscreenAfter);
  }
}

TEST_F(AdsTest, OnlyAnUnfinishedVideoOfTheClientsOwnLevelLeadsToAFullscreenAd) {
  auto s = startShell();
  // Lets the launch advert pass first, so that it cannot fall into a difference measured below.
  engine.advance(kFullscreenConnectMs + 10);
  struct Case {
    const char* level;
    const char* code;
    int shown;
  };
  // A code is a name, and sometimes a bar and an argument. Only "true" counts as finished:
  // "false", "skipped" and no argument at all each lead to an advert, while the same code from
  // another service does not.
  const Case cases[] = {
      {VideoAdClient::LEVEL, "AdStarted", 0},        {VideoAdClient::LEVEL, "AdFinished|true", 0},
      {VideoAdClient::LEVEL, "AdFinished|false", 1}, {VideoAdClient::LEVEL, "AdFinished|skipped", 1},
      {VideoAdClient::LEVEL, "AdFinished", 1},       {VideoAdClient::LEVEL, "AdAvailabilityChange|true", 0},
      {VideoAdClient::LEVEL, "SomethingElse", 0},    {"OtherService", "AdFinished|false", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.code);
    int before = fullscreen();
    VideoAdEvent e(c.level, c.code);
    // Given straight to the handler, so just the decision is tested and no video has to run.
    s->handleVideoAdEvent(e);
    EXPECT_EQ(fullscreen() - before, c.shown);
  }
}

TEST_F(AdsTest, TheTimerStopsInTheBackgroundAndWaitsAFullIntervalAfterReturning) {
  set("ads.video.supported", "false");
  auto s = startShell();
  // One second before the first tick. If the timer merely went on after the return, the advert
  // would come after that one second.
  engine.advance(kAdIntervalMs - 1000);
  ASSERT_EQ(fullscreen(), 1);
  engine::Event deactivate(engine::Event::DEACTIVATE);
  s->handleDeactivate(deactivate);
  engine.advance(kAdIntervalMs * 2);
  EXPECT_EQ(fullscreen(), 1);
  engine::Event activate(engine::Event::ACTIVATE);
  s->handleActivate(activate);
  // A whole interval less 10 ms since the return, and still nothing; the 20 ms that follow take it
  // over the edge.
  engine.advance(kAdIntervalMs - 10);
  EXPECT_EQ(fullscreen(), 1);
  engine.advance(20);
  EXPECT_EQ(fullscreen(), 2);
}

TEST_F(AdsTest, AfterTheFinalesNewStartUpOneTimerTicksAndItPausesInTheBackground) {
  set("ads.video.supported", "false");
  auto s = startShell();
  engine.advance(kAdIntervalMs / 3);
  // Weak pointers, so that the test itself does not keep the old timer and client alive.
  std::weak_ptr<engine::Timer> firstTimer = s->_timer;
  std::weak_ptr<FullscreenAdClient> firstClient = s->fullscreenAdClient;
  s->setupAdvertising();  // the finale's return to the start screen
  // The old timer may still exist, but it must not be running. The old client has to be gone
  // altogether.
  EXPECT_FALSE(firstTimer.lock() && firstTimer.lock()->running());
  EXPECT_TRUE(firstClient.expired());
  ASSERT_TRUE(s->_timer && s->_timer->running());

  engine.advance(kFullscreenConnectMs + 10);
  int base = fullscreen();  // the launch's and the new client's ready events
  EXPECT_EQ(base, 2);
  engine.advance(kAdIntervalMs * 3);
  // Three intervals, three adverts. A first timer still ticking beside the new one would add its
  // own and push the count higher.
  EXPECT_EQ(fullscreen() - base, 3);

  // The shell must stop the timer of the second start-up here, not the one it had at first.
  engine::Event deactivate(engine::Event::DEACTIVATE);
  s->handleDeactivate(deactivate);
  engine.advance(kAdIntervalMs * 3);
  EXPECT_EQ(fullscreen() - base, 3);
}

TEST_F(AdsTest, SwitchedOffTheLayerMakesNoTimerNoClientsAndShowsNothing) {
  set("ads.enabled", "false");
  auto s = startShell();
  engine.advance(kAdIntervalMs * 2);
  // It is not enough that nothing is shown: the timer and both clients must not even exist.
  EXPECT_FALSE(s->_timer);
  EXPECT_FALSE(s->videoAdClient);
  EXPECT_FALSE(s->fullscreenAdClient);
  EXPECT_EQ(fullscreen() + video(), 0);
  EXPECT_FALSE(AdPanel::current());
}

TEST_F(AdsTest, TheProbesReadTheCounts) {
  engine::Probes probes;
  registerAdProbes(probes);
  set("ads.video.completes", "false");
  auto s = startShell();
  engine.advance(kAdIntervalMs + kVideoAdMs + 100);
  // The launch advert and the one that follows the unfinished video make 2; the video has a count
  // of its own.
  EXPECT_EQ(probes.read("ads.fullscreen")->asNumber(), 2);
  EXPECT_EQ(probes.read("ads.video")->asNumber(), 1);
}

// Drawn on the stage (the project's art), an advert covers the app and alone takes presses.
class AdOverlayTest : public ::testing::Test {
 protected:
  AdOverlayTest() {
    resetAdCounts();
    engine.config().set("ads.display", "overlay");
  }
  ~AdOverlayTest() override { resetAdCounts(); }

  static engine::EngineOptions withArt() {
    engine::EngineOptions o;
    o.config = app::defaultSettings();
    o.artRoot = TOYPHONE_SOURCE_DIR "/art";
    return o;
  }
  // Presses the centre of obj's bounds on the stage.
  void press(const engine::DisplayObject& obj) {
    // Bounds are taken on the stage, so the press lands on the button even when the advert is
    // turned or scaled.
    engine::Rectangle r = obj.getBounds(&engine.stage());
    engine.stage().pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    engine.stage().pointerUp(r.x + r.width / 2, r.y + r.height / 2);
  }

  engine::Engine engine{withArt()};
};

TEST_F(AdOverlayTest, AFullscreenAdIsMarkedTakesEveryPressAndItsCloseButtonClosesIt) {
  // Stands in for the app: it fills the 480 x 800 stage and counts the presses that reach it, so a
  // press let through by the advert would show.
  auto app = std::make_shared<engine::Sprite>();
  app->graphics().beginFill(0x8FD3F4);
  app->graphics().drawRect(0, 0, 480, 800);
  app->graphics().endFill();
  int appPresses = 0;
  app->addEventListener(engine::MouseEvent::MOUSE_DOWN, [&](engine::Event&) { ++appPresses; }).detach();
  engine.stage().addChild(app);

  auto client = FullscreenAdClient::create(engine.context(), AdSettings::fromConfig(engine.config()).fullscreenAppId);
  client
      ->addEventListener(FullscreenAdClient::READY,
                         [&](engine::Event&) {
                           client->show();
                           client->create();
                         })
      .detach();
  engine.advance(kFullscreenConnectMs + 10);
  auto panel = AdPanel::current();
  ASSERT_TRUE(panel);
  // The highest index is the top of the stage, where the panel is drawn over everything and meets
  // presses first.
  EXPECT_EQ(engine.stage().getChildIndex(panel.get()), engine.stage().numChildren() - 1);
  EXPECT_TRUE(panel->content()->getChildByName("badge"));
  auto close = panel->content()->getChildByName("close_btn");
  ASSERT_TRUE(close);
  EXPECT_GE(close->width(), 64);

  // Something the app puts on the stage later goes below the advert.
  engine.stage().addChild(std::make_shared<engine::Sprite>());
  // The new child was added on top, so the panel needs a frame to move back above it.
  engine.runFrames(1);
  EXPECT_EQ(engine.stage().getChildIndex(panel.get()), engine.stage().numChildren() - 1);
  engine.stage().pointerDown(100, 700);
  engine.stage().pointerUp(100, 700);
  EXPECT_EQ(appPresses, 0);

  press(*close);
  EXPECT_FALSE(AdPanel::current());
  // The test's own pointer keeps the panel alive, which lets it check that the panel has left the
  // stage and is not merely no longer current.
  EXPECT_FALSE(panel->parent());
  engine.stage().pointerDown(100, 700);
  // The same spot that the advert covered a moment ago now reaches the app, exactly once.
  EXPECT_EQ(appPresses, 1);
}

// A game turns the window's view back by 90°: the advert lies turned the other way, so it
// reads upright there, within the stage, and its close button stays as big and still closes
// it. Back on a phone screen it stands as drawn again.
TEST_F(AdOverlayTest, InAViewTurnedForAGameTheAdvertStandsUprightAndItsCloseButtonWorks) {
  engine.stage().setViewTurn(270);
  auto client = FullscreenAdClient::create(engine.context(), AdSettings::fromConfig(engine.config()).fullscreenAppId);
  client->addEventListener(FullscreenAdClient::READY, [&](engine::Event&) { client->show(); }).detach();
  engine.advance(kFullscreenConnectMs + 10);
  auto panel = AdPanel::current();
  ASSERT_TRUE(panel);
  const auto& art = panel->content();
  // A view turned by 270 and art turned by 90 make 360, so the advert reads upright. The half
  // pixel allowed below is for rounding.
  EXPECT_EQ(art->rotation(), 90);
  engine::Rectangle drawn = art->getBounds(&engine.stage());
  EXPECT_GE(drawn.x, -0.5);
  EXPECT_LE(drawn.x + drawn.width, 480.5);
  EXPECT_GE(drawn.y, -0.5);
  EXPECT_LE(drawn.y + drawn.height, 800.5);
  auto close = art->getChildByName("close_btn");
  ASSERT_TRUE(close);
  engine::Rectangle button = close->getBounds(&engine.stage());
  // The smaller side is what counts, as a quarter turn swaps width and height.
  EXPECT_GE(std::min(button.width, button.height), 64) << "a fingertip's size in the turned view too";
  EXPECT_GE(button.x, 0);
  EXPECT_LE(button.x + button.width, 480);

  engine.stage().setViewTurn(0);
  engine.runFrames(1);
  EXPECT_EQ(art->rotation(), 0);
  EXPECT_EQ(art->scaleX(), 1);
  // For the same reason the width now is compared with the height measured in the turned view:
  // they are the same side of the button.
  EXPECT_NEAR(close->getBounds(&engine.stage()).width, button.height, 0.01) << "the close button as drawn";
  engine.stage().setViewTurn(270);
  engine.runFrames(1);
  // Turned once more before the press, so closing is tried in the game's view and after the advert
  // has changed its angle twice.
  press(*close);
  EXPECT_FALSE(AdPanel::current());
}

TEST_F(AdOverlayTest, AVideoCountsDownAndClosingItEarlyReportsThatItDidNotFinish) {
  AdSettings settings = AdSettings::fromConfig(engine.config());
  auto video = std::make_shared<VideoAdClient>(engine.context(), settings);
  std::vector<std::string> codes;
  video->addEventListener(VideoAdEvent::STATUS, [&](engine::Event& e) { codes.push_back(e.as<VideoAdEvent>().code()); })
      .detach();
  video->configure(kVideoAdVersion, settings.videoAppId, settings.videoZoneId);
  // The video is not there at once after configure(); this waits for the change that makes it
  // available.
  engine.advance(1100);
  ASSERT_TRUE(video->isAdAvailable(settings.videoZoneId));
  video->showAd(settings.videoZoneId);
  auto panel = AdPanel::current();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->content()->getChildByName("badge"));
  auto count = panel->content()->getChild<engine::TextField>("count");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->text(), "5");
  // Two whole seconds have passed, so 5 - 2 = 3. The 10 ms keep the check clear of the moment the
  // number changes.
  engine.advance(2010);
  EXPECT_EQ(count->text(), "3");
  // While one video is showing, another cannot be had from the same zone.
  EXPECT_FALSE(video->isAdAvailable(settings.videoZoneId));

  press(*panel->content()->getChildByName("close_btn"));
  EXPECT_FALSE(AdPanel::current());
  // Runs on past the time when the video would have ended by itself. The closed video must not
  // report a second finish.
  engine.advance(kVideoAdMs);
  // The complete list in its order, so an extra or repeated report fails as surely as a missing
  // one.
  EXPECT_EQ(codes, (std::vector<std::string>{"AdAvailabilityChange|true", "AdStarted", "AdFinished|false"}));
}

}  // namespace
}  // namespace shell
