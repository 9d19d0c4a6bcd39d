#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/ClassRegistry.h"

using namespace engine;

namespace {

struct Symbol : EventDispatcher {
  explicit Symbol(std::string f) : from(std::move(f)) {}
  std::string from;
};
struct Other : EventDispatcher {};

TEST(ClassRegistry, LaterRegistrationReplacesEarlierAndEachCreateIsNew) {
  ClassRegistry r;
  r.registerClass("Cup_obj", [] { return std::make_shared<Symbol>("art"); });
  r.registerClass("Cup_obj", [] { return std::make_shared<Symbol>("code"); });
  r.registerClass("Arrow_obj", [] { return std::make_shared<Other>(); });
  EXPECT_EQ(r.names(), (std::vector<std::string>{"Arrow_obj", "Cup_obj"}));

  auto a = r.create<Symbol>("Cup_obj");
  auto b = r.create<Symbol>("Cup_obj");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->from, "code");
  EXPECT_NE(a, b);
  EXPECT_NE(r.create("Arrow_obj"), nullptr);
  EXPECT_EQ(r.create<Symbol>("Arrow_obj"), nullptr);  // registered, but not a Symbol
}

TEST(ClassRegistry, UnknownNamesFactoryErrorsAndEmptyFactories) {
  ClassRegistry r;
  EXPECT_FALSE(r.has("Nope"));
  EXPECT_EQ(r.create("Nope"), nullptr);
  EXPECT_EQ(r.create<Symbol>("Nope"), nullptr);

  r.registerClass("Broken", []() -> std::shared_ptr<EventDispatcher> { throw std::runtime_error("bad art"); });
  EXPECT_TRUE(r.has("Broken"));
  EXPECT_THROW(r.create("Broken"), std::runtime_error);

  EXPECT_THROW(r.registerClass("Empty", nullptr), std::invalid_argument);
  EXPECT_FALSE(r.has("Empty"));
}

}  // namespace
