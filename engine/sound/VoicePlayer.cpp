/*
 * Plays lines by id on a single channel with a queue behind it. say() and repeat() lead to
 * start(), which plays the sound and listens for its end; that end calls finished(), which starts
 * the next waiting line or lets the other sounds come back up. An empty speaking_ tells say() that
 * the channel is free. The duck moves in scheduled steps of its own towards duckTarget_, so a
 * change of line only has to set the target.
 */
#include "engine/sound/VoicePlayer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/events/Event.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

// A manifest's lines (id -> sound name); a missing or broken one gives none and says why in error.
std::map<std::string, std::string> readManifest(const std::filesystem::path& manifest, std::string& error) {
  std::map<std::string, std::string> files;
  std::ifstream in(manifest);
  if (!in) {
    error = manifest.string() + ": cannot be read";
    return files;
  }
  try {
    const auto j = nlohmann::json::parse(in);
    for (const auto& entry : j.at("lines").items()) {
      std::filesystem::path file = entry.value().at("file").get<std::string>();
      // Only the stem is kept, so "hello.ogg" gives "hello"; an entry whose stem is not a valid
      // sound name is left out without an error.
      const std::string name = file.stem().string();
      if (SoundLibrary::isValidName(name)) files[entry.key()] = name;
    }
  } catch (const std::exception& e) {
    // One malformed entry drops the lines read before it too, so a manifest counts whole or not at
    // all.
    files.clear();
    error = manifest.string() + ": " + e.what();
  }
  return files;
}

bool isLanguageCode(const std::string& code) {
  return (code.size() == 2 || code.size() == 3) &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

VoicePlayer::VoicePlayer(SoundMixer& mixer, const std::filesystem::path& directory)
    : mixer_(mixer), directory_(directory), library_(mixer, directory) {
  if (directory.empty()) return;
  ownFiles_ = readManifest(directory / "voices.json", loadError_);
  readLines();
}

void VoicePlayer::setLanguage(const std::string& code) {
  // Silence comes first because readLines() replaces both the line table and the language's
  // library.
  stop();
  language_ = isLanguageCode(code) ? code : "";
  readLines();
}

void VoicePlayer::readLines() {
  files_.clear();
  // The folder's own lines go in first and the language's then replace them id by id. With a and b
  // here, and b and c in the language, a stays as it is while b and c come from the subfolder.
  for (const auto& [id, name] : ownFiles_) files_[id] = Line{name, false};
  languageLibrary_.reset();
  if (language_.empty() || directory_.empty()) return;
  languageLibrary_ = std::make_unique<SoundLibrary>(mixer_, directory_ / language_);
  std::string ignored;  // a language not built yet is said in the folder's own
  for (const auto& [id, name] : readManifest(directory_ / language_ / "voices.json", ignored))
    if (languageLibrary_->has(name)) files_[id] = Line{name, true};
}

size_t VoicePlayer::languageLineCount() const {
  return static_cast<size_t>(
      std::count_if(files_.begin(), files_.end(), [](const auto& entry) { return entry.second.inLanguage; }));
}

VoicePlayer::~VoicePlayer() {
  // A scheduled step holds this pointer, so it must not outlive the player.
  mixer_.scheduler().cancel(ramp_);
  if (channel_) channel_->stop();
}

void VoicePlayer::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) stop();
}

void VoicePlayer::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (channel_) channel_->setSoundTransform(SoundTransform{volume_, 0});
}

void VoicePlayer::say(const std::string& id) {
  if (!enabled_ || !has(id)) return;
  if (speaking_.empty()) {
    start(id);
  } else if (std::find(queue_.begin(), queue_.end(), id) == queue_.end()) {
    queue_.push_back(id);
  }
}

void VoicePlayer::repeat(const std::string& id) {
  if (!enabled_ || !has(id)) return;
  queue_.clear();
  if (channel_) channel_->stop();
  channel_.reset();
  start(id);
}

void VoicePlayer::stop() {
  queue_.clear();
  completion_ = {};
  if (channel_) channel_->stop();
  channel_.reset();
  speaking_.clear();
  duckTo(1.0);
}

void VoicePlayer::start(const std::string& id) {
  completion_ = {};
  const Line& line = files_.at(id);
  auto sound = (line.inLanguage ? *languageLibrary_ : library_).create(line.name);
  channel_ = sound ? sound->play(0, 0, SoundTransform{volume_, 0}) : nullptr;
  // The oldest id makes room before the new one goes in, which keeps the list at its limit. A line
  // counts here even if its sound then fails to play.
  if (spoken_.size() == kKeptSpokenLines) spoken_.erase(spoken_.begin());
  spoken_.push_back(id);
  if (!channel_) {
    // A voice that cannot play takes no turn.
    speaking_.clear();
    // The next waiting line may fail in turn, but each round takes one off the queue, so this
    // comes to an end.
    finished();
    return;
  }
  speaking_ = id;
  mixer_.passDucking(*channel_);
  completion_ = channel_->addEventListener(Event::SOUND_COMPLETE, [this](Event&) { finished(); });
  duckTo(kDuckGain);
}

void VoicePlayer::finished() {
  channel_.reset();
  speaking_.clear();
  // The duck stays down from one line to the next; it is released only when nothing waits.
  if (!queue_.empty()) {
    // Copied out, since erasing the front would invalidate a reference to it.
    std::string next = queue_.front();
    queue_.erase(queue_.begin());
    start(next);
    return;
  }
  duckTo(1.0);
}

void VoicePlayer::duckTo(double target) {
  duckTarget_ = target;
  // A ramp under way reads the new target at its next step, so a second one is never started
  // beside it.
  if (!ramp_ && mixer_.duckGain() != target) rampStep();
}

void VoicePlayer::rampStep() {
  ramp_ = 0;
  // 0.684 * 10 / 250 is about 0.027 a step, so the full way takes about 25 steps. The limit at the
  // target keeps the last one from overshooting.
  const double step = (1.0 - kDuckGain) * kRampStepMs / kRampMs;
  const double now = mixer_.duckGain();
  const double next = now < duckTarget_ ? std::min(now + step, duckTarget_) : std::max(now - step, duckTarget_);
  mixer_.setDuckGain(next);
  if (std::fabs(next - duckTarget_) > 1e-9)
    ramp_ = mixer_.scheduler().scheduleAfter(msToMicros(kRampStepMs), [this] { rampStep(); });
}

}  // namespace engine
