#include "shell/PhoneShell.h"

#include <algorithm>

#include "engine/art/ArtLibrary.h"
#include "engine/display/Sprite.h"
#include "engine/events/MouseEvent.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundChannel.h"

namespace shell {

PhoneShell::PhoneShell(engine::Context& context)
    : engine::MovieClip(context, context.art().timeline("PhoneShell")), ctx_(context) {
  for (int frame = 1; frame <= totalFrames(); ++frame) addFrameScript(frame, [this, frame] { enterScreen(frame); });
}

// The stage and the device outlive the shell: wired_ takes our listeners off them.
PhoneShell::~PhoneShell() = default;

std::shared_ptr<engine::MovieClip> PhoneShell::clip(const std::string& name) const {
  return getChild<engine::MovieClip>(name);
}

std::shared_ptr<engine::DisplayObject> PhoneShell::childIn(const std::shared_ptr<engine::DisplayObject>& parent,
                                                          const std::string& name) {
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
  target.removeEventListener(type, this, handler);
}

void PhoneShell::wirePress(const std::shared_ptr<engine::DisplayObject>& control, Handler handler) {
  if (!control) return;
  if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(control)) sprite->setButtonMode(true);
  listen(*control, engine::MouseEvent::MOUSE_DOWN, handler);
}

void PhoneShell::everyFrame(Handler handler) { listen(*this, engine::Event::ENTER_FRAME, handler); }

void PhoneShell::stopEveryFrame(Handler handler) { unlisten(*this, engine::Event::ENTER_FRAME, handler); }

int PhoneShell::after(double ms, void (PhoneShell::*fn)()) {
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
  return mute ? mute->currentFrame() : 1;
}

// --- inspection ---

namespace {
template <class T>
engine::Value listFrom1(const std::vector<T>& v) {
  // Entry 0 is the unused slot before the first entry.
  std::vector<engine::Value> out;
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) out.push_back(i == 0 ? engine::Value("") : engine::Value(v[i]));
  return engine::Value(std::move(out));
}

engine::Value rect(const engine::Rectangle& r) {
  return engine::Value(std::vector<engine::Value>{r.x, r.y, r.width, r.height});
}

engine::Value channel(const std::shared_ptr<engine::SoundChannel>& c) {
  return c ? engine::Value(c->isPlaying()) : engine::Value();
}

engine::Value object(bool present) { return present ? engine::Value(true) : engine::Value(); }

const std::vector<std::string> kFieldNames = {
    "gm",     "gm1",    "BBArr",  "bn1",    "bn2",       "bn3",       "vcc1",      "vcc2",
    "vcc3",   "vc1",    "vc2",    "vc3",    "r",         "r1",        "r2",        "scMax",
    "scMax1", "scMax2", "coMax",  "coMax1", "coMax2",    "pa",        "pa1",       "pa2",
    "DS1",    "DS2",    "ic",     "ic1",    "ic2",       "km",        "mSA",       "mSA1",
    "mSA2",   "BBNm",   "BBArr1", "ENT",    "outFin",    "pauseSound", "cuD",      "bgSndObj",
    "bgChannel", "subSoundChannel", "d",    "m",         "k",         "Arr",       "_timer",
    "videoAdClient", "fullscreenAdClient", "preloader", "preloaderw", "preloaderv"};
}  // namespace

std::vector<std::string> PhoneShell::stateFieldNames() const { return kFieldNames; }

std::optional<engine::Value> PhoneShell::stateField(const std::string& n) const {
  using engine::Value;
  if (n == "gm") return Value(gm);
  if (n == "gm1") return Value(gm1);
  if (n == "BBArr") return listFrom1(BBArr);
  if (n == "bn1") return Value(bn1);
  if (n == "bn2") return Value(bn2);
  if (n == "bn3") return Value(bn3);
  if (n == "vcc1") return Value(vcc1);
  if (n == "vcc2") return Value(vcc2);
  if (n == "vcc3") return Value(vcc3);
  if (n == "vc1") return listFrom1(vc1);
  if (n == "vc2") return listFrom1(vc2);
  if (n == "vc3") return listFrom1(vc3);
  if (n == "r") return rect(r);
  if (n == "r1") return rect(r1);
  if (n == "r2") return rect(r2);
  if (n == "scMax") return Value(scMax);
  if (n == "scMax1") return Value(scMax1);
  if (n == "scMax2") return Value(scMax2);
  if (n == "coMax") return Value(coMax);
  if (n == "coMax1") return Value(coMax1);
  if (n == "coMax2") return Value(coMax2);
  if (n == "pa") return Value(pa);
  if (n == "pa1") return Value(pa1);
  if (n == "pa2") return Value(pa2);
  if (n == "DS1") return listFrom1(DS1);
  if (n == "DS2") return listFrom1(DS2);
  if (n == "ic") return Value(ic);
  if (n == "ic1") return Value(ic1);
  if (n == "ic2") return Value(ic2);
  if (n == "km") return Value(km);
  if (n == "mSA") return listFrom1(mSA);
  if (n == "mSA1") return listFrom1(mSA1);
  if (n == "mSA2") return listFrom1(mSA2);
  if (n == "BBNm") return listFrom1(BBNm);
  if (n == "BBArr1") return listFrom1(BBArr1);
  if (n == "ENT") return listFrom1(ENT);
  if (n == "outFin") return Value(outFin);
  if (n == "pauseSound") return Value(pauseSound);
  if (n == "cuD") return Value(cuD);
  if (n == "bgSndObj") return bgSndObj ? Value(bgSndObj->name()) : Value();
  if (n == "bgChannel") return channel(bgChannel);
  if (n == "subSoundChannel") return channel(subSoundChannel);
  if (n == "d") return listFrom1(d);
  if (n == "m") return Value(m);
  if (n == "k") return Value(k);
  if (n == "Arr") {
    std::vector<Value> out(Arr.begin(), Arr.end());  // entry 0 is hole 0's digit
    return Value(std::move(out));
  }
  if (n == "_timer") return _timer ? Value(_timer->running()) : Value();
  if (n == "videoAdClient") return object(videoAdClient != nullptr);
  if (n == "fullscreenAdClient") return object(fullscreenAdClient != nullptr);
  if (n == "preloader") return object(preloader != nullptr);
  if (n == "preloaderw") return object(preloaderw != nullptr);
  if (n == "preloaderv") return object(preloaderv != nullptr);
  return std::nullopt;
}

}  // namespace shell
