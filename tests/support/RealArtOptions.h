#pragma once
#include "app/Settings.h"
#include "engine/Engine.h"

// The options of an engine on the project's real art and built sounds, with the app's settings.
inline engine::EngineOptions realArtOptions() {
  engine::EngineOptions o;
  o.config = app::defaultSettings();
  o.artRoot = TOYPHONE_SOURCE_DIR "/art";
  o.soundRoot = TOYPHONE_BUILD_DIR "/sounds";
  return o;
}
