// The config reader on arbitrary file bytes, held to the app's own table of settings: loading
// never throws and never crashes, and every value it accepts reads back as its setting's type.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Settings.h"
#include "engine/device/Config.h"
#include "engine/device/SettingsSchema.h"
#include "tests/fuzz/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Config config = app::defaultSettings();
  std::string error;
  if (config.loadFile(fuzz::writeScratch("fuzz.conf", data, size), &error)) {
    for (const std::string& key : config.keys()) {
      switch (config.schema().find(key)->type) {
        case engine::SettingType::Bool: config.getBool(key); break;
        case engine::SettingType::Int: config.getInt(key); break;
        case engine::SettingType::Number: config.getDouble(key); break;
        default: config.getString(key); break;
      }
    }
  }
  // The same bytes as one --set.
  config.applyOverride(std::string(reinterpret_cast<const char*>(data), size), &error);
  return 0;
}
