/*
 * Presses the promotion's clips on the project's art and checks which addresses the device was
 * asked to open. A test places a clip, which also runs its first frame, then presses the middle of
 * one of its parts and reads opened(). No link gate is installed here, so an address is expected
 * in that list straight after the press. The list keeps growing during a test, which is why the
 * loops remember its size before pressing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "promo/Banner.h"
#include "promo/PromoClasses.h"
#include "tests/shell/PromoFixture.h"

namespace promo {
namespace {

// The project's art with the promotion's classes over it; each clip is put on the stage and
// given its first frame before it is pressed.
class PromoTest : public PromoArtTest {
 protected:
  // Each clip stands alone on the stage.
  engine::MovieClipPtr place(const std::string& name) {
    // Clearing the stage first keeps a clip from an earlier round from lying over the new one and
    // taking its press. Clips placed before are off the stage after this call.
    engine.stage().removeChildren();
    return PromoArtTest::place(name);
  }
};

TEST_F(PromoTest, YesOnTheRatePromptOpensTheStoreOfTheDevicesMaker) {
  struct Case {
    const char* maker;
    const char* address;
  };
  // Any text around "Android" should still lead to the market address, as the Samsung case shows,
  // while "Linux" expects the same address as "iOS" and "desktop" has a page of its own.
  const Case cases[] = {
      {"Android", "market://details?id=air.android.Velmora&reviewId=0"},
      {"Samsung Android 14", "market://details?id=air.android.Velmora&reviewId=0"},
      {"iOS",
       "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
       "?type=Purple+Software&id=air.0000000000"},
      {"Linux",
       "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
       "?type=Purple+Software&id=air.0000000000"},
      {"desktop", "https://example.com/toyphone/reviews"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maker);
    engine.device().setMaker(c.maker);
    auto prompt = place("feedbackcopy_38");
    auto menu = prompt->getChild<engine::DisplayObjectContainer>("feedbackMenu");
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->visible());
    press(*prompt->getChildByName("feedbackButton"));
    EXPECT_TRUE(menu->visible());
    // A second press must leave the menu open: the button shows it and does not toggle it.
    press(*prompt->getChildByName("feedbackButton"));
    EXPECT_TRUE(menu->visible());
    size_t before = opened().size();
    press(*menu->getChildByName("yes"));
    ASSERT_EQ(opened().size(), before + 1);
    EXPECT_EQ(opened().back(), c.address);
    EXPECT_FALSE(menu->visible());
  }
}

TEST_F(PromoTest, NoHidesTheMenuWithoutOpeningAnything) {
  auto prompt = place("feedbackcopy_38");
  auto menu = prompt->getChild<engine::DisplayObjectContainer>("feedbackMenu");
  menu->setVisible(true);  // as the finale shows it
  // The menu was shown directly, without feedbackButton, so this covers the no button alone.
  press(*menu->getChildByName("no"));
  EXPECT_FALSE(menu->visible());
  EXPECT_TRUE(opened().empty());
}

TEST_F(PromoTest, TheSocialButtonOpensTheConfiguredPage) {
  engine.config().set("social.page", "https://social.example.org/ours");
  auto button = place("Symbol109_37");
  press(*button);
  // Comparing the whole list also catches a press that opens the page twice.
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://social.example.org/ours"}));
}

TEST_F(PromoTest, EveryBannerStandsStillAndOpensItsPageOnEachPress) {
  const char* banners[] = {
      "banner_1_btncopy9_511",   "banner_1_btncopy10_541",  "banner_1_btncopy11_2008", "banner_1_btncopy12_1955",
      "banner_1_btncopy13_1980", "banner_1_btncopy14_2032", "banner_1_btncopy15_2039", "banner_1_btncopy16_2012",
      "banner_1_btncopy17_2046", "banner_1_btncopy18_1925", "banner_1_btncopy20_1998", "banner_1_btncopy21_2051",
      "banner_1_btncopy22_751",  "banner_1_btncopy3",       "banner_1_btncopy4",       "banner_1_btncopy5",
      "banner_1_btncopy27",      "banner_1_btncopy28",      "banner_1_btncopy29",      "banner_1_btncopy30"};
  for (const char* name : banners) {
    SCOPED_TRACE(name);
    auto clip = place(name);
    auto banner = std::dynamic_pointer_cast<Banner>(clip);
    ASSERT_TRUE(banner);
    auto blink = banner->getChild<engine::MovieClip>("blink");
    ASSERT_TRUE(blink);
    EXPECT_TRUE(banner->getChildByName("frame"));
    // Without more than one frame in the art, staying on frame 1 would prove nothing about the
    // banner stopping its blink.
    ASSERT_GT(blink->totalFrames(), 1);  // animated in the art
    engine.runFrames(10);
    EXPECT_EQ(blink->currentFrame(), 1);
    EXPECT_FALSE(blink->isPlaying());

    std::string address = "https://games.example.org/Games/" + std::string(name);
    // The address is set after the banner was placed, so the banner has to look it up when pressed
    // and not when it is created.
    engine.config().set("promo.banner." + std::string(name), address);
    size_t before = opened().size();
    press(*banner);
    // Two presses must give two entries, so a banner may not switch itself off after its first
    // opening.
    press(*banner);
    ASSERT_EQ(opened().size(), before + 2);
    EXPECT_EQ(opened()[before], address);
    EXPECT_EQ(opened()[before + 1], address);
  }
}

TEST_F(PromoTest, BannersNestedPartsStandStillToo) {
  auto banner = place("banner_1_btncopy16_2012");
  for (const char* part : {"babyMc", "hearts"}) {
    SCOPED_TRACE(part);
    auto clip = banner->getChild<engine::MovieClip>(part);
    ASSERT_TRUE(clip);
    // Parts nested in the banner have timelines of their own, so stopping the banner's would not
    // be enough to hold them on frame 1.
    engine.runFrames(5);
    EXPECT_EQ(clip->currentFrame(), 1);
  }
}

TEST_F(PromoTest, ThePagerStepsThroughItsBannersAndDoesNothingAtItsEnds) {
  auto pager = place("BannerPager");
  // With at least three frames, frame 2 is neither end, so the first step forward is told apart
  // from arriving at the last banner.
  ASSERT_GT(pager->totalFrames(), 2);
  engine.runFrames(5);
  EXPECT_EQ(pager->currentFrame(), 1);
  auto pre = pager->getChildByName("pre_btn");
  auto next = pager->getChildByName("next_btn");
  ASSERT_TRUE(pre && next);
  press(*pre);
  EXPECT_EQ(pager->currentFrame(), 1);
  press(*next);
  EXPECT_EQ(pager->currentFrame(), 2);
  // Starting on frame 2, this presses more often than there are frames left: with 5 frames, three
  // of the 7 presses reach the last and four more must leave it there, without wrapping to the
  // first.
  for (int i = 0; i < pager->totalFrames() + 2; ++i) press(*next);
  EXPECT_EQ(pager->currentFrame(), pager->totalFrames());
  press(*pre);
  EXPECT_EQ(pager->currentFrame(), pager->totalFrames() - 1);
  // Paging must not count as pressing the banner on show.
  EXPECT_TRUE(opened().empty());
}

}  // namespace
}  // namespace promo
