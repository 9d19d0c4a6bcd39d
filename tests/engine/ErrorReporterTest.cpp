#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/events/ErrorReporter.h"

using namespace engine;

namespace {

class ErrorReporterTest : public EngineTest {
 protected:
  void SetUp() override {
    setErrorHandler([this](const std::string& m) { errors.push_back(m); });
    outer->setName("outer");
    inner->setName("inner");
    outer->addChild(inner);
  }
  void TearDown() override { setErrorHandler(nullptr); }

  std::vector<std::string> errors;
  std::shared_ptr<Sprite> outer = box(0, 0, 100, 100), inner = box(10, 10, 20, 20);
};

TEST_F(ErrorReporterTest, AFailingListenerIsNamedWithItsEventAndTheOthersStillRun) {
  std::string log;
  inner->addEventListener("poke", [&](Event&) { log += "a"; }).detach();
  outer->addEventListener("poke", [](Event&) { throw std::out_of_range("no scene 15"); }).detach();
  outer->addEventListener("poke", [&](Event&) { log += "b"; }).detach();
  inner->dispatchEvent("poke", true);
  EXPECT_EQ(log, "ab");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "error in the \"poke\" listener on engine::Sprite \"outer\" (sent to engine::Sprite \"inner\"): "
            "no scene 15");
}

// Out of memory, a handler stops half way: nothing after it runs, no guard on the way up takes
// it for an ordinary error, and the program's top gets it with the place it happened.
TEST_F(ErrorReporterTest, RunningOutOfMemoryInACallbackEndsEverythingAboveIt) {
  std::string log;
  inner->addEventListener("poke", [](Event&) { throw std::bad_alloc(); }).detach();
  inner->addEventListener("poke", [&](Event&) { log += "after"; }).detach();
  outer->addEventListener("poke", [&](Event&) { log += "outer"; }).detach();
  // The failing dispatch runs inside a timer and another listener, each with its own guard.
  engine.stage().addEventListener("tick", [&](Event&) { inner->dispatchEvent("poke", true); }).detach();
  engine.scheduler().scheduleAfter(10000, [&] { engine.stage().dispatchEvent("tick"); });
  try {
    engine.advance(100);
    ADD_FAILURE() << "the error was swallowed";
  } catch (const CallbackAborted& e) {
    EXPECT_STREQ(e.what(), "out of memory in the \"poke\" listener on engine::Sprite \"inner\" (std::bad_alloc)");
  }
  EXPECT_EQ(log, "");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
