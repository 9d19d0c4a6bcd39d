/*
 * Builds the phone's clip, sends each frame to its screen entry, and holds the small helpers that
 * the screens use to find children, wire input, run steps and delay work. Screen code looks a
 * control up by name, wires it with one of the helpers, and later stops a per-frame step by naming
 * the same handler. Lookups give null for a missing child, and most helpers accept that, so one
 * screen's code can name controls it lacks. The second half exposes the progress fields by name
 * through a table of readers for inspection.
 */
#include "shell/PhoneShell.h"

#include <algorithm>

#include "engine/art/ArtLibrary.h"
#include "engine/device/Config.h"
#include "engine/display/Sprite.h"
#include "engine/events/MouseEvent.h"
#include "engine/inspect/FieldTable.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundChannel.h"

namespace shell {

PhoneShell::PhoneShell(engine::Context& context)
    : engine::MovieClip(context, context.art().timeline("PhoneShell")),
      ctx_(context),
      heldMute_(context.settings().getBool("sound.muted")) {
  // Frames count from 1, and each script captures its own frame number by value, since the loop
  // variable has moved on by the time a script runs.
  for (int frame = 1; frame <= totalFrames(); ++frame) addFrameScript(frame, [this, frame] { enterScreen(frame); });
}

// The stage and the device outlive the shell: wired_ takes our listeners off them.
PhoneShell::~PhoneShell() = default;

std::shared_ptr<engine::MovieClip> PhoneShell::clip(const std::string& name) const {
  return getChild<engine::MovieClip>(name);
}

std::shared_ptr<engine::DisplayObject> PhoneShell::childIn(const std::shared_ptr<engine::DisplayObject>& parent,
                                                           const std::string& name) {
  // A null parent, or one that can't hold children, makes the cast null and the result null. Calls
  // can therefore be chained, as in childIn(getChildByName("s"), "s1"), without a check between
  // them.
  auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(parent);
  return c ? c->getChildByName(name) : nullptr;
}

std::shared_ptr<engine::MovieClip> PhoneShell::clipIn(const std::shared_ptr<engine::DisplayObject>& parent,
                                                      const std::string& name) {
  auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(parent);
  return c ? c->getChild<engine::MovieClip>(name) : nullptr;
}

void PhoneShell::listen(engine::EventDispatcher& target, const std::string& type, Handler handler) {
  wired_ += target.addEventListener(type, this, handler);
}

void PhoneShell::unlisten(engine::EventDispatcher& target, const std::string& type, Handler handler) {
  // Only the same target, type and handler that were given to listen match here; another handler
  // for the same event stays wired.
  target.removeEventListener(type, this, handler);
}

void PhoneShell::wirePress(const std::shared_ptr<engine::DisplayObject>& control, Handler handler) {
  // Takes the result of a lookup directly: a control absent from the screen is skipped.
  if (!control) return;
  if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(control)) sprite->setButtonMode(true);
  listen(*control, engine::MouseEvent::MOUSE_DOWN, handler);
}

// The listener sits on the shell itself, not on a screen's child, so a step goes on after a screen
// change until stopEveryFrame gets the same handler. A step that belongs to one screen has to
// check label() itself, as chatMessageScroll does.
void PhoneShell::everyFrame(Handler handler) { listen(*this, engine::Event::ENTER_FRAME, handler); }

void PhoneShell::stopEveryFrame(Handler handler) { unlisten(*this, engine::Event::ENTER_FRAME, handler); }

int PhoneShell::after(double ms, void (PhoneShell::*fn)()) {
  // A weak reference lets a pending delay neither keep the shell alive nor call into a destroyed
  // one. Only the shell's life is checked, not its screen: fn runs even if the phone has moved to
  // another screen meanwhile.
  std::weak_ptr<engine::EventDispatcher> self = weak_from_this();
  return static_cast<int>(ctx_.setTimeout(
      [self, fn] {
        if (auto s = self.lock()) (static_cast<PhoneShell&>(*s).*fn)();
      },
      ms));
}

void PhoneShell::showChild(const std::string& name, bool visible) {
  if (auto c = getChildByName(name)) c->setVisible(visible);
}

void PhoneShell::flash(const std::shared_ptr<engine::DisplayObject>& control) {
  if (auto mc = clipIn(control, "mc")) mc->gotoAndPlay(2);
}

int PhoneShell::muteFrame() const {
  auto mute = clip("mute_btn");
  // Without a mute button on the screen the answer is 1, and chatSend stores this value in cuD
  // before it leaves for a link screen.
  return mute ? mute->currentFrame() : 1;
}

