#pragma once
#include <memory>

#include "engine/device/Config.h"
#include "engine/device/SettingsSchema.h"

namespace app {

// The table of every setting the app and its modules read: config/toyphone.conf documents the
// same keys with the same defaults, and every file and --set is checked against it at start. A
// setting whose default depends on where the phone runs (in a window or headless) gives both
// in its row; the app settles them once its settings are loaded (Config::resolveRunDefaults).
const std::shared_ptr<const engine::SettingsSchema>& settingsSchema();

// Settings held to the table, with no value of their own yet: every key reads as its default.
engine::Config defaultSettings();

}  // namespace app
