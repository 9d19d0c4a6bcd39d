/*
 * Registers factories under names and checks what creating by name gives back. A later factory
 * replaces an earlier one, and each create runs the factory again. An unknown name or an object of
 * another type gives null, while an exception thrown by the factory reaches the caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/ClassRegistry.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// from records which factory made the object, so the test can tell the replaced one from its
// replacement.
struct Symbol : EventDispatcher {
  explicit Symbol(std::string f) : from(std::move(f)) {}
  std::string from;
};
struct Other : EventDispatcher {};

TEST_F(EngineTest, LaterRegistrationReplacesEarlierAndEachCreateIsNew) {
  ClassRegistry& r = engine.classes();
  r.registerClass("Cup_obj", [](engine::Context&) { return std::make_shared<Symbol>("art"); });
  r.registerClass("Cup_obj", [](engine::Context&) { return std::make_shared<Symbol>("code"); });
  r.registerClass("Arrow_obj", [](engine::Context&) { return std::make_shared<Other>(); });
  EXPECT_TRUE(r.has("Arrow_obj") && r.has("Cup_obj"));

  auto a = r.create<Symbol>("Cup_obj");
  auto b = r.create<Symbol>("Cup_obj");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->from, "code");
  // Both objects are still held here, so different addresses prove two separate objects.
  EXPECT_NE(a, b);
  EXPECT_NE(r.create("Arrow_obj"), nullptr);
  EXPECT_EQ(r.create<Symbol>("Arrow_obj"), nullptr);  // registered, but not a Symbol
}

TEST_F(EngineTest, UnknownNamesFactoryErrorsAndEmptyFactories) {
  ClassRegistry& r = engine.classes();
  EXPECT_FALSE(r.has("Nope"));
  EXPECT_EQ(r.create("Nope"), nullptr);
  EXPECT_EQ(r.create<Symbol>("Nope"), nullptr);

  r.registerClass("Broken",
                  [](engine::Context&) -> std::shared_ptr<EventDispatcher> { throw std::runtime_error("bad art"); });
  // Registering does not run the factory, so the name is known and the error comes only from
  // create.
  EXPECT_TRUE(r.has("Broken"));
  EXPECT_THROW(r.create("Broken"), std::runtime_error);

  // A null factory is refused at registration, and the name must stay unknown afterwards.
  EXPECT_THROW(r.registerClass("Empty", nullptr), std::invalid_argument);
  EXPECT_FALSE(r.has("Empty"));

  ClassRegistry alone;  // belongs to no engine: nothing to hand a factory
  alone.registerClass("Cup_obj", [](engine::Context&) { return std::make_shared<Symbol>("art"); });
  EXPECT_THROW(alone.create("Cup_obj"), std::logic_error);
}

}  // namespace
