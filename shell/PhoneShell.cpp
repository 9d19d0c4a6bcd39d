#include "shell/PhoneShell.h"

#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundChannel.h"

namespace shell {

PhoneShell::PhoneShell() : engine::MovieClip(engine::Engine::current().art().timeline("PhoneShell")) {}

PhoneShell::~PhoneShell() = default;

void PhoneShell::handleDeactivate(engine::Event&) {}

void PhoneShell::handleActivate(engine::Event&) {}

std::optional<engine::Value> PhoneShell::stateField(const std::string&) const { return std::nullopt; }

std::vector<std::string> PhoneShell::stateFieldNames() const { return {}; }

}  // namespace shell
