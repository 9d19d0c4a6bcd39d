#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/device/ClassRegistry.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/inspect/Probes.h"
#include "engine/sound/SoundMixer.h"
#include "engine/text/Catalogue.h"
#include "promo/GrownUpGate.h"
#include "promo/LinkGate.h"
#include "promo/LinkGuard.h"
#include "promo/PromoClasses.h"
#include "tests/shell/PromoFixture.h"

namespace promo {
namespace {

// Every way out of the app (the rate prompt's yes, the social button, both kinds of banner)
// on the project's art, with the gate installed as the window installs it.
class GateTest : public PromoArtTest {
 protected:
  GateTest() { engine.config().resolveRunDefaults(true); }
  // A press, and the frame that answers it.
  void press(const engine::DisplayObject& obj) {
    PromoArtTest::press(obj);
    engine.runFrames(1);
  }
  std::shared_ptr<LinkGate> gate() {
    return std::dynamic_pointer_cast<LinkGate>(engine.stage().getChildByName("gate"));
  }
  // Types digits on the gate's keys, by pointer as a grown-up would.
  void type(const std::string& digits) {
    for (char d : digits) press(*gate()->getChildByName(std::string("n") + d));
  }

  // One way out: what to place, what to press on it, and the address it opens.
  struct LinkOut {
    const char* name;
    std::function<engine::DisplayObjectPtr(GateTest&)> control;
    std::string address;
  };
  std::vector<LinkOut> linksOut() {
    engine.config().set("social.page", "https://social.example.org/ours");
    engine.config().set("promo.banner.banner_1_btncopy11_2008", "https://games.example.org/a");
    engine.config().set("promo.banner.banner_1_btncopy3", "https://games.example.org/b");
    engine.device().setMaker("desktop");
    return {
        {"rate prompt",
         [](GateTest& t) {
           auto prompt = t.place("feedbackcopy_38");
           auto menu = prompt->getChild<engine::DisplayObjectContainer>("feedbackMenu");
           menu->setVisible(true);
           return menu->getChildByName("yes");
         },
         engine.config().getString("store.desktop.page")},
        {"social page", [](GateTest& t) { return t.place("Symbol109_37"); }, "https://social.example.org/ours"},
        {"banner with a count", [](GateTest& t) { return t.place("banner_1_btncopy11_2008"); },
         "https://games.example.org/a"},
        {"plain banner", [](GateTest& t) { return t.place("banner_1_btncopy3"); }, "https://games.example.org/b"},
    };
  }
};

TEST_F(GateTest, EveryWayOutAsksTheGateAndOnlyTheRightAnswerOpens) {
  guardLinks(engine.context());
  for (const LinkOut& out : linksOut()) {
    SCOPED_TRACE(out.name);
    engine.stage().removeChildren();
    auto control = out.control(*this);
    size_t before = opened().size();

    press(*control);
    ASSERT_TRUE(gate()) << "no gate on the stage";
    EXPECT_EQ(opened().size(), before);
    auto playing = engine.mixer().playingNames();
    EXPECT_NE(std::find(playing.begin(), playing.end(), "Gate_snd"), playing.end()) << "no chime";
    press(*control);  // the shade lies over it: nothing reaches it
    std::string answer = std::to_string(gate()->question().answer());
    type(answer);
    EXPECT_FALSE(gate());
    ASSERT_EQ(opened().size(), before + 1);
    EXPECT_EQ(opened().back(), out.address);
  }
}

// Reads our English number words back ("fifty-six", "seventeen"), to check the questions
// against an independent reading rather than the code that wrote them.
int readNumber(const std::string& words) {
  static const std::vector<std::string> small = {
      "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
      "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const std::vector<std::string> tens = {"twenty", "thirty",  "forty",  "fifty",
                                                "sixty",  "seventy", "eighty", "ninety"};
  for (size_t i = 0; i < small.size(); ++i)
    if (words == small[i]) return static_cast<int>(i);
  std::string head = words.substr(0, words.find('-'));
  for (size_t i = 0; i < tens.size(); ++i) {
    if (head != tens[i]) continue;
    int n = static_cast<int>(i + 2) * 10;
    if (head == words) return n;
    int unit = readNumber(words.substr(head.size() + 1));
    return unit >= 1 && unit <= 9 ? n + unit : -1;
  }
  return -1;
}

// What a grown-up works out from a question's words, or -1 when they make no sense.
int readQuestion(const std::string& text) {
  const std::string type = "Type the number ";
  if (text.rfind(type, 0) == 0) return readNumber(text.substr(type.size()));
  for (const std::string op : {" plus ", " times "}) {
    size_t at = text.find(op);
    if (at == std::string::npos) continue;
    int a = readNumber(text.substr(0, at)), b = readNumber(text.substr(at + op.size()));
    if (a < 0 || b < 0) return -1;
    return op == " plus " ? a + b : a * b;
  }
  return -1;
}

// Reads German number words back: one word, the unit before the tens ("sechsundfünfzig"),
// "eins" alone but "ein" in a compound.
int readGermanNumber(const std::string& words) {
  static const std::vector<std::string> small = {
      "null", "eins", "zwei",  "drei",     "vier",     "fünf",     "sechs",    "sieben",   "acht",     "neun",
      "zehn", "elf",  "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
  static const std::vector<std::string> tens = {"zwanzig", "dreißig", "vierzig", "fünfzig",
                                                "sechzig", "siebzig", "achtzig", "neunzig"};
  for (size_t i = 0; i < small.size(); ++i)
    if (words == small[i]) return static_cast<int>(i);
  for (size_t t = 0; t < tens.size(); ++t) {
    const int n = static_cast<int>(t + 2) * 10;
    if (words == tens[t]) return n;
    const std::string tail = "und" + tens[t];
    if (words.size() <= tail.size() || words.compare(words.size() - tail.size(), tail.size(), tail) != 0) continue;
    std::string unit = words.substr(0, words.size() - tail.size());
    if (unit == "ein") return n + 1;
    int u = unit == "eins" ? -1 : readGermanNumber(unit);
    return u >= 2 && u <= 9 ? n + u : -1;
  }
  return -1;
}

// Reads Italian number words back: one word, the tens before the unit ("cinquantasei"), the
// tens' last vowel dropped before uno and otto ("ventotto"), tre written tré at the end ("ventitré").
int readItalianNumber(const std::string& words) {
  static const std::vector<std::string> small = {"zero",     "uno",    "due",         "tre",      "quattro",
                                                 "cinque",   "sei",    "sette",       "otto",     "nove",
                                                 "dieci",    "undici", "dodici",      "tredici",  "quattordici",
                                                 "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
  static const std::vector<std::string> tens = {"venti",    "trenta",   "quaranta", "cinquanta",
                                                "sessanta", "settanta", "ottanta",  "novanta"};
  for (size_t i = 0; i < small.size(); ++i)
    if (words == small[i]) return static_cast<int>(i);
  for (size_t t = 0; t < tens.size(); ++t) {
    const int n = static_cast<int>(t + 2) * 10;
    if (words == tens[t]) return n;
    const std::string cut = tens[t].substr(0, tens[t].size() - 1);
    if (words == cut + "uno") return n + 1;
    if (words == cut + "otto") return n + 8;
    if (words.rfind(tens[t], 0) != 0) continue;
    std::string unit = words.substr(tens[t].size());
    if (unit == "tré") return n + 3;
    int u = unit == "tre" || unit == "uno" || unit == "otto" ? -1 : readItalianNumber(unit);
    return u >= 2 && u <= 9 ? n + u : -1;
  }
  return -1;
}

// What a grown-up reading the language works out from a question's words, or -1.
int readQuestionIn(const std::string& lang, const std::string& text) {
  if (lang == "en") return readQuestion(text);
  struct Words {
    std::string type, plus, times;
    int (*number)(const std::string&);
  };
  const Words w = lang == "de" ? Words{"Tippe die Zahl ", " plus ", " mal ", readGermanNumber}
                               : Words{"Scrivi il numero ", " più ", " per ", readItalianNumber};
  if (text.rfind(w.type, 0) == 0) return w.number(text.substr(w.type.size()));
  for (const std::string& op : {w.plus, w.times}) {
    size_t at = text.find(op);
    if (at == std::string::npos) continue;
    int a = w.number(text.substr(0, at)), b = w.number(text.substr(at + op.size()));
    if (a < 0 || b < 0) return -1;
    return op == w.plus ? a + b : a * b;
  }
  return -1;
}

// A wrong answer: one more than the right one (one less at the top), with as many digits.
std::string wrongFor(int answer) { return std::to_string(answer == 99 || answer == 9 ? answer - 1 : answer + 1); }

TEST(GateQuestionWords, ReadBackTheyGiveTheAnswer) {
  using Kind = GateQuestion::Kind;
  struct Case {
    GateQuestion q;
    const char* text;
  };
  const Case cases[] = {
      {{Kind::Number, 56, 0}, "Type the number fifty-six"}, {{Kind::Product, 7, 8}, "seven times eight"},
      {{Kind::Sum, 40, 17}, "forty plus seventeen"},        {{Kind::Sum, 11, 9}, "eleven plus nine"},
      {{Kind::Number, 90, 0}, "Type the number ninety"},    {{Kind::Product, 3, 3}, "three times three"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.q.text(), c.text);
    EXPECT_EQ(readQuestion(c.q.text()), c.q.answer()) << c.text;
  }
}

// Every question the gate can ask, in every shipped language, read back by a grown-up of that
// language, gives its answer; the words hold no digit and no English left over.
TEST(GateQuestionWords, EveryQuestionInEveryLanguageReadsBackToItsAnswer) {
  using Kind = GateQuestion::Kind;
  std::vector<GateQuestion> all;
  for (int a = 21; a <= 99; ++a) all.push_back({Kind::Number, a, 0});
  for (int a = 10; a <= 80; ++a)
    for (int b = 3; b <= 99 - a; ++b) all.push_back({Kind::Sum, a, b});
  for (int a = 3; a <= 9; ++a)
    for (int b = 3; b <= 9; ++b) all.push_back({Kind::Product, a, b});
  for (const char* lang : {"de", "it"}) {
    engine::Catalogue words;
    std::string why;
    ASSERT_TRUE(words.loadFile(std::string(TOYPHONE_BUILD_DIR "/locale/") + lang + ".mo", &why)) << why;
    int wrong = 0;
    for (const GateQuestion& q : all) {
      std::string text = q.text(words);
      if (readQuestionIn(lang, text) == q.answer() && text.find_first_of("0123456789") == std::string::npos &&
          readQuestion(text) < 0)
        continue;
      if (++wrong <= 5) ADD_FAILURE() << lang << ": \"" << text << "\" is not " << q.answer();
    }
    EXPECT_EQ(wrong, 0) << lang;
    EXPECT_EQ(GateQuestion({Kind::Number, 56, 0}).lines(words),
              std::string(lang) == "de" ? "Tippe die Zahl\nsechsundfünfzig" : "Scrivi il numero\ncinquantasei");
  }
}

TEST_F(GateTest, GeneratedQuestionsAreWordsWithTheRightAnswerAndNeverRepeatAtOnce) {
  GrownUpGate grownUp(engine.context());
  std::set<GateQuestion::Kind> kinds;
  std::string last;
  for (int i = 0; i < 500; ++i) {
    GateQuestion q = grownUp.nextQuestion();
    std::string text = q.text();
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos);
    EXPECT_EQ(readQuestion(text), q.answer());
    EXPECT_NE(text, last);
    std::string shown = q.lines();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, text) << "the gate shows other words than it asks";
    EXPECT_LE(q.answer(), 99);
    if (q.kind == GateQuestion::Kind::Product)
      EXPECT_TRUE(q.a >= 3 && q.a <= 9 && q.b >= 3 && q.b <= 9);
    else
      EXPECT_GE(q.answer(), 10);
    kinds.insert(q.kind);
    last = text;
  }
  EXPECT_EQ(kinds.size(), 3u);
}

// A wrong answer keeps the gate up: the digits stay a moment, keys wait, then a new question.
TEST_F(GateTest, AWrongAnswerPausesThenAsksAgainAndOpensNothing) {
  guardLinks(engine.context());
  press(*place("Symbol109_37"));
  ASSERT_TRUE(gate());
  std::string before = gate()->question().text();
  std::string wrong = wrongFor(gate()->question().answer());
  type(wrong);
  ASSERT_TRUE(gate());
  EXPECT_TRUE(gate()->waiting());
  type("1");  // waits with the rest
  EXPECT_EQ(gate()->typed(), wrong);
  engine.advance(LinkGate::kPauseMs + 50);
  EXPECT_FALSE(gate()->waiting());
  EXPECT_NE(gate()->question().text(), before);
  EXPECT_EQ(gate()->typed(), "");
  EXPECT_TRUE(opened().empty());
  type(std::to_string(gate()->question().answer()));
  EXPECT_FALSE(gate());
  EXPECT_EQ(opened().size(), 1u);
}

TEST_F(GateTest, ThreeWrongInARowRestTheGateForHalfAMinuteEvenIfClosed) {
  guardLinks(engine.context());
  auto button = place("Symbol109_37");
  press(*button);
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(gate()->resting()) << "rested after " << i;
    type(wrongFor(gate()->question().answer()));
    if (i < 2) engine.advance(LinkGate::kPauseMs + 50);
  }
  ASSERT_TRUE(gate());
  EXPECT_TRUE(gate()->resting());
  auto question = gate()->getChild<engine::TextField>("question");
  EXPECT_EQ(question->text(), LinkGate::kRestText);
  // Closing and asking again does not shorten the rest.
  press(*gate()->getChildByName("close"));
  engine.advance(10000);
  press(*button);
  ASSERT_TRUE(gate());
  EXPECT_TRUE(gate()->resting());
  type(std::to_string(gate()->question().answer()));
  EXPECT_TRUE(gate()) << "a key opened the gate while it rested";
  engine.advance(20000);
  EXPECT_FALSE(gate()->resting());
  EXPECT_NE(question->text(), LinkGate::kRestText);
  type(std::to_string(gate()->question().answer()));
  EXPECT_FALSE(gate());
  EXPECT_EQ(opened().size(), 1u);
}

TEST_F(GateTest, TheCloseButtonOpensNothing) {
  guardLinks(engine.context());
  auto button = place("Symbol109_37");
  press(*button);
  ASSERT_TRUE(gate());
  press(*gate()->getChildByName("close"));
  EXPECT_FALSE(gate());
  press(*button);
  type(std::to_string(gate()->question().answer()));
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://example.com/toyphone"}));
  EXPECT_EQ(engine.stage().numChildren(), 1) << "the gate left something on the stage";
}

// The longest questions and the rest's words stay inside the gate's question box.
TEST_F(GateTest, EveryQuestionFitsItsBox) {
  using Kind = GateQuestion::Kind;
  guardLinks(engine.context());
  press(*place("Symbol109_37"));
  auto field = gate()->getChild<engine::TextField>("question");
  for (const std::string& text : {GateQuestion{Kind::Number, 77, 0}.lines(), GateQuestion{Kind::Sum, 77, 22}.lines(),
                                  GateQuestion{Kind::Product, 7, 7}.lines(), std::string(LinkGate::kRestText)}) {
    field->setText(text);
    EXPECT_LE(field->textHeight(), field->height()) << text;
    EXPECT_LE(field->textWidth(), field->width()) << text;
  }
}

TEST_F(GateTest, TheSettingsChooseGateNoGateOrNoLinksAtAll) {
  struct Case {
    const char* gate;
    bool enabled;
    bool window;
    bool asks;
    bool opensAtOnce;
  };
  const Case cases[] = {
      {"", true, true, true, false},      {"", true, false, false, true},  {"true", true, false, true, false},
      {"false", true, true, false, true}, {"", false, true, false, false}, {"true", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("links.gate=") + c.gate + (c.enabled ? "" : " links off") + (c.window ? " window" : ""));
    engine.stage().removeChildren();
    engine.config().set("links.gate", c.gate);
    engine.config().set("links.enabled", c.enabled ? "true" : "false");
    // As the app does: the run's default is written into the settings, for recordings.
    engine.config().resolveRunDefaults(c.window);
    EXPECT_NE(engine.config().getString("links.gate"), "");
    guardLinks(engine.context());
    size_t before = opened().size();
    press(*place("Symbol109_37"));
    EXPECT_EQ(gate() != nullptr, c.asks);
    EXPECT_EQ(opened().size(), before + (c.opensAtOnce ? 1 : 0));
  }
}

TEST_F(GateTest, TheRateMenuStillClosesWhenItsOpeningWaitsOrIsOff) {
  for (bool enabled : {true, false}) {
    engine.stage().removeChildren();
    engine.config().set("links.enabled", enabled ? "true" : "false");
    guardLinks(engine.context());
    auto prompt = place("feedbackcopy_38");
    auto menu = prompt->getChild<engine::DisplayObjectContainer>("feedbackMenu");
    press(*prompt->getChildByName("feedbackButton"));
    press(*menu->getChildByName("yes"));
    EXPECT_FALSE(menu->visible());
    EXPECT_EQ(gate() != nullptr, enabled);
    EXPECT_TRUE(opened().empty());
  }
}

TEST_F(GateTest, TheRunsGateAsksForOtherThingsTooWithLinksOff) {
  engine.config().set("links.enabled", "false");
  auto grownUp = guardLinks(engine.context());
  int done = 0;
  grownUp->ask([&] { ++done; });
  grownUp->ask([&] { done += 10; });  // dropped: the gate is up
  ASSERT_TRUE(grownUp->shown());
  type(std::to_string(gate()->question().answer()));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(grownUp->shown());
  EXPECT_TRUE(opened().empty());
}

// On a game screen the window shows the stage turned back by 90°: the gate lies turned the other
// way, so it stands upright for the grown-up, and its shade still covers the whole stage.
TEST_F(GateTest, OnATurnedViewTheGateStandsUprightAndStillCoversEverything) {
  guardLinks(engine.context());
  auto button = place("Symbol109_37");
  engine.stage().setViewTurn(270);
  press(*button);
  ASSERT_TRUE(gate());
  EXPECT_EQ(gate()->rotation(), 90);
  engine::Rectangle shade = gate()->getChildByName("shade")->getBounds(&engine.stage());
  EXPECT_NEAR(shade.x, 0, 0.5);
  EXPECT_NEAR(shade.y, 0, 0.5);
  EXPECT_NEAR(shade.width, 480, 0.5);
  EXPECT_NEAR(shade.height, 800, 0.5);
  // The view's right is the stage's down and the view's down the stage's left: key 3 stands
  // right of key 1 and key 7 below it, as they should.
  engine::Rectangle k1 = gate()->getChildByName("n1")->getBounds(&engine.stage());
  engine::Rectangle k3 = gate()->getChildByName("n3")->getBounds(&engine.stage());
  engine::Rectangle k7 = gate()->getChildByName("n7")->getBounds(&engine.stage());
  EXPECT_GT(k3.y, k1.y);
  EXPECT_LT(k7.x, k1.x);
  press(*button);  // the shade takes it
  type(std::to_string(gate()->question().answer()));
  EXPECT_EQ(opened().size(), 1u);

  engine.stage().setViewTurn(0);
  press(*button);
  EXPECT_EQ(gate()->rotation(), 0);
  EXPECT_NEAR(gate()->getChildByName("shade")->getBounds(&engine.stage()).width, 480, 0.5);
}

TEST_F(GateTest, ProbesReadTheQuestionWhileTheGateIsShown) {
  engine::Probes probes;
  registerGateProbes(probes, engine.context());
  EXPECT_TRUE(probes.read("gate.question")->isNull());
  EXPECT_FALSE(probes.read("gate.shown")->asBool());
  guardLinks(engine.context());
  press(*place("Symbol109_37"));
  EXPECT_EQ(probes.read("gate.question")->asText(), gate()->question().text());
  EXPECT_EQ(probes.read("gate.answer")->asNumber(), gate()->question().answer());
  EXPECT_TRUE(probes.read("gate.shown")->asBool());
}

}  // namespace
}  // namespace promo
