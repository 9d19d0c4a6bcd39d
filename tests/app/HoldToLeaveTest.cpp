#include "app/HoldToLeave.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(HoldToLeave, OnlyAnUnbrokenHoldOfTheWholeTimeIsDueAndOnce) {
  HoldToLeave hold(3000);
  EXPECT_FALSE(hold.due(10'000)) << "nothing held";
  hold.press(0);
  EXPECT_FALSE(hold.due(2999));
  hold.press(2500);  // a key repeat is not a new start
  EXPECT_TRUE(hold.due(3000));
  EXPECT_FALSE(hold.due(9000)) << "once per hold";

  hold.release();
  hold.press(10'000);
  hold.release();  // let go early: a toddler's press
  hold.press(12'000);
  EXPECT_FALSE(hold.due(14'500));
  EXPECT_TRUE(hold.due(15'000));
}

}  // namespace
}  // namespace app
