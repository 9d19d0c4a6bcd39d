#include <algorithm>
#include <string>
#include <vector>

#include "app/ClassList.h"
#include "engine/art/ArtLibrary.h"
#include "shell/ChatColumn.h"
#include "tests/shell/ShellFixture.h"

// The chats' picture bubbles on the real art: every friend's bubble has a picture the art
// holds, each new bubble comes to rest wholly inside the window however tall it is, and the
// thumb travels its track in step with the longer column; with chat.pictures off the column is
// the plain one, scrolled as before.

namespace {
const std::vector<double> kThumbTable = {0, 28.8, 65.8, 93.8, 116.8, 150.8, 195.8, 208.8, 255};
const std::vector<double> kChat3ThumbTable = {0, 28.8, 65.8, 93.8, 122.8, 151.8, 203.8, 220.8, 265};
const char* kExtras[3] = {"w1", "w11", "w12"};
}  // namespace

class ChatPicturesTest : public ShellTest {
 protected:
  ChatPicturesTest() : ShellTest(options(TOYPHONE_SOURCE_DIR "/art")) { app::registerAllClasses(engine.classes()); }

  // Presses send and runs frames until the exchange is done (its "sk5" has played).
  void exchange() {
    auto done = [this] {
      auto names = engine.mixer().startedNames();
      return std::count(names.begin(), names.end(), "sk5");
    };
    auto before = done();
    ASSERT_EQ(run("click btn2"), 0) << err.str();
    for (int frame = 0; frame < 600 && done() == before; ++frame) engine.runFrames(1);
    ASSERT_EQ(done(), before + 1);
  }

  std::shared_ptr<shell::ChatColumn> column() { return std::dynamic_pointer_cast<shell::ChatColumn>(child("ma")); }
  engine::Rectangle onStage(const std::shared_ptr<engine::DisplayObject>& o) { return o->getBounds(&engine.stage()); }
  const std::vector<double>& thumbTable(int chat) { return chat == 3 ? phone->DS2 : phone->DS1; }
  // The elements exchange k reveals, from its child's message to the friend's last bubble.
  static std::vector<std::string> elements(int chat, int k) {
    std::vector<std::string> names = {"h" + std::to_string(k), "c" + std::to_string(k)};
    const int doubles[3][3] = {{2, 5, 6}, {2, 5, 6}, {2, 4, 6}};
    for (int i = 0; i < 3; ++i)
      if (doubles[chat - 1][i] == k) names.push_back(kExtras[i]);
    return names;
  }
};

TEST_F(ChatPicturesTest, EveryFriendsBubbleCarriesAPictureTheArtHolds) {
  const auto& art = engine.art();
  // The picture of a bubble clip's frame: a placement there whose symbol is one of the pictures.
  auto pictureAt = [&](const std::string& bubble, int frame) -> std::string {
    for (const auto& p : art.timeline(bubble)->placements)
      if (p.activeAt(frame) && p.symbol.rfind("Picture", 0) == 0) return p.symbol;
    return "";
  };
  for (int chat = 1; chat <= 3; ++chat) {
    std::string columnName = "PictureChatColumn" + std::to_string(chat);
    ASSERT_TRUE(art.hasSymbol(columnName));
    int bubbles = 0;
    for (const auto& p : art.timeline(columnName)->placements) {
      bool reply = p.name.size() == 2 && p.name[0] == 'c' && p.name[1] >= '1' && p.name[1] <= '8';
      bool extra = std::find(std::begin(kExtras), std::end(kExtras), p.name) != std::end(kExtras);
      if (!reply && !extra) continue;
      ++bubbles;
      std::string picture = pictureAt(p.symbol, reply ? p.name[1] - '0' : 1);
      SCOPED_TRACE("chat " + std::to_string(chat) + " " + p.name);
      ASSERT_FALSE(picture.empty());
      auto symbol = art.symbol(picture);
      ASSERT_TRUE(symbol);
      EXPECT_EQ(symbol->kind, engine::ArtSymbol::Kind::Picture);
    }
    EXPECT_EQ(bubbles, 11) << "chat " << chat;  // eight replies and three second bubbles
  }
}

