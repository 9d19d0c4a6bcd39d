/*
 * Checks Device's record of opened addresses, its active state and its maker name. The fixture
 * catches reported errors in a list, so a test can see that a failure inside an opener ends as a
 * message and not as an exception in the caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/events/ErrorReporter.h"

using namespace engine;

namespace {

class DeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    // The handler captures this fixture, so TearDown must remove it before the fixture is
    // destroyed.
    setErrorHandler([this](const std::string& m) { errors_.push_back(m); });
  }
  void TearDown() override { setErrorHandler(nullptr); }

  std::shared_ptr<Device> device_ = std::make_shared<Device>();
  std::vector<std::string> errors_;
};

TEST_F(DeviceTest, RecordsEveryAddressAndHandsItToTheOpener) {
  device_->openURL("https://a.example");  // headless: no opener, only recorded
  std::vector<std::string> opened;
  device_->setUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    // Returning false means the address was not opened, which is reported as an error; the address
    // is recorded all the same.
    return url != "bad:";
  });
  device_->openURL("https://b.example");
  device_->openURL("bad:");
  device_->setUrlOpener([](const std::string&) -> bool { throw std::runtime_error("no browser"); });
  device_->openURL("https://c.example");
  device_->setUrlOpener(nullptr);
  device_->openURL("https://a.example");

  EXPECT_EQ(device_->openedUrls(), (std::vector<std::string>{"https://a.example", "https://b.example",
                                                             "bad:", "https://c.example", "https://a.example"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://b.example", "bad:"}));
  ASSERT_EQ(errors_.size(), 2u);
  EXPECT_NE(errors_[0].find("bad:"), std::string::npos);
  EXPECT_EQ(errors_[1], "error in opening https://c.example: no browser");
}

TEST_F(DeviceTest, KeepsOnlyTheAddressesOpenedLast) {
  // Far more than the limit and not a multiple of it. The kept list must begin at index opens -
  // kKeptUrls, with the oldest dropped first.
  const size_t opens = 10 * Device::kKeptUrls + 3;
  for (size_t i = 0; i < opens; i++) device_->openURL("https://ad.example/" + std::to_string(i));
  const auto& kept = device_->openedUrls();
  ASSERT_EQ(kept.size(), Device::kKeptUrls);
  EXPECT_EQ(kept.front(), "https://ad.example/" + std::to_string(opens - Device::kKeptUrls));
  EXPECT_EQ(kept.back(), "https://ad.example/" + std::to_string(opens - 1));
}

TEST_F(DeviceTest, ActivateAndDeactivateDispatchOnlyOnChange) {
  std::string heard;
  // The letter shows that isActive() has already changed when the listener runs; a "?" would mean
  // the event came too early.
  device_->addEventListener(Event::ACTIVATE, [&](Event&) { heard += device_->isActive() ? "A" : "?"; }).detach();
  device_->addEventListener(Event::DEACTIVATE, [&](Event&) { heard += device_->isActive() ? "?" : "D"; }).detach();
  EXPECT_TRUE(device_->isActive());
  device_->activate();
  device_->deactivate();
  device_->deactivate();
  device_->activate();
  device_->activate();
  device_->deactivate();
  // The device starts active, so the first activate() is silent, as are the repeats. Only three of
  // the six calls change anything.
  EXPECT_EQ(heard, "DAD");
  EXPECT_FALSE(device_->isActive());
}

TEST_F(DeviceTest, MakerIsTheOneSetOrTheSystems) {
  EXPECT_FALSE(Device::systemMaker().empty());
  EXPECT_EQ(device_->maker(), Device::systemMaker());
#if defined(__linux__) && !defined(__ANDROID__)
  EXPECT_EQ(Device::systemMaker(), "Linux");
#endif
  device_->setMaker("Android");
  EXPECT_EQ(device_->maker(), "Android");
  device_->setMaker("");
  EXPECT_EQ(device_->maker(), Device::systemMaker());
}

}  // namespace
