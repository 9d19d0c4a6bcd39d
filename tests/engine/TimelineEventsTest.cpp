// What a timeline child hears as the playhead moves: a child kept from frame to frame hears
// nothing, one replaced hears that it leaves before its successor hears that it comes.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/device/ClassRegistry.h"
#include "engine/display/MovieClip.h"

using namespace engine;

namespace {
Placement child(const std::string& name, int depth, int first, int last) {
  return Placement{name, "Dot", depth, first, last, {Keyframe{first}}};
}

struct TimelineCase {
  const char* what;
  int totalFrames;
  std::vector<Placement> placements;
  // Run on the clip once it stands on the stage and its first frame has run.
  std::function<void(MovieClip&, Engine&)> steps;
  std::vector<std::string> heard;
};

// The events of the clip's children as the clip hears them (added and removed bubble; the
// stage's come through the capture phase), each with the child's name and the number of its
// instance among those made.
class Log {
 public:
  Log(MovieClip& clip, const std::vector<DisplayObjectPtr>& made) : made_(made) {
    for (const char* type : {Event::ADDED, Event::REMOVED})
      keep_ += clip.addEventListener(type, [this, &clip](Event& e) { note(clip, e); });
    for (const char* type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
      keep_ += clip.addEventListener(
          type, [this, &clip](Event& e) { note(clip, e); }, true);
  }
  std::vector<std::string> lines;

 private:
  void note(MovieClip& clip, Event& e) {
    if (e.target() == &clip) return;
    auto* obj = dynamic_cast<DisplayObject*>(e.target());
    size_t n = 0;
    while (n < made_.size() && made_[n].get() != obj) ++n;
    lines.push_back(e.type() + " " + obj->name() + "#" + std::to_string(n));
  }
  const std::vector<DisplayObjectPtr>& made_;
  ConnectionSet keep_;
};
}  // namespace

class TimelineEventsTest : public EngineTest {
 protected:
  void SetUp() override {
    // Every instance is kept, so that none is told from another by an address used again.
    engine.classes().registerClass("Dot", [this](engine::Context&) { return made.emplace_back(box(0, 0, 10, 10)); });
  }
  std::vector<DisplayObjectPtr> made;
};

TEST_F(TimelineEventsTest, ChildrenHearExactlyTheirOwnComingsAndGoings) {
  const std::vector<TimelineCase> cases = {
      {"a child on every frame, looping", 3, {child("a", 1, 1, 3)}, [](MovieClip&, Engine& e) { e.runFrames(7); }, {}},
      {"a child kept through a goto inside its range",
       5,
       {child("a", 1, 1, 4)},
       [](MovieClip& c, Engine&) { c.gotoAndStop(4), c.gotoAndStop(2); },
       {}},
      {"replaced at the same depth",
       2,
       {child("a", 1, 1, 1), child("b", 1, 2, 2)},
       [](MovieClip&, Engine& e) { e.runFrames(1); },
       {"removed a#0", "removedFromStage a#0", "added b#1", "addedToStage b#1"}},
      {"the same symbol again on the next frames, a new instance",
       2,
       {child("a", 1, 1, 1), child("a", 1, 2, 2)},
       [](MovieClip&, Engine& e) { e.runFrames(2); },
       {"removed a#0", "removedFromStage a#0", "added a#1", "addedToStage a#1", "removed a#1", "removedFromStage a#1",
        "added a#2", "addedToStage a#2"}},
      {"removed by code, then its range left and entered again",
       3,
       {child("a", 1, 1, 2)},
       [](MovieClip& c, Engine& e) {
         c.removeChild(c.getChildByName("a"));
         e.runFrames(3);  // frame 2 (still in its range: not placed again), 3, then 1 again
       },
       {"removed a#0", "removedFromStage a#0", "added a#1", "addedToStage a#1"}},
      {"moved elsewhere by code, then its range left",
       3,
       {child("a", 1, 1, 2)},
       [](MovieClip& c, Engine& e) {
         e.stage().addChild(c.getChildByName("a"));
         e.runFrames(2);  // leaving its range does not take it from where code put it
       },
       {"removed a#0", "removedFromStage a#0"}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    auto t = std::make_shared<Timeline>();
    t->totalFrames = tc.totalFrames;
    t->placements = tc.placements;
    auto clip = std::make_shared<MovieClip>(engine.context(), t);
    engine.stage().addChild(clip);
    engine.runFrames(1);                                         // its first frame is shown for one whole frame
    made.erase(made.begin(), made.end() - clip->numChildren());  // this case's first frame's children
    Log log(*clip, made);
    tc.steps(*clip, engine);
    EXPECT_EQ(log.lines, tc.heard);
    engine.stage().removeChildren();
  }
}