// --- inspection ---

namespace {
using engine::Value;
using P = PhoneShell;

Value rect(const engine::Rectangle& r) { return Value(std::vector<Value>{r.x, r.y, r.width, r.height}); }

// Three outcomes: empty when there is no channel, otherwise true or false for playing or stopped.
Value channel(const std::shared_ptr<engine::SoundChannel>& c) { return c ? Value(c->isPlaying()) : Value(); }

// Gives true or an empty value, never false, so a missing object reads as empty.
Value object(bool present) { return present ? Value(true) : Value(); }

template <class M>
engine::FieldTable<P>::Field plain(const char* name, M P::*member) {
  // Captures which member to read, not its value, so every read shows the shell's current state.
  return {name, [member](const P& p) { return Value(p.*member); }, {}};
}
template <class V>
engine::FieldTable<P>::Field from1(const char* name, std::vector<V> P::*member) {
  // For the lists whose index 0 is unused; Arr has its own row below because its entry 0 counts.
  return {name, [member](const P& p) { return engine::listFrom1(p.*member); }, {}};
}
engine::FieldTable<P>::Field rectangle(const char* name, engine::Rectangle P::*member) {
  return {name, [member](const P& p) { return rect(p.*member); }, {}};
}
template <class O>
engine::FieldTable<P>::Field present(const char* name, std::shared_ptr<O> P::*member) {
  return {name, [member](const P& p) { return object(p.*member != nullptr); }, {}};
}

const engine::FieldTable<P>& fields() {
  // Built on the first call and shared by all shells, which works because each reader gets the
  // shell as an argument. A field can be inspected only if it has a row here.
  static const engine::FieldTable<P> kFields = {
      plain("gm", &P::gm),
      plain("gm1", &P::gm1),
      from1("BBArr", &P::BBArr),
      plain("bn1", &P::bn1),
      plain("bn2", &P::bn2),
      plain("bn3", &P::bn3),
      plain("vcc1", &P::vcc1),
      plain("vcc2", &P::vcc2),
      plain("vcc3", &P::vcc3),
      from1("vc1", &P::vc1),
      from1("vc2", &P::vc2),
      from1("vc3", &P::vc3),
      rectangle("r", &P::r),
      rectangle("r1", &P::r1),
      rectangle("r2", &P::r2),
      plain("scMax", &P::scMax),
      plain("scMax1", &P::scMax1),
      plain("scMax2", &P::scMax2),
      plain("coMax", &P::coMax),
      plain("coMax1", &P::coMax1),
      plain("coMax2", &P::coMax2),
      plain("pa", &P::pa),
      plain("pa1", &P::pa1),
      plain("pa2", &P::pa2),
      from1("DS1", &P::DS1),
      from1("DS2", &P::DS2),
      plain("ic", &P::ic),
      plain("ic1", &P::ic1),
      plain("ic2", &P::ic2),
      plain("km", &P::km),
      from1("mSA", &P::mSA),
      from1("mSA1", &P::mSA1),
      from1("mSA2", &P::mSA2),
      from1("BBNm", &P::BBNm),
      from1("BBArr1", &P::BBArr1),
      from1("ENT", &P::ENT),
      plain("outFin", &P::outFin),
      plain("pauseSound", &P::pauseSound),
      plain("cuD", &P::cuD),
      {"bgSndObj", [](const P& p) { return p.bgSndObj ? Value(p.bgSndObj->name()) : Value(); }, {}},
      {"bgChannel", [](const P& p) { return channel(p.bgChannel); }, {}},
      {"subSoundChannel", [](const P& p) { return channel(p.subSoundChannel); }, {}},
      from1("d", &P::d),
      plain("m", &P::m),
      plain("k", &P::k),
      plain("dialHint", &P::dialHint),
      {"Arr", [](const P& p) { return engine::listOf(p.Arr); }, {}},  // entry 0 is hole 0's digit
      {"_timer", [](const P& p) { return p._timer ? Value(p._timer->running()) : Value(); }, {}},
      present("videoAdClient", &P::videoAdClient),
      present("fullscreenAdClient", &P::fullscreenAdClient),
      present("preloader", &P::preloader),
      present("preloaderw", &P::preloaderw),
      present("preloaderv", &P::preloaderv),
  };
  return kFields;
}
}  // namespace

// Names and values come from the same table, so the two can't drift apart.
std::vector<std::string> PhoneShell::stateFieldNames() const { return fields().names(); }

std::optional<engine::Value> PhoneShell::stateField(const std::string& name) const {
  return fields().read(*this, name);
}

}  // namespace shell
