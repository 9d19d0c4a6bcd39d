/*
 * Chooses by two settings whether the device drops an address, opens it directly or asks the gate
 * first. The choice is made when routeLinks runs, so a changed setting counts only after another
 * call. The probes find the LinkGate on the stage by its child name, without going through
 * GrownUpGate.
 */
#include "promo/LinkGuard.h"

#include <memory>

#include "engine/Context.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/display/Stage.h"
#include "engine/inspect/Probes.h"
#include "engine/text/Catalogue.h"
#include "promo/GrownUpGate.h"
#include "promo/LinkGate.h"

namespace promo {

namespace {

// The gate standing on the stage, if one is asking now.
std::shared_ptr<LinkGate> shownGate(engine::Context& ctx) {
  // The cast gives null both for a missing child and for one of another type.
  return std::dynamic_pointer_cast<LinkGate>(ctx.stage().getChildByName("gate"));
}

}  // namespace

std::shared_ptr<GrownUpGate> guardLinks(engine::Context& context) {
  auto gate = std::make_shared<GrownUpGate>(context);
  routeLinks(context, gate);
  return gate;
}

void routeLinks(engine::Context& context, const std::shared_ptr<GrownUpGate>& gate) {
  auto& device = context.device();
  // While links.enabled is false, links.gate is not even read: the handler set here returns
  // without running the opening.
  if (!context.settings().getBool("links.enabled"))
    device.setUrlGate([](const std::string&, const std::function<void()>&) {});
  else if (!context.settings().getBool("links.gate"))
    device.setUrlGate({});
  else
    device.setUrlGate([gate](const std::string&, std::function<void()> open) { gate->ask(std::move(open)); });
}

void registerGateProbes(engine::Probes& probes, engine::Context& context) {
  // The probes keep this pointer, so the context must outlive them.
  engine::Context* ctx = &context;
  probes.setProbe("gate.question", [ctx] {
    auto gate = shownGate(*ctx);
    return gate ? engine::Value(gate->question().text(ctx->catalogue())) : engine::Value();
  });
  probes.setProbe("gate.answer", [ctx] {
    auto gate = shownGate(*ctx);
    return gate ? engine::Value(gate->question().answer()) : engine::Value();
  });
  probes.setProbe("gate.shown", [ctx] { return engine::Value(shownGate(*ctx) != nullptr); });
}

}  // namespace promo
