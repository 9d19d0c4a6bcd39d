/*
 * Shows a table of settings and a report on the child's play, laid out on a 480 by 800 sheet. The
 * rows are built once from rows_, and their parts are found again later by name. A press on a
 * switch goes through step, a moved slider through slid; both write through changes_, tell the
 * owner by hooks_.changed and then draw the rows anew from the settings, so what is shown follows
 * what was accepted. show resets the passing state, connects the presses and makes the screen
 * modal; hide undoes that.
 */
#include "parent/ParentScreen.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/Upright.h"
#include "engine/events/MouseEvent.h"
#include "engine/text/Catalogue.h"
#include "parent/SettingsChanges.h"
#include "toolkit/ru/display/MySlider.h"

namespace parent {

namespace {

constexpr uint32_t kPlum = 0x3B2A4A, kCream = 0xFFF4E0, kLemon = 0xFFE066, kGrape = 0x9B6BD3, kCherry = 0xE84A5F;
// Row i begins at 78 + 46 * i, both when built and when its label is moved later.
constexpr double kRowTop = 78, kRowHeight = 46, kSwitchHeight = 40, kSwitchX = 292, kSwitchWidth = 168;
// A slider runs from just past its short label to the switches' right edge: long enough to set
// a level by a finger's width.
constexpr double kSliderX = 168, kSliderWidth = kSwitchX + kSwitchWidth - kSliderX;
const char* const kStartOver = "startover";

// The style is set before the words, so that they take it on. The field ignores the mouse, so a
// press on a word counts for the switch beneath it.
std::shared_ptr<engine::TextField> text(const std::string& words, double x, double y, double w, double h, double size,
                                        engine::TextStyle::Align align = engine::TextStyle::Left) {
  auto t = std::make_shared<engine::TextField>();
  engine::TextStyle style;
  style.size = size;
  style.align = align;
  t->setDefaultTextFormat(style);
  t->setBoxSize(w, h);
  t->setWordWrap(true);
  t->setSelectable(false);
  t->setMouseEnabled(false);
  t->setX(x);
  t->setY(y);
  // A longer language's words step down to three quarters of the size before they would spill.
  t->setMinSize(std::floor(size * 0.75));
  t->setText(words);
  return t;
}

// A level as the settings file holds it: "1", "0.5", "0.46".
std::string levelText(double level) {
  // A stream's default form drops trailing zeros and keeps six significant digits, which lets slid
  // compare levels as text.
  std::ostringstream out;
  out << level;
  return out.str();
}

// Rounded, not cut: 0.29 * 100 comes out just under 29 in floating point and would otherwise read
// 28%.
std::string percent(double level) { return std::to_string(static_cast<int>(std::lround(level * 100))) + "%"; }

}  // namespace

ParentScreen::ParentScreen(engine::Context& context, SettingsChanges& changes, Hooks hooks)
    : ctx_(context), changes_(changes), hooks_(std::move(hooks)) {
  adoptContext(&context);
  setName("parentScreen");
  const engine::Catalogue& w = context.catalogue();
  const std::pair<std::string, std::string> on{"true", w.tr("parent.value.on", "On")},
      off{"false", w.tr("parent.value.off", "Off")};
  // A row's values stand in the order that presses step through them. The key is the setting's
  // name, but for two rows: "links" covers links.enabled and links.gate together, and the empty
  // key marks the row that acts instead of setting something.
  rows_ = {
      {"sound_muted", w.tr("parent.sound_muted", "Start muted"), "sound.muted", {off, on}},
      {"music_volume", w.tr("parent.music_volume", "Music"), "sound.music_volume", {}, true},
      {"effects_volume", w.tr("parent.effects_volume", "Sounds"), "sound.effects_volume", {}, true},
      {"dial_hint", w.tr("parent.dial_hint", "Number card on the dial"), "dial.hint", {on, off}},
      {"ads_enabled", w.tr("parent.ads_enabled", "Adverts"), "ads.enabled", {on, off}},
      {"links",
       w.tr("parent.links", "Links out"),
       "links",
       {{"allowed", w.tr("parent.links.allowed", "Allowed")},
        {"gated", w.tr("parent.links.gated", "Ask me first")},
        {"off", w.tr("parent.value.off", "Off")}}},
      {"kiosk", w.tr("parent.kiosk", "Locked at the next start"), "kiosk", {off, on}},
      {"play_limit",
       w.tr("parent.play_limit", "Play time a day"),
       "play.limit",
       {{"off", w.tr("parent.play_limit.off", "No limit")},
        {"15", w.tr("parent.play_limit.15", "15 minutes")},
        {"30", w.tr("parent.play_limit.30", "30 minutes")},
        {"45", w.tr("parent.play_limit.45", "45 minutes")},
        {"60", w.tr("parent.play_limit.60", "60 minutes")}}},
      {kStartOver, w.tr("parent.startover", "Forget what the child did"), "", {}},
  };
  build();
}

// Makes the parts that stay and leaves the changing words empty for refresh to fill in. The names
// given here are what showRows, showReport and press look things up by, so a name changed here
// must change there too.
void ParentScreen::build() {
  auto& g = graphics();
  g.beginFill(kPlum, 0.6);
  g.drawRect(0, 0, 480, 800);
  g.endFill();
  g.lineStyle(3, kPlum);
  g.beginFill(kCream);
  g.drawRoundRect(8, 8, 464, 784, 56, 56);
  g.endFill();
  const engine::Catalogue& w = ctx_.catalogue();
  addChild(text(w.tr("parent.title", "For grown-ups"), 28, 22, 360, 44, 30));

  auto close = std::make_shared<engine::Sprite>();
  close->setName("close");
  auto& c = close->graphics();
  c.lineStyle(3, kPlum);
  c.beginFill(kCherry);
  c.drawCircle(0, 0, 26);
  c.endFill();
  c.lineStyle(7, kCream);
  c.moveTo(-10, -10);
  c.lineTo(10, 10);
  c.moveTo(10, -10);
  c.lineTo(-10, 10);
  close->setX(434);
  close->setY(44);
  addChild(close);

  for (size_t i = 0; i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    double y = kRowTop + i * kRowHeight;
    auto label = text(row.label, 28, y, kSwitchX - 36, 28, 20);
    label->setName(row.name + "_label");
    addChild(label);
    auto reason = text("", 28, y + 23, kSwitchX - 30, 20, 14);
    reason->setName(row.name + "_reason");
    addChild(reason);
    auto sw = std::make_shared<engine::Sprite>();
    // The switch bears the row's bare name, which press hands on to step.
    sw->setName(row.name);
    sw->setX(kSwitchX);
    sw->setY(y + 2);
    auto face = text("", 0, 7, kSwitchWidth, 28, 18, engine::TextStyle::Center);
    face->setName("value");
    sw->addChild(face);
    if (row.slider) {
      // The slider's callback keeps a pointer into rows_, so rows_ must not grow, shrink or be
      // assigned again once the screen is built.
      const Row* at = &row;
      auto slider = std::make_shared<ru::tolvanek::MySlider>([this, at](double level) { slid(*at, level); },
                                                             kSliderWidth, kSwitchHeight, kPlum, kCream);
      slider->setName("slider");
      // The slider lies inside the switch's sprite, so its place is relative to it: 168 - 292 =
      // -124. With a width of 292 it ends at 168, the switch's right edge.
      slider->setX(kSliderX - kSwitchX);
      // Rounded like the switches beside it.
      auto round = std::make_shared<engine::Shape>();
      round->graphics().beginFill(kCream);
      round->graphics().drawRoundRect(0, 0, kSliderWidth, kSwitchHeight, kSwitchHeight, kSwitchHeight);
      round->graphics().endFill();
      round->setX(slider->x());
      sw->addChild(round);
      sw->addChild(slider);
      slider->setMask(round);
      // The percentage stands left of the slider, its box ending 6 short of it.
      auto level = text("", kSliderX - kSwitchX - 76, 7, 70, 26, 17, engine::TextStyle::Right);
      level->setName("level");
      sw->addChild(level);
    }
    addChild(sw);
  }

  // The report follows the last row: nine rows give 78 + 9 * 46 + 4 = 496. A further row pushes it
  // down by 46, while the footer stays at 752.
  double top = kRowTop + rows_.size() * kRowHeight + 4;
  addChild(text(w.tr("parent.report", "What the child did"), 28, top, 420, 30, 22));
  const char* faces[] = {"FaceBunny", "FaceBear", "FaceCat"};
  for (int i = 0; i < 3; ++i) {
    auto face = ctx_.classes().create<engine::DisplayObject>(faces[i]);
    // A face the art doesn't have is left out but keeps its place in the line, and showReport
    // skips it as well.
    if (!face) continue;
    face->setName(std::string("friend") + std::to_string(i + 1));
    face->setScaleX(0.5);
    face->setScaleY(0.5);
    face->setX(28 + i * 66);
    face->setY(top + 34);
    face->setMouseEnabled(false);
    addChild(face);
  }
  did_ = text("", 230, top + 30, 236, 80, 16);
  addChild(did_);
  addChild(text(w.tr("parent.week", "Minutes played, the last seven days"), 28, top + 106, 420, 24, 16));
  chart_ = std::make_shared<engine::Sprite>();
  chart_->setName("chart");
  chart_->setY(top + 124);
  chart_->setMouseChildren(false);
  addChild(chart_);
  // An empty path from the hooks means nothing is stored there, and words saying so take its
  // place.
  std::string files =
      engine::fillIn(w.tr("parent.files", "toyphone {version}. Settings: {settings}. Progress: {progress}."),
                     {{"version", hooks_.version},
                      {"settings", hooks_.settingsFile.empty() ? w.tr("parent.files.unsaved", "not saved in this run")
                                                               : hooks_.settingsFile},
                      {"progress", hooks_.progressFolder.empty() ? w.tr("parent.files.memory", "kept in memory")
                                                                 : hooks_.progressFolder}});
  auto footer = text(files, 28, 752, 424, 36, 12);
  footer->setName("files");
  addChild(footer);
}

// Bars are scaled to the longest day, but to no less than 30 minutes, so that a quiet week doesn't
// look like a busy one: with 10 minutes as the most, that bar is 20 of 60 high. With 60 as the
// most, 15 minutes gives 15.
void ParentScreen::drawChart(const ChildReport& report) {
  // The numbers and dates are children, not drawing, so they are removed apart from the graphics;
  // otherwise they would pile up at each refresh.
  chart_->removeChildren();
  auto& g = chart_->graphics();
  g.clear();
  const double left = 40, bottom = 90, tallest = 60, slot = 58, bar = 36;
  int most = 30;
  for (const auto& [date, minutes] : report.week) most = std::max(most, minutes);
  g.lineStyle(2, kPlum);
  g.moveTo(left - 10, bottom);
  g.lineTo(left + slot * 7, bottom);
  for (size_t i = 0; i < report.week.size(); ++i) {
    const auto& [date, minutes] = report.week[i];
    // A day with some play gets a bar at least 3 high, to tell it from a day with none.
    double x = left + i * slot, h = minutes > 0 ? std::max(3.0, tallest * minutes / most) : 0;
    if (h > 0) {
      g.lineStyle(2, kPlum);
      // The last entry of the week has the stronger colour.
      g.beginFill(i + 1 == report.week.size() ? kGrape : 0xC3A6FF);
      g.drawRoundRect(x, bottom - h, bar, h, 10, 10);
      g.endFill();
    }
    chart_->addChild(
        text(std::to_string(minutes), x - 10, bottom - h - 22, bar + 20, 20, 15, engine::TextStyle::Center));
    // A full ten-character date, year first, is cut down to its day; other text is shown as it is.
    chart_->addChild(text(date.size() == 10 ? date.substr(8) : date, x - 10, bottom + 4, bar + 20, 20, 15,
                          engine::TextStyle::Center));
  }
}

// Folds two settings into the row's one value. links.enabled decides first; links.gate counts only
// while links are on, and whatever it holds other than "false" reads as "gated".
std::string ParentScreen::linksValue() const {
  const auto& s = changes_.settings();
  if (!s.getBool("links.enabled")) return "off";
  return s.getString("links.gate") == "false" ? "allowed" : "gated";
}

// Gives the setting in the same spelling as the first half of the row's values, since showRows and
// step look it up there by plain comparison.
std::string ParentScreen::current(const Row& row) const {
  const auto& s = changes_.settings();
  if (row.key == "links") return linksValue();
  if (row.key == "play.limit") return s.getString("play.limit");
  if (row.slider) return levelText(s.getDouble(row.key));
  return s.getBool(row.key) ? "true" : "false";
}

// Nothing is returned for a row the parent may change, the start-over row among them.
std::optional<FixedBy> ParentScreen::fixedBy(const Row& row) const {
  if (row.key.empty()) return std::nullopt;
  if (row.key != "links") return changes_.fixedBy(row.key);
  // The links row is fixed by whichever of its two settings is.
  auto enabled = changes_.fixedBy("links.enabled");
  return enabled ? enabled : changes_.fixedBy("links.gate");
}

// Reads what is drawn, not the setting. For a slider that can move it is empty, as showRows puts
// words on a slider's face only when it is fixed.
std::string ParentScreen::shownValue(const std::string& rowName) const {
  auto sw = getChild<engine::DisplayObjectContainer>(rowName);
  auto t = sw ? sw->getChild<engine::TextField>("value") : nullptr;
  return t ? t->text() : "";
}

std::string ParentScreen::shownReason(const std::string& rowName) const {
  auto t = getChild<engine::TextField>(rowName + "_reason");
  return t ? t->text() : "";
}

// Null for a row without a slider. The pointer is not owned: the slider belongs to its switch.
toolkit::SliderCore* ParentScreen::slider(const std::string& rowName) const {
  auto sw = getChild<engine::DisplayObjectContainer>(rowName);
  return sw ? sw->getChild<toolkit::SliderCore>("slider").get() : nullptr;
}

void ParentScreen::refresh() {
  showRows();
  showReport();
}

// Draws every row from the settings as they are now, so calling it again is harmless, even in the
// middle of a drag.
void ParentScreen::showRows() {
  for (size_t i = 0; i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    auto sw = getChild<engine::Sprite>(row.name);
    if (!sw) continue;
    std::optional<FixedBy> by = fixedBy(row);
    std::string words;
    // "Forgotten" goes before the other two wordings and stays until the screen is next shown.
    if (row.key.empty()) {
      const engine::Catalogue& w = ctx_.catalogue();
      words = forgotten_          ? w.tr("parent.startover.done", "Forgotten")
              : askedToStartOver_ ? w.tr("parent.startover.again", "Press again")
                                  : w.tr("parent.startover.button", "Start over");
    } else if (row.slider) {
      words = percent(changes_.settings().getDouble(row.key));
    } else {
      std::string value = current(row);
      // A setting whose value isn't among the row's values leaves the face empty.
      for (const auto& [v, w] : row.values)
        if (v == value) words = w;
    }
    if (by) words = engine::fillIn(ctx_.catalogue().tr("parent.fixed", "Fixed: {value}"), {{"value", words}});
    // A label stands in the middle of its row, or above the line saying where it is fixed.
    double y = kRowTop + i * kRowHeight;
    if (auto label = getChildByName(row.name + "_label")) label->setY(by ? y - 2 : y + 8);
    if (auto reason = getChild<engine::TextField>(row.name + "_reason"))
      reason->setText(by ? fixedByWords(*by, ctx_.catalogue()) : "");

    auto& g = sw->graphics();
    g.clear();
    auto slider = sw->getChild<toolkit::SliderCore>("slider");
    if (slider) {
      // A slider that can move shows itself; a fixed one gives way to a switch's face.
      slider->setVisible(!by);
      double level = changes_.settings().getDouble(row.key);
      // A knob gliding to a click keeps gliding; one elsewhere is put where the setting is.
      if (slider->share() != toolkit::SliderCore::roundShare(level)) slider->setShare(level);
      if (auto t = sw->getChild<engine::TextField>("level")) t->setText(by ? "" : percent(level));
    }
    // A switch's face is drawn for a row without a slider and for a fixed slider, whose level then
    // appears as words such as "Fixed: 50%".
    bool face = !slider || by;
    if (face) {
      g.lineStyle(3, kPlum);
      // Grey when fixed, orange while the start-over row waits for its second press, lemon
      // otherwise.
      g.beginFill(by ? 0xE8E0D0 : row.key.empty() && askedToStartOver_ ? 0xFF9F43 : kLemon);
      g.drawRoundRect(0, 0, kSwitchWidth, kSwitchHeight, 24, 24);
      g.endFill();
    }
    // Only a switch that a press can change shows itself as a button.
    sw->setButtonMode(!by && !slider);
    if (auto t = sw->getChild<engine::TextField>("value")) t->setText(face ? words : "");
  }
}

// Asks the owner for a fresh report each time; without that hook the report's part keeps its empty
// fields. A friend not yet unlocked is shown faint.
void ParentScreen::showReport() {
  if (!hooks_.report) return;
  ChildReport r = hooks_.report();
  for (int i = 0; i < 3; ++i)
    if (auto face = getChildByName("friend" + std::to_string(i + 1))) face->setAlpha(r.unlocked[i] ? 1 : 0.3);
  const engine::Catalogue& w = ctx_.catalogue();
  const std::string names[] = {w.tr("parent.game.story", "story"), w.tr("parent.game.shopping", "shops"),
                               w.tr("parent.game.workout", "gym")};
  const std::string none = w.tr("parent.game.none", "none yet");
  // Names the games whose flag is set, in the order of names: true, false, true gives "story,
  // gym", and no flag at all gives "none yet".
  auto list = [&names, &none](const std::array<bool, 3>& which) {
    std::string out;
    for (int i = 0; i < 3; ++i)
      if (which[i]) out += (out.empty() ? "" : ", ") + names[i];
    return out.empty() ? none : out;
  };
  int chats = static_cast<int>(std::count(r.chatFinished.begin(), r.chatFinished.end(), true));
  int friends = static_cast<int>(std::count(r.unlocked.begin(), r.unlocked.end(), true));
  did_->setText(engine::fillIn(w.tr("parent.did",
                                    "Friends called: {friends} of 3\nChats finished: {chats} of 3\n"
                                    "Games entered: {entered}\nPlayed to the end: {ended}"),
                               {{"friends", std::to_string(friends)},
                                {"chats", std::to_string(chats)},
                                {"entered", list(r.gameEntered)},
                                {"ended", list(r.gamePlayedOut)}}));
  drawChart(r);
}

// Levels are compared as they would be saved, so a move too small to alter the text writes
// nothing. When the change is refused, showRows puts the knob back where the setting is.
void ParentScreen::slid(const Row& row, double level) {
  std::string to = levelText(level);
  if (to == current(row)) return;
  if (!changes_.change(row.key, to)) return showRows();
  if (hooks_.changed) hooks_.changed(row.key);
  // A drag changes the level at every step: only the rows are drawn again.
  askedToStartOver_ = false;
  showRows();
}

// Moves a row on to its next value, the first following the last: the play limit goes from "off"
// to "15" and on to "60", then back to "off". A current value that isn't listed, such as "20",
// goes to the first.
void ParentScreen::step(const std::string& rowName) {
  auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.name == rowName; });
  if (row == rows_.end() || row->slider) return;
  if (row->key.empty()) {
    // Forgetting is for good: it asks twice.
    if (!askedToStartOver_) {
      // The first press only arms the row and the second one acts. Changing another setting, or
      // showing the screen anew, disarms it.
      askedToStartOver_ = true;
    } else {
      askedToStartOver_ = false;
      forgotten_ = true;
      if (hooks_.startOver) hooks_.startOver();
    }
    return refresh();
  }
  std::string value = current(*row);
  auto at = std::find_if(row->values.begin(), row->values.end(), [&](const auto& v) { return v.first == value; });
  size_t next = at == row->values.end() ? 0 : (at - row->values.begin() + 1) % row->values.size();
  const std::string& to = row->values[next].first;
  if (row->key == "links") {
    // Both settings are checked before either is written, so a fixed one can't leave the pair half
    // changed.
    if (changes_.fixed("links.enabled") || changes_.fixed("links.gate")) return;
    changes_.change("links.enabled", to == "off" ? "false" : "true");
    // Turning links off leaves the gate's setting as it was; linksValue doesn't look at it then.
    if (to != "off") changes_.change("links.gate", to == "gated" ? "true" : "false");
  } else if (!changes_.change(row->key, to)) {
    // A refused change skips the hook and only draws the unchanged value again.
    return refresh();
  }
  askedToStartOver_ = false;
  if (hooks_.changed) hooks_.changed(row->key);
  refresh();
}

