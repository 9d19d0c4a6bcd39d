#pragma once
#include <memory>

#include "shell/PhoneShell.h"

namespace engine {
class ClassRegistry;
}

namespace shell {

// Registers the shell's code classes by name: PhoneShell, Keypad, Preloader2, Preloader3,
// TypingDots and ChatColumn1 to 3 (each built on the authored clip of its name where the art has one).
void registerShellClasses(engine::ClassRegistry& registry);

// A new phone on its first screen; its start-up runs in the first frame on the stage.
std::shared_ptr<PhoneShell> createPhoneShell(engine::Context& context);

}  // namespace shell
