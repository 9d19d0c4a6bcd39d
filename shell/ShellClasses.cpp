/*
 * Gives the registry a factory for each shell class, so that a clip can be created by name with
 * the caller's context; createPhoneShell makes the phone directly, without the registry.
 */
#include "shell/ShellClasses.h"

#include "engine/device/ClassRegistry.h"
#include "shell/ChatColumn.h"
#include "shell/Keypad.h"
#include "shell/Preloader2.h"
#include "shell/Preloader3.h"
#include "shell/TypingDots.h"

namespace shell {

void registerShellClasses(engine::ClassRegistry& registry) {
  registry.registerClass("PhoneShell", [](engine::Context& c) { return std::make_shared<PhoneShell>(c); });
  registry.registerClass("Keypad", [](engine::Context& c) { return std::make_shared<Keypad>(c); });
  registry.registerClass("Preloader2", [](engine::Context& c) { return std::make_shared<Preloader2>(c); });
  registry.registerClass("Preloader3", [](engine::Context& c) { return std::make_shared<Preloader3>(c); });
  registry.registerClass("TypingDots", [](engine::Context& c) { return std::make_shared<TypingDots>(c); });
  // chat is captured by value because the factory runs after the loop has ended. For chat 2 the
  // name is ChatColumn2 and the factory passes 2 on.
  for (int chat = 1; chat <= 3; ++chat)
    registry.registerClass("ChatColumn" + std::to_string(chat),
                           [chat](engine::Context& c) { return std::make_shared<ChatColumn>(c, chat); });
}

std::shared_ptr<PhoneShell> createPhoneShell(engine::Context& context) { return std::make_shared<PhoneShell>(context); }

}  // namespace shell
