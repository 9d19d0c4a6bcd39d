#include "parent/PlayTime.h"

#include <chrono>
#include <cstdio>

#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/display/Stage.h"
#include "engine/sound/SoundMixer.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "parent/Goodbye.h"
#include "parent/SettingsChanges.h"
#include "shell/SavedProgress.h"

namespace parent {

namespace {
// The days kept: enough for the week's chart and a little over.
constexpr size_t kDaysKept = 31;
}  // namespace

std::string PlayTime::virtualDate(int64_t engineMs) {
  using namespace std::chrono;
  constexpr int64_t kDayMs = 24LL * 3600 * 1000;
  int64_t days = (8LL * 3600 * 1000 + std::max<int64_t>(0, engineMs)) / kDayMs;
  year_month_day ymd{sys_days{year{2027} / January / 1} + std::chrono::days{days}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return text;
}

PlayTime::PlayTime(engine::Context& context, Today today, Goodnight::Ask ask, SettingsChanges* changes)
    : ctx_(context), today_(std::move(today)), ask_(std::move(ask)), changes_(changes) {}

PlayTime::~PlayTime() = default;

int PlayTime::limitMinutes() const {
  std::string limit = ctx_.settings().getString("play.limit");
  return limit == "off" || limit.empty() ? 0 : std::stoi(limit);
}

bool PlayTime::goodnightShown() const { return goodnight_ && goodnight_->shown(); }
bool PlayTime::goodbyeShown() const { return goodbye_ && goodbye_->shown(); }

Goodnight& PlayTime::goodnight() {
  // Made when first needed, so that a run that never sees it carries none of its listeners.
  if (!goodnight_)
    goodnight_ = std::make_shared<Goodnight>(ctx_, ask_, [this](Goodnight::Choice c) { chose(c); });
  return *goodnight_;
}

void PlayTime::start() {
  clock_ = PlayClock(shell::SavedProgress(ctx_.store()).playDays());
  clock_.setLimitMinutes(limitMinutes());
  clock_.step(today_(), 0, false);
  savedMinute_ = clock_.minutesToday();
  wake();
}

void PlayTime::wake() {
  // A run that keeps no progress and has no limit has nothing to count for.
  if (ticking_.connected() || (!shell::keepsProgress(ctx_.settings()) && limitMinutes() == 0)) return;
  lastMs_ = ctx_.clock().nowMicros() / 1000;
  ticking_ = ctx_.scheduler().after(kTickMs * 1000, [this] { tick(); });
}

bool PlayTime::counting() const { return ctx_.device().isActive() && !ctx_.stage().modal(); }

void PlayTime::tick() {
  int64_t now = ctx_.clock().nowMicros() / 1000;
  int64_t step = now - lastMs_;
  lastMs_ = now;
  clock_.setLimitMinutes(limitMinutes());
  switch (clock_.step(today_(), step, counting())) {
    case PlayClock::Moment::Goodbye:
      if (!goodbye_) goodbye_ = ctx_.classes().create<Goodbye>("Goodbye");
      if (!goodbye_) goodbye_ = std::make_shared<Goodbye>(ctx_);
      goodbye_->show();
      break;
    case PlayClock::Moment::Bedtime: bedtime(); break;
    case PlayClock::Moment::NewDay:
      // A new day starts afresh, the goodnight screen too.
      if (goodnightShown()) endNight();
      save();
      break;
    case PlayClock::Moment::None:
      // A limit switched off by a grown-up, or raised, ends the night at once.
      if (goodnightShown() && !clock_.bedtime()) endNight();
      break;
  }
  if (clock_.minutesToday() != savedMinute_) save();
  ticking_ = ctx_.scheduler().after(kTickMs * 1000, [this] { tick(); });
}

void PlayTime::bedtime() {
  save();
  // The frame under way has run to its end (the tick runs among the frame's timers); what is
  // drawn next is the night, in silence but for its lullaby.
  ctx_.mixer().stopAll();
  goodnight().show();
}

void PlayTime::chose(Goodnight::Choice c) {
  if (c == Goodnight::Choice::NoLimit && changes_ && changes_->change("play.limit", "off"))
    clock_.setLimitMinutes(0);
  else
    clock_.addMinutesToday(kMoreMinutes);
  // The goodnight screen took itself down.
  if (morning_) morning_();
}

void PlayTime::endNight() {
  goodnight_->hide();
  if (morning_) morning_();
}

void PlayTime::save() {
  auto days = clock_.days();
  while (days.size() > kDaysKept) days.erase(days.begin());
  shell::SavedProgress(ctx_.store()).savePlayDays(days);
  savedMinute_ = clock_.minutesToday();
}

}  // namespace parent
