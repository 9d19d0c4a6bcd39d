/*
 * Boils the engine's state down to one 64-bit number and logs it at the end of each frame, so that
 * two runs can be compared line by line. The parts go one after another into a single running
 * hash, so the order of the adds is part of the result. The log hangs on the engine's frame-end
 * hook while it lives, then closes with a last line and a picture of the stage.
 */
#include "engine/recording/StateDigest.h"

#include <cstring>
#include <string>

#include "engine/Engine.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/StagePng.h"
#include "engine/sound/SoundMixer.h"

namespace engine {

namespace {

// FNV-1a over the bytes of what is added.
class Fingerprint {
 public:
  void add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; i++) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ull;
  }
  void add(uint64_t n) { add(&n, sizeof n); }
  // Goes in by its bits, unrounded: the smallest drift changes the digest, and 0.0 and -0.0 count
  // as different.
  void add(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    add(bits);
  }
  // The length goes first, so that "ab" then "c" and "a" then "bc" feed different bytes.
  void add(const std::string& s) {
    add(static_cast<uint64_t>(s.size()));
    add(s.data(), s.size());
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

void addTree(Fingerprint& f, DisplayObject& o) {
  f.add(o.name());
  f.add(o.x()), f.add(o.y()), f.add(o.rotation()), f.add(o.scaleX()), f.add(o.scaleY()), f.add(o.alpha());
  f.add(static_cast<uint64_t>(o.visible()));
  if (auto* clip = dynamic_cast<MovieClip*>(&o)) f.add(static_cast<uint64_t>(clip->currentFrame()));
  if (auto* text = dynamic_cast<TextField*>(&o)) f.add(text->text());
  auto* container = dynamic_cast<DisplayObjectContainer*>(&o);
  int n = container ? container->numChildren() : 0;
  // The child count, 0 for a leaf, keeps apart trees that hold the same objects nested
  // differently.
  f.add(static_cast<uint64_t>(n));
  for (int i = 0; i < n; i++)
    if (auto child = container->getChildAt(i)) addTree(f, *child);
}

}  // namespace

uint64_t stateDigest(Engine& engine) {
  Fingerprint f;
  f.add(static_cast<uint64_t>(engine.clock().nowMicros()));
  f.add(static_cast<uint64_t>(engine.frameCount()));
  Random next = engine.random();  // a copy: the run's own source does not move
  f.add(next.nextBits());
  Stage& stage = engine.stage();
  f.add(stage.pointer().x), f.add(stage.pointer().y);
  for (const auto& name : engine.mixer().playingNames()) f.add(name);
  f.add(static_cast<uint64_t>(engine.pendingTasks()));
  f.add(static_cast<uint64_t>(engine.tweens().activeCount()));
  addTree(f, stage);
  return f.value();
}

namespace {
std::string digestLine(Engine& engine) {
  // At most 20 characters of count, a space, 16 hex digits, the newline and the null: 39 of the
  // 48.
  char line[48];
  std::snprintf(line, sizeof line, "%lld %016llx\n", static_cast<long long>(engine.frameCount()),
                static_cast<unsigned long long>(stateDigest(engine)));
  return line;
}
}  // namespace

DigestLog::DigestLog(Engine& engine, const std::filesystem::path& file) : engine_(engine), file_(file), out_(file) {
  engine_.setFrameEndHook([this] { out_ << digestLine(engine_) << std::flush; });
}

DigestLog::~DigestLog() {
  // The hook captures this, so it is taken off first; the engine must still be alive here.
  engine_.setFrameEndHook(nullptr);
  out_ << "end " << digestLine(engine_) << std::flush;
  writeStagePng(engine_.renderer(), engine_.stage(), file_.string() + ".png", nullptr);
}

}  // namespace engine
