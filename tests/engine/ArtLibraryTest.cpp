/*
 * Checks how JSON manifests and SVG files become symbols, timelines and live display objects. The
 * work comes in steps: load reads the manifests, checkPictures parses the SVG they name, and
 * validate compares what the clips place with the classes an engine knows. Each step reports its
 * findings as lines of text, which the tests search or compare. The good cases read a fixed
 * fixture folder, the broken ones write a throwaway ArtFolder, and the last test puts the
 * project's own art through the same steps.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/art/ArtLibrary.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Picture.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/events/ErrorReporter.h"
#include "engine/raster/PictureCache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* kFixture = TOYPHONE_SOURCE_DIR "/tests/data/art";

// Every line gets a newline after it, the last one too, so an empty list gives an empty string.
// Comparing the whole result therefore also proves how many messages there were.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

TEST(ArtLibraryTest, LoadBuildsTimelinesFromTheManifests) {
  ArtLibrary art(kFixture);
  std::vector<std::string> errors;
  ASSERT_TRUE(art.load(&errors)) << joined(errors);
  EXPECT_EQ(art.symbolNames(), (std::vector<std::string>{"Dial", "Hole", "Knob", "Label", "Page"}));
  // A class that code must supply is kept apart from the symbols, which is why CodeThing is
  // missing from the names above.
  EXPECT_EQ(art.codeClasses().count("CodeThing"), 1u);

  auto dial = art.timeline("Dial");
  EXPECT_EQ(dial->totalFrames, 10);
  // Written out of order, kept in timeline order; the repeated name stays twice.
  EXPECT_EQ(dial->labels, (std::vector<FrameLabel>{{"s1", 2}, {"s3", 3}, {"s3", 8}}));

  ASSERT_EQ(dial->placements.size(), 4u);
  const Placement& p0 = dial->placements[0];
  EXPECT_EQ(p0.name, "p0");
  EXPECT_EQ(p0.symbol, "Hole");
  EXPECT_EQ(p0.depth, 0);  // depth defaults to the child's place in the list
  EXPECT_EQ(p0.firstFrame, 1);
  EXPECT_EQ(p0.lastFrame, 10);  // and the range to the whole timeline
  ASSERT_EQ(p0.keys.size(), 1u);
  EXPECT_EQ(p0.keys[0].x, 10);
  EXPECT_EQ(p0.keys[0].y, 20);

  const Placement& spin = dial->placements[1];
  EXPECT_EQ(spin.depth, 5);
  EXPECT_EQ(spin.firstFrame, 3);
  EXPECT_EQ(spin.lastFrame, 6);
  ASSERT_EQ(spin.keys.size(), 2u);
  EXPECT_EQ(spin.keys[0].frame, 3);
  EXPECT_TRUE(spin.keys[0].tween);
  EXPECT_EQ(spin.keys[1].frame, 5);
  EXPECT_FALSE(spin.keys[1].tween);
  // Frame 4 is halfway between the keys on 3 and 5: (4 - 3) / (5 - 3) = 0.5. Frame 6 lies past the
  // last key but still inside the child's range, so it holds that key's x of 100.
  Keyframe middle = spin.lookAt(4);
  EXPECT_DOUBLE_EQ(middle.x, 50);
  EXPECT_DOUBLE_EQ(middle.rotation, 45);
  EXPECT_DOUBLE_EQ(middle.alpha, 0.5);  // a key keeps what it does not name
  EXPECT_DOUBLE_EQ(spin.lookAt(6).x, 100);

  ASSERT_TRUE(dial->placements[2].keys[0].color);
  EXPECT_EQ(*dial->placements[2].keys[0].color, ColorTransform::tint(0xFF0000));
  EXPECT_EQ(dial->placements[3].name, "");
  EXPECT_EQ(dial->placements[3].depth, 3);
  EXPECT_EQ(dial->placements[3].firstFrame, 9);

  // Fetched before checkPictures and read again after it through the same pointer. The middle of a
  // picture's box is known only once its SVG is parsed, so the registration can't be tested any
  // earlier.
  auto hole = art.symbol("Hole");
  ASSERT_TRUE(hole);
  EXPECT_EQ(hole->manifest, "parts/more.json");
  EXPECT_EQ(hole->elementId, "hole");
  ASSERT_TRUE(art.checkPictures(&errors)) << joined(errors);
  EXPECT_NEAR(hole->registration.x, 30, 0.5);  // "center": the middle of the circle's box
  EXPECT_NEAR(hole->registration.y, 30, 0.5);
  // This point comes out as exact numbers, so it needs no tolerance, unlike the measured centre
  // above.
  EXPECT_EQ(art.symbol("Knob")->registration, (Point{50, 40}));
  auto label = art.symbol("Label");
  EXPECT_EQ(label->style.size, 28);
  EXPECT_EQ(label->style.align, TextStyle::Center);
  EXPECT_EQ(label->box.width, 200);

  // A symbol that is no clip has the empty one-frame timeline.
  EXPECT_EQ(art.timeline("Hole")->totalFrames, 1);
  EXPECT_TRUE(art.timeline("Hole")->placements.empty());
}

// A folder holding symbols.json (which includes case.json) and the fixture's pictures.
class ArtFolder {
 public:
  // rootExtra is pasted as raw JSON inside the include list, right after "case.json", so it has to
  // bring its own leading comma: , "../x.json" makes the list ["case.json", "../x.json"].
  ArtFolder(const std::string& caseJson, const std::string& rootExtra = "") {
    static int counter = 0;
    // The process id keeps test processes running side by side apart, and the counter keeps apart
    // the folders made within one process.
    dir_ = fs::temp_directory_path() / ("toyphone-art-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir_ / "parts");
    fs::copy_file(fs::path(kFixture) / "parts/pics.svg", dir_ / "parts/pics.svg");
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before a library reads them. Dup gives the cases a valid symbol to place, and one
    // to clash with.
    std::ofstream(dir_ / "symbols.json") << R"({"include": ["case.json")" << rootExtra
                                         << R"(], "symbols": {"Dup": {"kind": "picture", "file": "parts/pics.svg"}}})";
    std::ofstream(dir_ / "case.json") << caseJson;
  }
  // Takes the files with it, so the folder has to outlive whatever still opens pictures from it.
  ~ArtFolder() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

TEST(ArtLibraryTest, ErrorsNameTheSymbolAndTheFile) {
  // The expected text need only occur somewhere in the messages, so a parser's own wording may
  // follow it, as after "does not load: ".
  struct Case {
    const char* what;
    std::string json;
    std::string expected;
    std::string rootExtra = "";
  };
  // Several numbers sit just past a limit. A label on frame 5 and a range ending at 5 both overrun
  // a timeline of 4 frames, while the key on frame 4 fits the timeline but not its child's range
  // 1..3. A child without a name goes by its place counted from 0, so the second one is "child 1".
  const std::vector<Case> cases = {
      {"unknown symbol", R"({"symbols": {"Dial": {"kind": "clip", "children": [{"name": "p3", "symbol": "Hol"}]}}})",
       R"(case.json: symbol "Dial": child "p3" names unknown symbol "Hol")"},
      {"unknown symbol, unnamed child",
       R"({"symbols": {"Dial": {"kind": "clip", "children": [{"symbol": "Dup"}, {"symbol": "Hol"}]}}})",
       R"(case.json: symbol "Dial": child 1 names unknown symbol "Hol")"},
      {"missing SVG", R"({"symbols": {"Pic": {"kind": "picture", "file": "parts/nope.svg"}}})",
       R"(case.json: symbol "Pic": picture file "parts/nope.svg" not found)"},
      {"unknown element id", R"({"symbols": {"Pic": {"kind": "picture", "file": "parts/pics.svg", "id": "nope"}}})",
       R"(case.json: symbol "Pic": element id "nope" not found in "parts/pics.svg")"},
      {"file that is no SVG", R"({"symbols": {"Pic": {"kind": "picture", "file": "case.json"}}})",
       R"(case.json: symbol "Pic": picture file "case.json" does not load: )"},
      {"path up", R"({"symbols": {"Pic": {"kind": "picture", "file": "parts/../../pics.svg"}}})",
       R"(case.json: symbol "Pic": picture file "parts/../../pics.svg" must be relative)"},
      {"absolute path", R"({"symbols": {"Pic": {"kind": "picture", "file": "/etc/pics.svg"}}})",
       R"(case.json: symbol "Pic": picture file "/etc/pics.svg" must be relative)"},
      {"include up", "{}", R"(symbols.json: include "../x.json" must be relative)", R"(, "../x.json")"},
      {"label outside", R"({"symbols": {"Dial": {"kind": "clip", "frames": 4, "labels": [["end", 5]]}}})",
       R"(case.json: symbol "Dial": label "end" stands on frame 5, outside the timeline's frames 1..4)"},
      {"duplicate symbol", R"({"symbols": {"Dup": {"kind": "picture", "file": "parts/pics.svg"}}})",
       R"(case.json: symbol "Dup": is already defined in symbols.json)"},
      {"range outside",
       R"({"symbols": {"Dial": {"kind": "clip", "frames": 4, "children": [{"name": "a", "symbol": "Dup", "frames": [2, 5]}]}}})",
       R"(case.json: symbol "Dial": child "a": frames [2, 5] must be a range inside the timeline's frames 1..4)"},
      {"key outside",
       R"({"symbols": {"Dial": {"kind": "clip", "frames": 4, "children": [{"name": "a", "symbol": "Dup", "frames": [1, 3], "keys": [{"frame": 4}]}]}}})",
       R"(case.json: symbol "Dial": child "a": key at frame 4 must come after frame 1 and lie inside the child's frames 1..3)"},
      {"misspelt field",
       R"({"symbols": {"Dial": {"kind": "clip", "children": [{"name": "a", "symbol": "Dup", "rotaion": 5}]}}})",
       R"(case.json: symbol "Dial": child "a": unknown field "rotaion")"},
      {"clip in itself",
       R"({"symbols": {"A": {"kind": "clip", "children": [{"symbol": "B"}]}, "B": {"kind": "clip", "children": [{"symbol": "A"}]}}})",
       R"(case.json: symbol "B": places itself ("B" -> "A" -> "B"))"},
      {"bad JSON", R"({"symbols": )", "case.json: is not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArtFolder folder(c.json, c.rootExtra);
    ArtLibrary art(folder.dir());
    // Shared by both steps: checkPictures runs only if load succeeded, and an error from either
    // one lands here.
    std::vector<std::string> errors;
    // Loading finds all but what only parsing the SVG shows; the full check finds the rest.
    EXPECT_FALSE(art.load(&errors) && art.checkPictures(&errors));
    EXPECT_NE(joined(errors).find(c.expected), std::string::npos) << joined(errors);
  }
}

// Loading parses no SVG, so a picture that cannot show is found when it is first made: the
// engine starts, the first instance reports it once, and it draws nothing.
TEST(ArtLibraryTest, APictureThatCannotShowIsReportedOnceWhenFirstMade) {
  // Stands outside the engine's block because the SVG is opened only when a picture is made, so
  // the files must still be there then. Both symbols use the same file, and only Pic asks for an
  // element that is not in it.
  ArtFolder folder(R"({"symbols": {"Pic": {"kind": "picture", "file": "parts/pics.svg", "id": "nope"},
                                   "Fine": {"kind": "picture", "file": "parts/pics.svg", "id": "hole"}}})");
  std::vector<std::string> reported;
  // The handler holds a reference to the local list, so it is taken away again before the test
  // returns. It is set before the engine is built, to catch anything reported at the start too.
  setErrorHandler([&](const std::string& m) { reported.push_back(m); });
  {
    EngineOptions opts;
    opts.artRoot = folder.dir();
    Engine e(opts);
    EXPECT_EQ(e.pictures().parseCount(), 0u);
    EXPECT_TRUE(e.classes().create<Picture>("Fine"));
    EXPECT_TRUE(reported.empty()) << joined(reported);
    // A broken symbol still gives an object, so a clip that places it can go on. Two are made to
    // show that the second adds no message.
    auto first = e.classes().create<Picture>("Pic"), second = e.classes().create<Picture>("Pic");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(joined(reported), "case.json: symbol \"Pic\": element id \"nope\" not found in \"parts/pics.svg\"\n");
    e.stage().addChild(first);
    EXPECT_TRUE(first->contentBounds(true).isEmpty());
    // One parse serves Fine and both instances of Pic, since the file is shared; looking for a
    // missing element does not read it again.
    EXPECT_EQ(e.pictures().parseCount(), 1u);
  }
  setErrorHandler(nullptr);
}

TEST(ArtLibraryTest, RegisteredSymbolsMakeInstances) {
  EngineOptions opts;
  opts.artRoot = kFixture;
  Engine e(opts);
  // The code class the manifest declares is missing until code registers it.
  auto missing = e.art().validate(e.classes());
  ASSERT_EQ(missing.size(), 2u) << joined(missing);
  EXPECT_NE(joined(missing).find(R"(symbol "Dial": child 3 places "CodeThing")"), std::string::npos);
  // Registering after the engine has loaded its art is early enough, as validate looks at the
  // registry anew. It has to happen before the jump to frame 9, the first one that places this
  // class. A bare Sprite is enough to fill the place.
  e.classes().registerClass("CodeThing", [](engine::Context&) { return std::make_shared<Sprite>(); });
  EXPECT_TRUE(e.art().validate(e.classes()).empty()) << joined(e.art().validate(e.classes()));

  auto dial = e.classes().create<MovieClip>("Dial");
  ASSERT_TRUE(dial);
  EXPECT_EQ(dial->totalFrames(), 10);
  ASSERT_EQ(dial->numChildren(), 2);  // frame 1: p0 and label; spin and the code class come later
  auto p0 = dial->getChild<Picture>("p0");
  ASSERT_TRUE(p0);
  // The index counts the children present now, while depth only orders them, so the two may
  // differ.
  EXPECT_EQ(dial->getChildIndex(p0.get()), 0);
  EXPECT_EQ(p0->x(), 10);
  EXPECT_EQ(p0->elementId(), "hole");
  auto label = dial->getChild<TextField>("label");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "Hello");
  EXPECT_EQ(label->boxWidth(), 200);
  EXPECT_EQ(label->defaultTextFormat().size, 28);
  EXPECT_FALSE(label->mouseEnabled());
  EXPECT_EQ(label->colorTransform(), ColorTransform::tint(0xFF0000));

  // Frame 4 is inside spin's range 3..6 and halfway through its tween, so the live picture has to
  // show the x of 50 that the timeline gives for that frame.
  dial->gotoAndStop(4);
  auto spin = dial->getChild<Picture>("spin");
  ASSERT_TRUE(spin);
  EXPECT_EQ(dial->getChildIndex(spin.get()), 2);  // depth 5, above the label's 2
  EXPECT_DOUBLE_EQ(spin->x(), 50);
  // Frame 9 is past spin's last frame, 6, and is the first of the code class, which leaves p0, the
  // label and the CodeThing: three children.
  dial->gotoAndStop(9);
  EXPECT_FALSE(dial->getChildByName("spin"));
  EXPECT_EQ(dial->numChildren(), 3);

  // The picture stands with its registration point (the circle's centre) at its origin.
  auto hole = e.classes().create<Picture>("Hole");
  ASSERT_TRUE(hole);
  // The circle's box runs from 20 to 40 in the SVG, and its registration point is 30, so the left
  // edge lands on 20 - 30 = -10 with the width unchanged.
  Rectangle box = hole->contentBounds(true);
  EXPECT_NEAR(box.x, -10, 0.5);
  EXPECT_NEAR(box.width, 20, 0.5);
}

TEST(ArtLibraryTest, TheProjectArtLoadsAndValidates) {
  EngineOptions opts;
  opts.artRoot = TOYPHONE_SOURCE_DIR "/art";
  // Declared outside the try so that the engine lives on after it. A throwing constructor ends the
  // test through FAIL with its message, so e is never null further down.
  std::unique_ptr<Engine> e;
  try {
    e = std::make_unique<Engine>(opts);
  } catch (const std::exception& ex) {
    FAIL() << ex.what();
  }
  std::vector<std::string> broken;
  // The engine starts without parsing any SVG, so a wrong element id would go unnoticed without
  // this call.
  EXPECT_TRUE(e->art().checkPictures(&broken)) << joined(broken);
  EXPECT_TRUE(e->art().validate(e->classes()).empty()) << joined(e->art().validate(e->classes()));
  // Making one of each also tries the symbols that no clip places.
  for (const auto& name : e->art().symbolNames()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(e->classes().create<DisplayObject>(name));
  }

  // Children and labels are found by name, so renaming one in the art breaks the lookup without
  // any compile error. DemoTest asks its bouncer for the same two labels.
  auto demo = e->classes().create<MovieClip>("DemoScreen");
  ASSERT_TRUE(demo);
  auto bouncer = demo->getChild<MovieClip>("bouncer");
  ASSERT_TRUE(bouncer);
  EXPECT_NO_THROW(bouncer->frameOfLabel("up"));
  EXPECT_NO_THROW(bouncer->frameOfLabel("down"));
  EXPECT_TRUE(demo->getChild<TextField>("title"));
  EXPECT_TRUE(demo->getChild<Picture>("button"));
}

}  // namespace
}  // namespace engine
