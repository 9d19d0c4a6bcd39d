#include "app/ClassList.h"
#include "engine/art/ArtLibrary.h"
#include "tests/shell/ShellFixture.h"

// The phone on the real art: every class it places can be made, and a child's first road
// (start, a locked contact, its number, the call, the chat, one exchange) works.

class RealArtTest : public ShellTest {
 protected:
  RealArtTest() : ShellTest(options(TOYPHONE_SOURCE_DIR "/art")) { app::registerAllClasses(engine.classes()); }
};

TEST_F(RealArtTest, EveryPlacedClassExists) {
  EXPECT_EQ(engine.art().validate(engine.classes()), std::vector<std::string>{});
}

TEST_F(RealArtTest, StartDialAndChat) {
  EXPECT_EQ(run(R"(
expect :frame == 1
expect @sound.playing contains "bgsnd1"
click start_btn
expect :label == "s1"
click w2
expect :label == "s6"
click phone.base.p6
wait 3500
click phone.base.p1
wait 3500
click phone.base.p5
wait 3500
click phone.base.p9
wait 3500
click phone.base.p2
wait 3500
expect _txt:text == "61592"
click nk.b13
expect :label == "s3"
wait 2000
expect :label == "s11"
click btn2
wait 6000
expect $bn2 == 1
expect Qmsg.mc:frame == 2
)"),
            0)
      << err.str();
}
