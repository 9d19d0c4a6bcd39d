// The phone's own screens as the window draws them: home with its animations running, the dial
// turning under a finger, a chat revealing its bubbles, and the full-screen advert over home.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/PhoneScreen.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "shell/PhoneShell.h"

namespace {

const char* kToHome = "frames 2\nclick start_btn\nexpect :label == \"s1\"\n";

class Home : public bench::PhoneScreen {
 public:
  Home() { play(kToHome); }
};

// The first friend's dialer, a finger dialling the bunny's number again and again: it presses a
// hole, follows it round to the finger stop and lets go; the dial pauses and turns home. Only
// the frames in which the dial turns are counted.
class DialTurning : public bench::PhoneScreen {
 public:
  DialTurning() {
    play(std::string(kToHome) + "click w1\nexpect :label == \"s6\"\n");
    shell_ = std::dynamic_pointer_cast<shell::PhoneShell>(phone_);
    dial_ = find("phone.base");
    digits_ = std::dynamic_pointer_cast<engine::TextField>(find("_txt"));
    if (!shell_ || !digits_) throw std::runtime_error("the dialer is not the phone's");
    for (char digit : std::string(kNumber)) presses_.push_back(pointFor(std::string("phone.base.p") + digit));
  }

  void beforeFrame() override {
    turnedFrom_ = dial_->rotation();
    engine::Stage& stage = engine_.stage();
    if (!hole_ && shell_->m == 0) {
      if (digits_->text().size() >= 5) digits_->setText("");
      int n = next_++ % 5;
      hole_ = find(std::string("phone.base.p") + kNumber[n]);
      digitsBefore_ = digits_->text().size();
      finger_ = presses_[n];
      stage.pointerDown(finger_.x, finger_.y);
    } else if (hole_ && digits_->text().size() == digitsBefore_) {
      // The finger stays on its hole as the dial carries it round.
      finger_ = hole_->localToGlobal(holeCentre());
      stage.pointerMove(finger_.x, finger_.y);
    } else if (hole_) {
      stage.pointerUp(finger_.x, finger_.y);
      hole_.reset();
    }
  }
  bool showedIt() override { return dial_->rotation() != turnedFrom_; }

 private:
  static constexpr const char* kNumber = "52064";
  engine::Point holeCentre() const {
    engine::Rectangle b = hole_->getBounds(hole_.get());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  std::shared_ptr<shell::PhoneShell> shell_;
  std::shared_ptr<engine::DisplayObject> dial_, hole_;
  std::shared_ptr<engine::TextField> digits_;
  std::vector<engine::Point> presses_;  // where the finger goes down on each digit's hole
  engine::Point finger_;
  size_t digitsBefore_ = 0;
  double turnedFrom_ = 0;
  int next_ = 0;
};

// The first friend's chat, each exchange sent as soon as the last is in place: the child's
// bubble scrolls up to the reading line, the friend types, the reply scrolls up after it. The
// frames of an exchange, from the press of send until the reply is in place (while the chat's
// overlay is up), are counted; seven exchanges are sent (the eighth ends the chat).
class ChatRevealing : public bench::PhoneScreen {
 public:
  ChatRevealing() {
    play(std::string(kToHome) +
         "click w1\n"
         "click phone.base.p5\nwait 3000\nclick phone.base.p2\nwait 3000\nclick phone.base.p0\nwait 3000\n"
         "click phone.base.p6\nwait 3000\nclick phone.base.p4\nwait 3000\n"
         "expect _txt:text == \"52064\"\nclick nk.b13\nuntil :label == \"s10\" 120\n");
    shell_ = std::dynamic_pointer_cast<shell::PhoneShell>(phone_);
    overlay_ = find("base");
    send_ = pointFor("btn2");
    if (!shell_) throw std::runtime_error("the chat is not the phone's");
  }

  void beforeFrame() override {
    if (overlay_->visible() || shell_->bn1 >= 7) return;
    engine_.stage().pointerMove(send_.x, send_.y);
    engine_.stage().pointerDown(send_.x, send_.y);
    engine_.stage().pointerUp(send_.x, send_.y);
  }
  bool showedIt() override { return overlay_->visible(); }

 private:
  std::shared_ptr<shell::PhoneShell> shell_;
  std::shared_ptr<engine::DisplayObject> overlay_;
  engine::Point send_;
};

// The full-screen advert up over the home screen (the home's animations go on beneath it).
class AdPanel : public bench::PhoneScreen {
 public:
  AdPanel() : PhoneScreen(true) { play(std::string(kToHome) + "wait 1000\nexpect @ads.fullscreen >= 1\n"); }
};

const bool registered = [] {
  bench::registerScreen({"BM_Home", [] { return std::make_unique<Home>(); }});
  bench::registerScreen({"BM_DialTurning", [] { return std::make_unique<DialTurning>(); }});
  bench::registerScreen({"BM_ChatRevealing", [] { return std::make_unique<ChatRevealing>(); }, false, false, 300});
  bench::registerScreen({"BM_AdPanel", [] { return std::make_unique<AdPanel>(); }});
  return true;
}();

}  // namespace

namespace bench {
std::unique_ptr<Screen> makeHomeScreen() { return std::make_unique<Home>(); }
}  // namespace bench
