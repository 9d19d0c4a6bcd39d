/*
 * Prepares the options an engine is built with, then puts a phone on that engine's stage.
 */
#include "bench/PhoneAssets.h"

#include <filesystem>

#include "app/ClassList.h"
#include "app/Settings.h"
#include "engine/device/Config.h"
#include "engine/display/Stage.h"
#include "shell/ShellClasses.h"

namespace bench {

engine::EngineOptions phoneAssets() {
  engine::EngineOptions options;
  options.config = app::defaultSettings();
  options.artRoot = TOYPHONE_SOURCE_DIR "/art";
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path sounds = exe.parent_path().parent_path() / "sounds";
  // The first ec test must come before is_directory, which overwrites ec. For a binary at
  // /out/bench/run the folder tried is /out/sounds; when it is missing, soundRoot keeps its
  // default.
  if (!ec && std::filesystem::is_directory(sounds, ec)) options.soundRoot = sounds;
  return options;
}

std::shared_ptr<engine::DisplayObject> startPhone(engine::Engine& engine, bool ads) {
  engine.config().set("ads.enabled", ads ? "true" : "false");
  if (ads) {
    engine.config().set("ads.display", "overlay");
    engine.config().set("ads.video.supported", "false");
  }
  // The ad settings and the classes are in place before the shell is created.
  app::registerAllClasses(engine.classes());
  auto phone = shell::createPhoneShell(engine.context());
  engine.stage().addChild(phone);
  return phone;
}

}  // namespace bench
