/*
 * Runs the engine without a window: it puts the root on the stage, wires a script driver with its
 * probes and the optional recording, parent exit, digests, damage check and frame log, then plays
 * the script or one second. All of these are set up before the script starts, so that they cover
 * it from its first step. Set-up failures return 2 at once. After that the status is the script's,
 * and a failed damage check or screenshot only turns a 0 into 1, so a script's own failure is not
 * masked.
 */
#include "app/Headless.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <streambuf>

#include "app/DamageCheck.h"
#include "app/FrameLog.h"
#include "app/StageView.h"
#include "engine/Engine.h"
#include "engine/device/Config.h"
#include "engine/display/Stage.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/recording/StateDigest.h"
#include "engine/render/StagePng.h"
#include "promo/LinkGuard.h"
#include "shell/ads/AdCounts.h"

namespace app {

namespace {

// Standard input with the lines already read put back in front of what is still to come.
class ReadAheadInput : public std::streambuf {
 public:
  // rest is borrowed, not owned, and must outlive this buffer. No get area is set here, so the
  // first read goes to underflow.
  ReadAheadInput(std::string readAhead, std::streambuf* rest) : ahead_(std::move(readAhead)), rest_(rest) {}

 protected:
  // The stream calls this when its get area is used up. The first call hands over the whole
  // read-ahead text at once, later ones fetch from rest: with "ab" read ahead and "c" waiting, the
  // reads give a, b, c.
  int_type underflow() override {
    if (!aheadGiven_ && !ahead_.empty()) {
      aheadGiven_ = true;
      setg(ahead_.data(), ahead_.data(), ahead_.data() + ahead_.size());
      return traits_type::to_int_type(*gptr());
    }
    // One character at a time, so that a script piped in runs as it is written.
    int_type c = rest_->sbumpc();
    // The get area stays used up at the end of input, so a further read asks rest again.
    if (traits_type::eq_int_type(c, traits_type::eof())) return c;
    // The get area will point at this character, so it has to be a member: a local would be gone
    // once the call returns.
    last_ = traits_type::to_char_type(c);
    setg(&last_, &last_, &last_ + 1);
    return c;
  }

 private:
  std::string ahead_;
  bool aheadGiven_ = false;
  std::streambuf* rest_;
  char last_ = 0;
};

int runScript(engine::ScriptDriver& driver, const CommandLine& cmd, const std::string& stdinReadAhead,
              std::ostream& out, std::ostream& err) {
  if (cmd.script == "-") {
    ReadAheadInput buffer(stdinReadAhead, std::cin.rdbuf());
    std::istream in(&buffer);
    return driver.run(in, out, err);
  }
  std::ifstream in(cmd.script);
  if (!in) {
    err << "cannot read the script \"" << cmd.script << "\": check the file name (or give - to read standard input)\n";
    return engine::ScriptDriver::kBroken;
  }
  return driver.run(in, out, err);
}

}  // namespace

int runHeadless(engine::Engine& engine, const std::shared_ptr<engine::DisplayObject>& root, const CommandLine& cmd,
                const std::vector<std::string>& recordingHeader, const std::string& stdinReadAhead, std::ostream& out,
                std::ostream& err, const std::shared_ptr<engine::DisplayObject>& controller,
                const ParentGate& parentGate, const std::function<void(engine::Probes&)>& moreProbes) {
  // A root that already has a parent stays where it is; a null root adds nothing.
  if (root && !root->parent()) engine.stage().addChild(root);
  engine::ScriptDriver driver(engine, controller ? controller : root);
  shell::registerAdProbes(driver.probes());
  promo::registerGateProbes(driver.probes(), engine.context());
  if (moreProbes) moreProbes(driver.probes());
  if (!cmd.record.empty()) {
    std::string why;
    if (!driver.input().startRecording(recordingHeader, cmd.record, &why)) {
      err << "toyphone: " << why << "\n";
      return 2;
    }
  }
  std::optional<ParentExit> parentExit;
  const engine::Config& settings = engine.config();
  // The optional outlives this block, so the parent exit stays in place for the whole script. The
  // setting counts seconds and becomes milliseconds here: 3 gives 3000.
  if (settings.getBool("kiosk") || settings.getBool("noquit"))
    parentExit.emplace(engine, driver.input(), settings.getInt("kiosk.exit_hold_seconds") * 1000, parentGate, [] {});
  // The window's debug hook for comparing runs frame by frame (app/Window.cpp); a damage check
  // takes the frame-end hook over.
  std::optional<engine::DigestLog> digests;
  if (const char* f = std::getenv("TOYPHONE_DEBUG_DIGESTS")) digests.emplace(engine, f);
  std::optional<DamageCheck> damageCheck;
  if (cmd.checkDamage > 0) damageCheck.emplace(engine, cmd.checkDamageScale, cmd.checkDamage);
  // Headless frames are drawn only under a damage check, so only there is there a frame to log.
  std::optional<FrameLog> frameLog;
  if (!cmd.frameLog.empty()) {
    if (!damageCheck) {
      err << "toyphone: --frame-log in a headless run needs --check-damage=N,S (frames are drawn only then; "
             "a large N compares seldom)\n";
      return 2;
    }
    frameLog.emplace(cmd.frameLog);
    if (!frameLog->ok()) {
      err << "toyphone: cannot write the frame log \"" << cmd.frameLog << "\"\n";
      return 2;
    }
    // Both may be null; screenOf then names the screen "-".
    const engine::DisplayObject* screenRoot = root.get();
    const engine::DisplayObject* screenController = controller ? controller.get() : root.get();
    damageCheck->logTo(&*frameLog,
                       [screenRoot, screenController] { return FrameLog::screenOf(screenRoot, screenController); });
  }
  int status = 0;
  if (!cmd.script.empty())
    status = runScript(driver, cmd, stdinReadAhead, out, err);
  else
    driver.input().advance(1000);
  driver.input().finish();
  if (damageCheck) {
    if (!damageCheck->failure().empty()) {
      err << "toyphone: " << damageCheck->failure() << "\n";
      if (status == 0) status = 1;
    } else {
      // redrawnFrames is a sum of shares, so dividing by the frames gives the mean: a sum of 30
      // over 200 frames is 15 %. With no frame checked, the division is skipped.
      const int64_t n = damageCheck->framesChecked();
      err << "toyphone: damage check: " << n << " frames drawn, " << damageCheck->framesCompared()
          << " of them held to a full drawing, all the same; "
          << (n ? 100.0 * damageCheck->redrawnFrames() / double(n) : 0.0) << " % of the frame redrawn on average\n";
    }
  }
  // The stage as the script left it, also when it failed: that is the picture to look at.
  if (!cmd.screenshot.empty()) {
    std::string why;
    if (!engine::writeStagePng(engine.renderer(), engine.stage(), cmd.screenshot, &why)) {
      err << "toyphone: " << why << "\n";
      if (status == 0) status = 1;
    }
  }
  return status;
}

}  // namespace app
