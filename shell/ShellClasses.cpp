#include "shell/ShellClasses.h"

#include "engine/device/ClassRegistry.h"
#include "shell/ChatColumn.h"
#include "shell/Keypad.h"
#include "shell/Preloader2.h"
#include "shell/Preloader3.h"
#include "shell/TypingDots.h"

namespace shell {

void registerShellClasses(engine::ClassRegistry& registry) {
  registry.registerClass("PhoneShell", [] { return std::make_shared<PhoneShell>(); });
  registry.registerClass("Keypad", [] { return std::make_shared<Keypad>(); });
  registry.registerClass("Preloader2", [] { return std::make_shared<Preloader2>(); });
  registry.registerClass("Preloader3", [] { return std::make_shared<Preloader3>(); });
  registry.registerClass("TypingDots", [] { return std::make_shared<TypingDots>(); });
  for (int chat = 1; chat <= 3; ++chat)
    registry.registerClass("ChatColumn" + std::to_string(chat), [chat] { return std::make_shared<ChatColumn>(chat); });
}

std::shared_ptr<PhoneShell> createPhoneShell() { return std::make_shared<PhoneShell>(); }

}  // namespace shell
