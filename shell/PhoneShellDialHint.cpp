// The dialler's teaching aid (dial.hint): the chosen friend's number on a card under the
// friend's picture, its digits drawn as the dial draws them, and the next digit to dial glowing
// softly on the card and on the dial. The glow moves on with each digit dialled, goes out when
// a wrong digit was dialled, and starts again when the field is cleared.
#include <string>

#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/display/TextField.h"
#include "engine/raster/Filters.h"
#include "shell/PhoneShell.h"

namespace shell {

namespace {

// Warm tangerine, soft and wide: it reads as "here" without flashing.
const engine::GlowFilter kGlow{0xFF9F43, 1, 16, 16, 3, 2};

void glow(const std::shared_ptr<engine::DisplayObject>& obj, bool on) {
  if (!obj) return;
  obj->setFilters(on ? std::vector<engine::Filter>{kGlow} : std::vector<engine::Filter>{});
}

}  // namespace

void PhoneShell::showDialHint() {
  dialHint = 0;
  auto picture = clip("gst");
  if (!picture || gm < 1 || gm > 3 || !ctx_.settings().getBool("dial.hint")) return;
  auto card = picture->getChild<engine::MovieClip>("hint");
  if (!card) {
    card = ctx_.classes().create<engine::MovieClip>("NumberCard");
    if (!card) return;  // art without the card
    card->setName("hint");
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    // Under the digits field, beside the picture: the number to dial right below where it
    // appears as it is dialled.
    card->setX(158);
    card->setY(96);
    picture->addChild(card);
  }
  std::string number = std::to_string(d[gm]);
  for (size_t i = 0; i < number.size(); ++i)
    if (auto slot = clipIn(card, "d" + std::to_string(i + 1))) slot->gotoAndStop(number[i] - '0' + 1);
  lightDialHint();
}

void PhoneShell::lightDialHint() {
  auto card = clipIn(getChildByName("gst"), "hint");
  auto field = getChild<engine::TextField>("_txt");
  if (!card || !field || gm < 1 || gm > 3) return;
  std::string number = std::to_string(d[gm]);
  const std::string& dialled = field->text();
  bool onTrack = dialled.size() < number.size() && number.compare(0, dialled.size(), dialled) == 0;
  dialHint = onTrack ? static_cast<int>(dialled.size()) + 1 : 0;
  for (int i = 1; i <= static_cast<int>(number.size()); ++i) glow(clipIn(card, "d" + std::to_string(i)), i == dialHint);
  auto dial = childIn(getChildByName("phone"), "base");
  for (int digit = 0; digit <= 9; ++digit) {
    bool next = dialHint > 0 && number[dialHint - 1] - '0' == digit;
    glow(childIn(childIn(dial, "p" + std::to_string(digit)), "face"), next);
  }
}

}  // namespace shell
