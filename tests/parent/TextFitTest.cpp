/*
 * Measures the texts of the parent's screen, the gate, the goodnight's choices and the art in
 * English, German and Italian, and reports those that spill out of their boxes. Each test runs
 * once per language on an engine built with that language's words and art. It brings a screen into
 * a state, or puts a text into a field directly, and passes the fields to expectFits. That helper
 * records a failure without stopping, so a single run lists each misfit it meets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/text/Catalogue.h"
#include "parent/Goodnight.h"
#include "parent/ParentScreen.h"
#include "parent/SettingsChanges.h"
#include "promo/GateQuestion.h"
#include "promo/LinkGate.h"
#include "promo/PromoClasses.h"
#include "tests/support/RealArtOptions.h"

namespace parent {
namespace {

// Every text the app's own screens draw, in every language, in its own box with the real fonts:
// a text may step down to its field's floor, and one that still spills is named.
class TextFitTest : public ::testing::TestWithParam<std::string> {
 protected:
  // English gets an empty catalogue and the ordinary art, so its texts are the ones given in the
  // code. The other languages need their .mo file and art from the build directory.
  static engine::EngineOptions options(const std::string& lang) {
    engine::EngineOptions o = realArtOptions();
    auto words = std::make_shared<engine::Catalogue>();
    if (lang != "en") {
      EXPECT_TRUE(words->loadFile(TOYPHONE_BUILD_DIR "/locale/" + lang + ".mo"));
    }
    o.catalogue = words;
    if (lang != "en") {
      o.artLanguage = lang;
      o.languageArtRoot = TOYPHONE_BUILD_DIR "/art";
    }
    return o;
  }

  // Fails naming the field, its words and its box when the words reach past it.
  void expectFits(const engine::TextField& field, const std::string& where) {
    if (!field.overflows()) return;
    ADD_FAILURE() << GetParam() << ": " << where << " \"" << field.text() << "\" spills out of its " << field.boxWidth()
                  << " x " << field.boxHeight() << " box at size " << field.shownSize() << " (" << field.textWidth()
                  << " x " << field.textHeight() << ")";
  }
  // Every text field below root.
  void expectAllFit(const engine::DisplayObjectContainer& root, const std::string& where) {
    // Goes down through the containers and lengthens the path as it goes, so a failure names the
    // place, as in "free/row/value". Children that are neither a text nor a container are passed
    // over.
    for (int i = 0; i < root.numChildren(); ++i) {
      auto child = root.getChildAt(i);
      if (auto field = std::dynamic_pointer_cast<engine::TextField>(child))
        expectFits(*field, where + "/" + (field->name().empty() ? "text" : field->name()));
      else if (auto inner = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(child))
        expectAllFit(*inner, where + "/" + inner->name());
    }
  }
  const engine::Catalogue& words() { return engine.catalogue(); }

  engine::Engine engine{options(GetParam())};
};

TEST_P(TextFitTest, TheParentsScreenInEveryState) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "fit.conf";
  // Free and fixed settings show different words, so the screen is built anew for each.
  for (bool fixed : {false, true}) {
    FixedSettings all;
    if (fixed)
      for (const char* key : {"sound.muted", "sound.music_volume", "sound.effects_volume", "dial.hint", "ads.enabled",
                              "links.enabled", "kiosk", "play.limit"})
        all[key] = FixedBy::Administrator;
    SettingsChanges changes(engine.config(), file, all);
    ParentScreen::Hooks hooks;
    hooks.version = "1.0.0";
    hooks.report = [] {
      ChildReport r;
      // Each game is reported as both entered and played out, so the screen has a full report to
      // show.
      r.gameEntered = r.gamePlayedOut = {true, true, true};
      return r;
    };
    auto screen = std::make_shared<ParentScreen>(engine.context(), changes, hooks);
    screen->show();
    expectAllFit(*screen, fixed ? "fixed" : "free");
    // Each value a switch can show, plain and fixed, on its face.
    for (const ParentScreen::Row& row : screen->rows()) {
      // A row without a switch or a value field ends as a null face and is named by the assertion.
      auto sw = screen->getChild<engine::DisplayObjectContainer>(row.name);
      auto face = sw ? sw->getChild<engine::TextField>("value") : nullptr;
      ASSERT_TRUE(face) << row.name;
      for (const auto& [value, shown] : row.values)
        for (const std::string& text :
             {shown, engine::fillIn(words().tr("parent.fixed", "Fixed: {value}"), {{"value", shown}})}) {
          // The text is set on the field itself. No setting changes, so values that are not the
          // current one can be measured too.
          face->setText(text);
          expectFits(*face, row.name + "/value");
        }
    }
    if (!fixed) {
      // The first step only asks whether to start over, which brings up texts the plain screen
      // does not have.
      screen->step("startover");
      expectAllFit(*screen, "start over asked");
    }
    screen->hide();
  }
}

TEST_P(TextFitTest, EveryQuestionOfTheGate) {
  using Kind = promo::GateQuestion::Kind;
  std::vector<promo::GateQuestion> all;
  for (int a = 21; a <= 99; ++a) all.push_back({Kind::Number, a, 0});
  // The second number stops at 99 - a, so no sum passes 99: for 80 it runs from 3 to 19.
  for (int a = 10; a <= 80; ++a)
    for (int b = 3; b <= 99 - a; ++b) all.push_back({Kind::Sum, a, b});
  for (int a = 3; a <= 9; ++a)
    for (int b = 3; b <= 9; ++b) all.push_back({Kind::Product, a, b});
  // Comes before the gate is built, so that the gate's classes are known by then.
  promo::registerPromoClasses(engine.classes());
  size_t next = 0;
  // Hands the gate the question at next in place of a random one. The lambda holds next by
  // reference, so the loop below picks the question by moving it.
  auto gate = std::make_shared<promo::LinkGate>(engine.context(), [&] { return all[next]; });
  auto question = gate->getChild<engine::TextField>("question");
  ASSERT_TRUE(question);
  for (next = 0; next < all.size(); ++next) {
    gate->ask({});
    expectFits(*question, "gate/question");
  }
  // After the loop next is one past the end and the gate must not be asked again, so this text is
  // put into the field by hand.
  question->setText(words().tr("gate.rest", promo::LinkGate::kRestText));
  expectFits(*question, "gate/rest");
}

TEST_P(TextFitTest, TheGoodnightChoices) {
  // Neither callback is needed, as nothing is pressed; the choices are measured where they lie.
  auto night = std::make_shared<Goodnight>(engine.context(), nullptr, nullptr);
  auto choice = night->getChild<engine::DisplayObjectContainer>("choice");
  ASSERT_TRUE(choice);
  expectAllFit(*choice, "goodnight");
}

// The art's text symbols ("Calling…", the story's cloud, the titles), made by name as the screens
// make them, in the language's words and its manifests.
TEST_P(TextFitTest, EveryTextSymbolOfTheArt) {
  int fields = 0;
  for (const std::string& name : engine.art().symbolNames()) {
    if (engine.art().symbol(name)->kind != engine::ArtSymbol::Kind::Text) continue;
    auto field = engine.classes().create<engine::TextField>(name);
    ASSERT_TRUE(field) << name;
    expectFits(*field, "art/" + name);
    ++fields;
  }
  // Without this the test would pass on an empty art library, having measured nothing.
  EXPECT_GT(fields, 20);
}

// The language becomes the end of the test's name, where only letters, digits and underscores may
// stand.
INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values("en", "de", "it"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace parent