TEST_F(ChatPicturesTest, EachNewBubbleComesToRestWhollyInsideTheWindowAndTheThumbFollows) {
  for (int chat = 1; chat <= 3; ++chat) {
    SCOPED_TRACE("chat " + std::to_string(chat));
    openChat(chat);
    engine.runFrames(1);
    ASSERT_TRUE(column() && column()->hasPictures());
    const std::vector<double> targets = thumbTable(chat);
    EXPECT_DOUBLE_EQ(targets[8], chat == 3 ? 265 : 255);
    for (int k = 1; k <= 8; ++k) {
      SCOPED_TRACE("exchange " + std::to_string(k));
      exchange();
      auto ft = phone->getChildByName("ft");
      ASSERT_TRUE(ft);
      engine::Rectangle window = onStage(ft);
      auto names = elements(chat, k);
      for (const auto& name : names) EXPECT_TRUE(window.encloses(onStage(column()->getChildByName(name)))) << name;
      // The last bubble rests with its text line on the reading line, its bottom 8 above the
      // window's: the next element waits just below the window.
      EXPECT_DOUBLE_EQ(onStage(column()->getChildByName(names.back())).bottom(), window.y + 412);
      EXPECT_GT(targets[k], targets[k - 1]);
      EXPECT_DOUBLE_EQ(shell::PhoneShell::childIn(child("s"), "s1")->y(), targets[k]);
    }
    // A picture bubble is two slots: the longer column spreads the thumb's track differently.
    EXPECT_NE(targets, chat == 3 ? kChat3ThumbTable : kThumbTable);
    ASSERT_EQ(run("wait 2100"), 0);  // on to the invitation call, then the next chat
  }
}

TEST_F(ChatPicturesTest, WithPicturesOffTheColumnScrollsAsBefore) {
  engine.config().set("chat.pictures", "false");
  openChat(1);
  engine.runFrames(1);
  ASSERT_TRUE(column());
  EXPECT_FALSE(column()->hasPictures());
  EXPECT_EQ(phone->DS1, kThumbTable);
  // The column stands at y 196 and scrolls one slot of 64 per element, 40 for the first.
  const double columnAfter[] = {196, 196 - 104, 196 - 296};
  for (int k = 1; k <= 2; ++k) {
    exchange();
    EXPECT_DOUBLE_EQ(child("ma")->y(), columnAfter[k]) << "exchange " << k;
    EXPECT_DOUBLE_EQ(onStage(column()->getChildByName("c" + std::to_string(k))).height, 52);
  }
  run("click nb14");
  openChat(3);
  engine.runFrames(1);
  EXPECT_EQ(phone->DS2, kChat3ThumbTable);
}

TEST_F(ChatPicturesTest, ASwitchOfPicturesBetweenVisitsStillShowsTheLastExchange) {
  // A chat saved with one layout and shown with the other: its last bubble is brought back
  // to its resting place instead of standing outside the window.
  for (const char* later : {"false", "true"}) {
    SCOPED_TRACE(std::string("pictures later ") + later);
    engine.config().set("chat.pictures", std::string(later) == "true" ? "false" : "true");
    phone->bn1 = phone->vcc1 = 0;
    openChat(1);
    engine.runFrames(1);
    for (int k = 1; k <= 5; ++k) exchange();
    ASSERT_EQ(run("click nb14"), 0);
    engine.config().set("chat.pictures", later);
    openChat(1);
    engine.runFrames(1);
    auto window = onStage(phone->getChildByName("ft"));
    auto last = onStage(column()->getChildByName("w11"));
    EXPECT_TRUE(window.encloses(last));
    EXPECT_DOUBLE_EQ(last.bottom(), window.y + 412);
    EXPECT_DOUBLE_EQ(shell::PhoneShell::childIn(child("s"), "s1")->y(), phone->DS1[5]);
    ASSERT_EQ(run("click nb14"), 0);
  }
}
