#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Connection.h"
#include "engine/sound/SoundChannel.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/sound/SoundMixer.h"
#include "engine/time/Scheduler.h"

namespace engine {

// Spoken lines, one at a time: a folder of voices (ID.ogg files and their manifest voices.json,
// line id -> file) said by line id, with a subfolder of the same kind for each further language
// (LANG/voices.json). A line said while another speaks waits for it, in order; a
// line said again on purpose (repeat) cuts what speaks and what waits. While a line speaks every
// other sound is ducked, ramping down and back up on the virtual clock.
class VoicePlayer {
 public:
  static constexpr double kDuckGain = 0.316;  // -10 dB under a voice
  static constexpr double kRampMs = 250;      // how long the duck takes to go down or come back
  static constexpr double kRampStepMs = 10;

  // Reads directory/voices.json; a missing or broken manifest leaves the player without lines
  // (nothing is said), and the reason in loadError().
  VoicePlayer(SoundMixer& mixer, const std::filesystem::path& directory);
  ~VoicePlayer();
  VoicePlayer(const VoicePlayer&) = delete;
  VoicePlayer& operator=(const VoicePlayer&) = delete;

  // Off: nothing is said, and what speaks stops.
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  // The voices' own volume (0..1).
  void setVolume(double volume);
  double volume() const { return volume_; }

  // Says each line in a language ("de"): from directory/LANG/ where its manifest has the line
  // and the line's file is there, else from the folder itself, line by line. "" (or a code that
  // is not two or three lower-case letters, which could reach outside the folder) is the
  // folder's own language alone. What speaks or waits is silenced.
  void setLanguage(const std::string& code);
  const std::string& language() const { return language_; }
  // How many lines are said in the language set (the rest in the folder's own).
  size_t languageLineCount() const;

  bool has(const std::string& id) const { return files_.count(id) > 0; }
  size_t lineCount() const { return files_.size(); }
  const std::string& loadError() const { return loadError_; }

  // Says the line once, after whatever speaks or waits; a line already waiting is not queued
  // twice. An unknown id, or a disabled player, does nothing.
  void say(const std::string& id);
  // Cuts what speaks and what waits and says the line at once.
  void repeat(const std::string& id);
  // Silence: what speaks stops, what waits is forgotten, the duck comes back up.
  void stop();

  // The line speaking now ("" when none).
  const std::string& speaking() const { return speaking_; }
  // The lines started last, repeats included, oldest first: at most kKeptSpokenLines, so that a
  // phone left talking for days does not keep every line it ever said.
  static constexpr size_t kKeptSpokenLines = 1024;
  const std::vector<std::string>& spoken() const { return spoken_; }
  // Lines waiting their turn.
  size_t waiting() const { return queue_.size(); }

 private:
  // What each line is said from, in the language set.
  void readLines();
  void start(const std::string& id);
  void finished();
  void duckTo(double target);
  void rampStep();

  struct Line {
    std::string name;  // the sound's name in its folder
    bool inLanguage;   // in the language's subfolder, not the folder itself
  };

  SoundMixer& mixer_;
  std::filesystem::path directory_;
  SoundLibrary library_;
  std::unique_ptr<SoundLibrary> languageLibrary_;
  std::map<std::string, std::string> ownFiles_;  // line id -> sound name in the folder itself
  std::map<std::string, Line> files_;            // what each line is said from now
  std::string language_;
  std::string loadError_;
  bool enabled_ = true;
  double volume_ = 1.0;
  std::string speaking_;
  std::vector<std::string> queue_;
  std::vector<std::string> spoken_;
  std::shared_ptr<SoundChannel> channel_;
  Connection completion_;
  double duckTarget_ = 1.0;
  TaskId ramp_ = 0;
};

}  // namespace engine
