#include "parent/ParentCorner.h"

#include "engine/Context.h"
#include "engine/device/Config.h"
#include "engine/driver/Probes.h"
#include "promo/GrownUpGate.h"

namespace parent {

ParentCorner::ParentCorner(engine::Context& context, engine::Config& settings,
                           std::shared_ptr<promo::GrownUpGate> gate, Options options)
    : ctx_(context),
      gate_(gate),
      changes_(settings, std::move(options.settingsFile), std::move(options.fixed)),
      playTime_(
          context, std::move(options.today),
          [gate](std::function<void()> onRight) { gate->ask(std::move(onRight)); }, &changes_) {}

void ParentCorner::start() { playTime_.start(); }

void ParentCorner::registerProbes(engine::Probes& probes) {
  probes.setProbe("play.minutesToday", [this] { return engine::Value(playTime_.clock().minutesToday()); });
  probes.setProbe("play.limit", [this] { return engine::Value(ctx_.settings().getString("play.limit")); });
  probes.setProbe("play.goodnight", [this] { return engine::Value(playTime_.goodnightShown()); });
}

void resolveParentCorner(engine::Config& config, bool window) {
  if (config.getString("parent.corner").empty()) config.set("parent.corner", window ? "true" : "false");
}

}  // namespace parent
