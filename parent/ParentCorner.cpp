/*
 * Joins the play time, the saved settings, the gate and the parent's screen for one run. Once
 * started, a check on every frame puts the held button on the stage or takes it off; a finished
 * hold goes to open, which asks the gate and only then shows the screen. The screen knows nothing
 * of the phone or the play time: it reaches them through the hooks filled in here.
 */
#include "parent/ParentCorner.h"

#include <fstream>
#include <sstream>

#include "engine/Context.h"
#include "engine/device/Config.h"
#include "engine/device/LocalStore.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/inspect/Probes.h"
#include "engine/time/Scheduler.h"
#include "parent/HoldButton.h"
#include "parent/ParentScreen.h"
#include "promo/GrownUpGate.h"
#include "promo/LinkGuard.h"
#include "shell/PhoneShell.h"
#include "shell/SavedProgress.h"

namespace parent {

namespace {
// The phone's start and home screens, where the grown-ups' button stands.
bool onStartOrHome(const engine::MovieClip& phone) { return phone.currentFrame() == 1 || phone.currentFrame() == 2; }
}  // namespace

// The members' order matters: options_ takes over the options before changes_ reads them, and
// changes_ exists before playTime_ is given its address. The gate is copied into gate_, not moved,
// as the play time's question holds it too.
ParentCorner::ParentCorner(engine::Context& context, engine::Config& settings,
                           std::shared_ptr<promo::GrownUpGate> gate, Options options)
    : ctx_(context),
      gate_(gate),
      options_(std::move(options)),
      changes_(settings, options_.settingsFile, options_.fixed),
      playTime_(
          context, options_.today, [gate](std::function<void()> onRight) { gate->ask(std::move(onRight)); },
          &changes_) {}

ParentCorner::~ParentCorner() = default;

void ParentCorner::start() {
  // The goodnight stopped every sound; the phone's own music comes back as the phone had it.
  playTime_.onMorning([this] {
    if (auto* phone = dynamic_cast<shell::PhoneShell*>(options_.phone.get())) phone->resumeLoop();
  });
  playTime_.start();
  // Play time is counted even without the button; button_ then stays null.
  if (!ctx_.settings().getBool("parent.corner") || !options_.phone) return;
  button_ = std::make_shared<HoldButton>(ctx_, [this] { open(); });
  button_->setX(40);
  button_->setY(ctx_.stage().stageHeight() - 40);
  // Checked every frame, as the phone's screens and what lies over them change.
  watching_ = button_->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { watch(); });
}

// The button is first added here, so its frame event has to reach it while it is still off the
// stage. It is raised again whenever something is added above it, and goes while anything modal is
// up, the parent's screen included.
void ParentCorner::watch() {
  auto& stage = ctx_.stage();
  bool wanted = onStartOrHome(*options_.phone) && !stage.modal();
  if (wanted && !button_->parent()) stage.addChild(button_);
  if (wanted && stage.getChildIndex(button_.get()) != stage.numChildren() - 1)
    stage.setChildIndex(button_.get(), stage.numChildren() - 1);
  if (!wanted && button_->parent()) stage.removeChild(button_.get());
}

ParentScreen& ParentCorner::screen() {
  if (!screen_) {
    ParentScreen::Hooks hooks;
    hooks.report = [this] {
      shell::ProgressSnapshot progress;
      if (auto* phone = dynamic_cast<shell::PhoneShell*>(options_.phone.get()))
        progress = shell::ProgressSnapshot::of(*phone, false);
      return ChildReport::of(progress, playTime_.clock());
    };
    hooks.startOver = [this] { startOver(); };
    // The key is the row's, so "links" stands for both links settings at once.
    hooks.changed = [this](const std::string& key) {
      if (key == "play.limit") playTime_.wake();
      if (key == "links") promo::routeLinks(ctx_, gate_);
      if (key == "sound.music_volume")
        if (auto* phone = dynamic_cast<shell::PhoneShell*>(options_.phone.get())) phone->applyMusicVolume();
    };
    hooks.version = options_.version;
    hooks.settingsFile = changes_.file().string();
    // An empty folder makes the screen's footer say that progress is kept in memory.
    hooks.progressFolder = ctx_.store().isMemoryOnly() ? "" : ctx_.store().directory().string();
    screen_ = std::make_shared<ParentScreen>(ctx_, changes_, std::move(hooks));
  }
  return *screen_;
}

void ParentCorner::open() {
  if (screen_ && screen_->shown()) return;
  gate_->ask([this] { screen().show(); });
}

void ParentCorner::startOver() {
  shell::SavedProgress(ctx_.store()).clear();
  // The phone's start screen begins every visit afresh, as the finale's restart does.
  if (!options_.phone) return;
  // Going from frame 1 to frame 1 is no change of screen, so the phone steps through frame 2 to
  // arrive afresh.
  if (options_.phone->currentFrame() == 1) options_.phone->gotoAndStop(2);
  options_.phone->gotoAndStop(1);
}

void ParentCorner::registerProbes(engine::Probes& probes) {
  probes.setProbe("play.minutesToday", [this] { return engine::Value(playTime_.clock().minutesToday()); });
  probes.setProbe("play.limit", [this] { return engine::Value(ctx_.settings().getString("play.limit")); });
  probes.setProbe("play.goodnight", [this] { return engine::Value(playTime_.goodnightShown()); });
  probes.setProbe("parent.shown", [this] { return engine::Value(screen_ && screen_->shown()); });
  // Read from the disk at each call, so it tells what was really written; a file that can't be
  // opened gives an empty text.
  probes.setProbe("parent.saved", [this] {
    if (changes_.file().empty()) return engine::Value();
    std::ifstream in(changes_.file());
    std::ostringstream text;
    text << in.rdbuf();
    return engine::Value(text.str());
  });
}


}  // namespace parent