// currentTarget is the object the listener was put on, the switch or the close button, so its name
// is the one build gave it, whichever part inside was pressed.
void ParentScreen::press(engine::Event& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.currentTarget());
  if (!target) return;
  if (target->name() == "close") return hide();
  step(target->name());
}

void ParentScreen::standUpright() { engine::standUpright(*this, ctx_.stage()); }

void ParentScreen::show() {
  askedToStartOver_ = forgotten_ = false;
  // showRows lets a knob glide on if it is already bound for the right level, so the knobs are set
  // outright here.
  for (const Row& row : rows_)
    if (auto* s = slider(row.name)) s->setShare(changes_.settings().getDouble(row.key));
  refresh();
  standUpright();
  // Listeners from an earlier show are dropped first; with two on a switch, one press would step
  // it twice.
  own_.clear();
  if (auto close = getChildByName("close"))
    own_ += close->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &ParentScreen::press);
  // Slider rows get no listener here: their changes come through slid.
  for (const Row& row : rows_)
    if (auto sw = getChildByName(row.name); sw && !row.slider)
      own_ += sw->addEventListener(engine::MouseEvent::MOUSE_DOWN, this, &ParentScreen::press);
  auto& stage = ctx_.stage();
  if (!parent()) stage.addChild(shared<engine::DisplayObject>());
  // Being modal also makes the corner's watch take the grown-ups' button off the stage.
  stage.setModal(shared<engine::DisplayObject>());
}

// The modal place is given up only if this screen holds it, so another's isn't cleared. Off the
// stage the screen stays built, kept by its owner for the next show.
void ParentScreen::hide() {
  own_.clear();
  auto& stage = ctx_.stage();
  if (stage.modal() == this) stage.clearModal();
  if (auto* p = parent()) p->removeChild(this);
}

}  // namespace parent
