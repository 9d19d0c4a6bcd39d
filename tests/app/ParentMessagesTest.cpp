/*
 * Follows a run's messages from the streams they are written on to the log, the on-screen notice
 * and the message box. The first tests drive ParentMessages and ParentNotice directly, with string
 * streams and made-up times. The WindowMessagesTest ones call runApp with the window on SDL's
 * dummy drivers and look at what it leaves behind: the log, the recorded box text and a captured
 * picture. Both fixtures work in a temporary folder that is removed after each test.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/App.h"
#include "app/ParentMessages.h"
#include "app/ParentNotice.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A file that is missing gives an empty string, so a search in it finds nothing.
std::string read(const fs::path& f) {
  std::ifstream in(f);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ParentMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("toyphone-messages-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// The run's own stream and std::cerr both still reach where they went, and each whole line
// reaches the log (stamped), the notice's queue and what the run said.
TEST_F(ParentMessagesTest, LinesGoWhereTheyWentAndToTheLogTheNoticeAndTheRunsText) {
  std::ostringstream err, cerrSeen;
  // std::cerr is redirected before messages is built, so that what messages passes on lands in
  // cerrSeen and not on the terminal.
  std::streambuf* cerrBefore = std::cerr.rdbuf(cerrSeen.rdbuf());
  {
    // The folder logs does not exist yet; the log can be read below only if messages makes it.
    ParentMessages messages(err, dir_ / "logs" / "toyphone.log");
    // The second line is left half written. It counts only when its newline comes, so the line
    // from std::cerr, whole in between, is queued ahead of "toyphone: two".
    messages.stream() << "toyphone: one\ntoyphone: tw";
    std::cerr << "toyphone: from the store\n";
    messages.stream() << "o\n";
    EXPECT_EQ(messages.takeNew(),
              (std::vector<std::string>{"toyphone: one", "toyphone: from the store", "toyphone: two"}));
    // takeNew hands each line out once, while said keeps the text of the whole run.
    EXPECT_TRUE(messages.takeNew().empty());
    EXPECT_EQ(messages.said(), "toyphone: one\ntoyphone: from the store\ntoyphone: two\n");
  }
  // Without this std::cerr would go on pointing at the buffer of cerrSeen, which ends with the
  // test.
  std::cerr.rdbuf(cerrBefore);
  EXPECT_EQ(err.str(), "toyphone: one\ntoyphone: two\n");
  EXPECT_EQ(cerrSeen.str(), "toyphone: from the store\n");
  std::string log = read(dir_ / "logs" / "toyphone.log");
  // The space before the text is the one that parts it from the stamp.
  EXPECT_NE(log.find(" toyphone: from the store\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("toyphone: two\n") > log.find("toyphone: one\n"), true) << log;
}

// The log stays small across runs and within one: past the cap it moves aside, once.
TEST_F(ParentMessagesTest, TheLogMovesAsideAtItsCap) {
  fs::path log = dir_ / "toyphone.log";
  // With the newline this is kLogCap + 11 bytes, over the cap before the run begins.
  std::ofstream(log) << std::string(ParentMessages::kLogCap + 10, 'x') << "\n";
  std::ostringstream err;
  {
    ParentMessages messages(err, log);
    messages.stream() << "toyphone: fresh\n";
  }
  EXPECT_LT(fs::file_size(log), 100u);
  // += adds to the file name without a separator, giving toyphone.log.1.
  EXPECT_GT(fs::file_size(fs::path(log) += ".1"), ParentMessages::kLogCap);
  {
    ParentMessages messages(err, log);
    const std::string line(1000, 'y');
    // Each line is 1001 bytes even without its stamp, and five more are written than the cap has
    // whole thousands, so the total passes the cap by over 4000 bytes within one run.
    for (size_t i = 0; i < ParentMessages::kLogCap / 1000 + 5; ++i) messages.stream() << line << "\n";
  }
  EXPECT_LE(fs::file_size(log), ParentMessages::kLogCap);
  // The .1 left by the first run was larger than the cap, so this holds only if it was replaced.
  EXPECT_LE(fs::file_size(fs::path(log) += ".1"), ParentMessages::kLogCap);
}

TEST(ParentNotice, ShowsTheLatestLinesForAFewSecondsWithoutThePrefix) {
  ParentNotice notice;
  // The empty line is dropped and the last three of the others stay: b, c and d.
  notice.add({"toyphone: a", "b", "", "c", "d"}, 0);
  EXPECT_EQ(notice.lines(), (std::deque<std::string>{"b", "c", "d"}));
  notice.add({"e"}, 1'000'000);
  // At kShowMicros the lines added at time 0 have had their time, and only e, added a second
  // later, is left. It goes at exactly one second past that.
  EXPECT_TRUE(notice.showing(ParentNotice::kShowMicros));
  EXPECT_EQ(notice.lines(), (std::deque<std::string>{"e"}));
  EXPECT_FALSE(notice.showing(1'000'000 + ParentNotice::kShowMicros));
}

// The window's runs on SDL's dummy driver: a start-up failure goes to the message box (here
// recorded to a file) as well as to standard error and the log; a damaged save set aside is
// written in the log and shown on screen in the grown-ups' notice.
class WindowMessagesTest : public ParentMessagesTest {
 protected:
  void SetUp() override {
    // Comes first because the variables below are built from dir_.
    ParentMessagesTest::SetUp();
    ::unsetenv("TOYPHONE_DATA");
    // Only variables that have a value are saved; one that was unset has no entry and so stays
    // unset after TearDown.
    for (const char* name : kVariables)
      if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "cfg").c_str(), 1);
    ::setenv("TOYPHONE_DEBUG_MESSAGE_BOX", (dir_ / "box.txt").c_str(), 1);
  }
  void TearDown() override {
    // Clears every variable before the saved ones are put back, so nothing a test set reaches the
    // next test.
    for (const char* name : kVariables) ::unsetenv(name);
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    ParentMessagesTest::TearDown();
  }
  // Follows from XDG_DATA_HOME as SetUp sets it.
  fs::path logFile() const { return dir_ / "xdg" / "toyphone" / "toyphone.log"; }
  // A variable that a test sets must be listed here to be restored; the two capture ones are set
  // by a single test and not by SetUp.
  static constexpr const char* kVariables[] = {"SDL_VIDEODRIVER",
                                               "SDL_AUDIODRIVER",
                                               "XDG_DATA_HOME",
                                               "XDG_CONFIG_HOME",
                                               "TOYPHONE_DEBUG_MESSAGE_BOX",
                                               "TOYPHONE_DEBUG_CAPTURE",
                                               "TOYPHONE_DEBUG_CAPTURE_MS"};
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(WindowMessagesTest, AStartUpFailureIsShownInAMessageBoxAndLogged) {
  std::ostringstream out, err;
  EXPECT_EQ(runApp({"--set", "kiosk=sometimes", "--nolockfile"}, out, err), 2);
  EXPECT_NE(err.str().find("kiosk"), std::string::npos) << err.str();
  EXPECT_EQ(read(dir_ / "box.txt"), err.str());
  // The final newline is cut off, so only the message itself has to be found in the log.
  EXPECT_NE(read(logFile()).find(err.str().substr(0, err.str().size() - 1)), std::string::npos);

  // Headless, a script's failure is the script's: no box.
  fs::remove(dir_ / "box.txt");
  EXPECT_EQ(runApp({"--headless", "--set", "kiosk=sometimes"}, out, err), 2);
  EXPECT_FALSE(fs::exists(dir_ / "box.txt"));
}

// The share of the window's bottom band that is the notice's cream.
double creamShare(const fs::path& shot) {
  // On failure cairo returns a surface with an error status, not null, so the status is what
  // tells; -1 stands for no picture.
  cairo_surface_t* s = cairo_image_surface_create_from_png(shot.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return -1;
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int cream = 0, all = 0;
  // The lowest eighth: in a picture 800 high, rows 700 to 799.
  for (int y = h - h / 8; y < h; ++y)
    for (int x = 0; x < w; ++x, ++all) {
      // The stride is in bytes, so the row is found before the cast and the pixel x after it. Red,
      // green and blue lie in bits 16, 8 and 0 upwards.
      uint32_t p =
          reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
      int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Leaves a little room around FF F4 E0: red from 250, green 239 to 249, blue 217 to 231.
      if (std::abs(r - 0xFF) < 6 && std::abs(g - 0xF4) < 6 && std::abs(b - 0xE0) < 8) ++cream;
    }
  cairo_surface_destroy(s);
  return static_cast<double>(cream) / all;
}

TEST_F(WindowMessagesTest, ADamagedSaveSetAsideIsShownToTheGrownUpAndLogged) {
  fs::path shot = dir_ / "shown.png";
  ::setenv("TOYPHONE_DEBUG_CAPTURE", shot.c_str(), 1);
  ::setenv("TOYPHONE_DEBUG_CAPTURE_MS", "600", 1);
  std::ostringstream out, err;
  ASSERT_EQ(runApp({"--set", "ads.enabled=false", "--nolockfile"}, out, err), 0) << err.str();
  // Measured before the second run, which writes its picture to the same path.
  const double plain = creamShare(shot);

  fs::path save = dir_ / "xdg" / "toyphone" / "progress.%2F.json";
  // The stream makes no folders, so this relies on the first run having made xdg/toyphone.
  std::ofstream(save) << "{ not a save";
  ASSERT_EQ(runApp({"--set", "ads.enabled=false", "--nolockfile"}, out, err), 0) << err.str();
  EXPECT_NE(read(logFile()).find("set aside"), std::string::npos);
  // Set against the first run with the same settings, so cream that is in the band anyway does not
  // count; the notice must add more than a twentieth of the band.
  EXPECT_GT(creamShare(shot), plain + 0.05) << "the notice at the window's foot";
  EXPECT_FALSE(fs::exists(dir_ / "box.txt")) << "the phone started: no box";
}

}  // namespace
}  // namespace app
