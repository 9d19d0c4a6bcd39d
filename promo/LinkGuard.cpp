#include "promo/LinkGuard.h"

#include <memory>

#include "engine/Context.h"
#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/display/Stage.h"
#include "engine/driver/Probes.h"
#include "promo/LinkGate.h"

namespace promo {

namespace {

// One gate per run, shown again for each opening, and the question it asked last.
struct GateKeeper {
  engine::Context& ctx;
  std::shared_ptr<LinkGate> gate;
  GateQuestion last;

  int pick(int low, int high) const { return low + static_cast<int>(ctx.random() * (high - low + 1)); }

  // Sums of 2..9 and 2..9, products of 2..5 and 2..9: easy for a grown-up, hard to guess, and
  // never the same question twice running, so nothing is learnt by heart.
  GateQuestion next() {
    GateQuestion q;
    do {
      q.product = ctx.random() < 0.5;
      q.a = q.product ? pick(2, 5) : pick(2, 9);
      q.b = pick(2, 9);
    } while (q == last);
    last = q;
    return q;
  }

  void ask(std::function<void()> open) {
    if (!gate) gate = std::make_shared<LinkGate>(ctx);
    // A second opening while the gate is up (nothing below takes presses then) is dropped.
    if (gate->parent()) return;
    gate->ask(next(), std::move(open));
  }
};

std::shared_ptr<LinkGate> shownGate(engine::Context& ctx) {
  auto gate = std::dynamic_pointer_cast<LinkGate>(ctx.stage().getChildByName("gate"));
  return gate;
}

}  // namespace

bool gateWanted(const engine::Context& context, bool window) {
  std::string gate = context.settings().getString("links.gate");
  return gate.empty() ? window : gate == "true";
}

void guardLinks(engine::Context& context, bool window) {
  auto& device = context.device();
  if (!context.settings().getBool("links.enabled")) {
    device.setUrlGate([](const std::string&, std::function<void()>) {});
    return;
  }
  if (!gateWanted(context, window)) {
    device.setUrlGate({});
    return;
  }
  auto keeper = std::make_shared<GateKeeper>(GateKeeper{context, nullptr, {}});
  device.setUrlGate([keeper](const std::string&, std::function<void()> open) { keeper->ask(std::move(open)); });
}

void registerGateProbes(engine::Probes& probes, engine::Context& context) {
  engine::Context* ctx = &context;
  probes.setProbe("gate.question", [ctx] {
    auto gate = shownGate(*ctx);
    return gate ? engine::Value(gate->question().text()) : engine::Value();
  });
  probes.setProbe("gate.answer", [ctx] {
    auto gate = shownGate(*ctx);
    return gate ? engine::Value(gate->question().answer()) : engine::Value();
  });
  probes.setProbe("gate.shown", [ctx] { return engine::Value(shownGate(*ctx) != nullptr); });
}

}  // namespace promo
