/*
 * Checks how a clip moves through its frames: which children a frame change creates, keeps or
 * removes, and in what order scripts and leaving hooks run. Many of the tests hand a list of
 * strings to recording clips, which append entries such as "b:1" as their scripts run, and compare
 * that journal with the expected one. The clips write to the journal by reference, so it has to
 * live as long as a clip that can still write to it. Other tests cover timers and subscriptions
 * that end with their clip, dispatch of events, labels and frame art.
 */
#include <gtest/gtest.h>

#include <functional>

#include "runtime_fixture.h"

namespace et::test {
namespace {

// One jump from frame 1, with only the entries that the jump itself causes.
struct GotoRow {
    const char* what;
    int to;
    std::vector<std::string> journal;  // what runs after the goto, in order
};

// Parent with five frames: "a" covers 1-2, "b" covers 2-5 and has two frames
// of its own with a child "c" on both.
std::unique_ptr<RecordingClip> makeParent(std::vector<std::string>& j) {
    // c covers both of b's frames, so b can move between them without c being made again.
    Timeline child_tl{.frames = 2};
    child_tl.placements.push_back(place(j, "c", 1, 2));
    Timeline tl{.frames = 5, .labels = {{3, "three"}}};
    tl.placements.push_back(place(j, "a", 1, 2));
    // b stays placed from 2 to 5: a jump from 2 to 3 keeps the same clip, and a jump back to 1
    // takes it away.
    tl.placements.push_back(place(j, "b", 2, 5, child_tl));
    auto p = std::make_unique<RecordingClip>(j, tl);
    p->setName("p");
    return p;
}

TEST(ClipTimeline, GotoRunsChildrenFirstThenOwnScript) {
    // Going to the current frame runs its script again (p:1) but not that of a, which already
    // stands there. On 2, a stays and so writes nothing, while the new clips run from the
    // innermost outwards: c:1, b:1, then p:2.
    const GotoRow rows[] = {
        {"stay on 1", 1, {"p:1"}},
        {"b created with its child before p's script", 2, {"c:1", "b:1", "p:2"}},
        {"a removed, b created", 3, {"c:1", "b:1", "p:3"}},
    };
    for (const GotoRow& row : rows) {
        RuntimeFixture f;
        std::vector<std::string> j;
        Clip& p = f.root(makeParent(j));
        p.stop();
        // Building the tree has already written a:1 and p:1.
        j.clear();
        p.gotoAndStop(row.to);
        EXPECT_EQ(j, row.journal) << row.what;
    }
}

// Also journals when it leaves the stage.
class LeavingClip : public RecordingClip {
public:
    // The base and j_ refer to the same list, so script entries and leaving entries fall into one
    // order.
    LeavingClip(std::vector<std::string>& j, Timeline tl) : RecordingClip(j, std::move(tl)), j_(j) {}

protected:
    void onLeavingStage() override { j_.push_back(name() + ":left"); }

private:
    std::vector<std::string>& j_;
};

// make runs later, when a frame needs the clip, so it copies the timeline, which may be a local of
// the caller, and refers to the journal, which must still exist then.
Placement placeLeaving(std::vector<std::string>& j, std::string name, int first, int last, Timeline tl = {}) {
    return Placement{.name = std::move(name),
                     .make = [&j, tl] { return std::make_unique<LeavingClip>(j, tl); },
                     .first = first,
                     .last = last};
}

// The order is the same whether a frame change, a removal by code or the clearing of the stage
// takes the clips away. In the first row c:left and b:left come before a:1 and p:1, so the old
// children leave before the new frame's scripts run.
TEST(ClipTimeline, LeavingTheStageRunsEachClipsHookChildrenFirst) {
    struct Row {
        const char* what;
        std::function<void(RuntimeFixture&, Clip&)> act;
        std::vector<std::string> journal;
    };
    const Row rows[] = {
        {"a frame that no longer covers b", [](RuntimeFixture&, Clip& p) { p.gotoAndStop(1); },
         {"c:left", "b:left", "a:1", "p:1"}},
        {"b removed by code", [](RuntimeFixture&, Clip& p) { p.removeChild(p.child("b")); }, {"c:left", "b:left"}},
        {"the whole tree", [](RuntimeFixture& f, Clip&) { f.rt.stage.clear(); }, {"c:left", "b:left", "p:left"}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> j;  // outlives the stage, which journals as it goes
        RuntimeFixture f;
        Timeline child_tl{.frames = 2};
        child_tl.placements.push_back(placeLeaving(j, "c", 1, 2));
        Timeline tl{.frames = 5};
        // a is a plain recording clip, so it writes nothing when it leaves.
        tl.placements.push_back(place(j, "a", 1, 2));
        tl.placements.push_back(placeLeaving(j, "b", 2, 5, child_tl));
        auto root = std::make_unique<LeavingClip>(j, tl);
        root->setName("p");
        Clip& p = f.root(std::move(root));
        // On 3, b and c are placed and a is not.
        p.gotoAndStop(3);
        j.clear();
        row.act(f, p);
        EXPECT_EQ(j, row.journal) << row.what;
        // In the last row the stage is already empty, so clearing it twice has to work too.
        f.rt.stage.clear();
    }
}

TEST(ClipTimeline, TheEveryFrameScriptRunsAfterEachFramesOwnScript) {
    std::vector<std::string> j;
    RuntimeFixture f;
    auto c = std::make_unique<RecordingClip>(j, Timeline{.frames = 3});
    c->setName("c");
    // Ownership goes to the stage below; the pointer stays good because nothing takes the clip
    // off.
    RecordingClip* raw = c.get();
    raw->setEveryFrameScript([&j](int frame) { j.push_back("every:" + std::to_string(frame)); });
    f.root(std::move(c));
    raw->nextFrame();
    raw->gotoAndStop(3);
    raw->nextFrame();  // wraps to 1
    EXPECT_EQ(j, (std::vector<std::string>{"c:1", "every:1", "c:2", "every:2", "c:3", "every:3", "c:1", "every:1"}));
}

TEST(ClipTimeline, MisuseIsRefused) {
#ifdef NDEBUG
    RuntimeFixture f;
    std::vector<std::string> j;
    Clip& p = f.root(makeParent(j));
    const std::size_t before = p.children().size();
    // addChild returns a reference and so has no null to give back; on refusal it returns the
    // parent itself.
    Clip& same = p.addChild(nullptr);
    EXPECT_EQ(&same, &p) << "a null child is refused";
    EXPECT_EQ(p.children().size(), before);
    // A leaving clip that moves the clip whose frame change removes it is refused too.
    p.gotoAndStop(3);
    // Tries to send the target to frame 5 while that clip is changing frame. The flag shows that
    // the hook did run, so that the frame check at the end means something.
    struct Mover : Clip {
        Clip* target = nullptr;
        bool left = false;
        void onLeavingStage() override {
            left = true;
            target->gotoAndStop(5);
        }
    };
    auto mover = std::make_unique<Mover>();
    mover->target = &p;
    Mover& m = static_cast<Mover&>(p.child("b")->addChild(std::move(mover)));
    p.gotoAndStop(1);  // removes b, and the mover with it
    // m is read after b was removed, which relies on a removed clip outliving the call that
    // removes it.
    EXPECT_TRUE(m.left);
    EXPECT_EQ(p.currentFrame(), 1);
#else
    GTEST_SKIP() << "a debug build stops at the first misuse";
#endif
}

TEST(ClipTimeline, FirstEntryCreatesChildrenBeforeParentScript) {
    RuntimeFixture f;
    std::vector<std::string> j;
    // Putting the tree on the stage is itself the entry into frame 1; no tick or goto is needed.
    f.root(makeParent(j));
    EXPECT_EQ(j, (std::vector<std::string>{"a:1", "p:1"}));
}

TEST(ClipTimeline, ChildrenThatStayKeepTheirState) {
    RuntimeFixture f;
    std::vector<std::string> j;
    Clip& p = f.root(makeParent(j));
    p.gotoAndStop(2);
    Clip* b = p.child("b");
    ASSERT_NE(b, nullptr);
    // The position and the frame serve as marks: a b that had been made anew would have lost them.
    b->setX(42);
    b->gotoAndStop(2);
    p.gotoAndStop("three");
    ASSERT_EQ(p.child("b"), b);
    EXPECT_EQ(b->x(), 42);
    EXPECT_EQ(b->currentFrame(), 2);
    EXPECT_EQ(p.child("a"), nullptr);
    EXPECT_EQ(p.currentLabel(), "three");
    p.gotoAndStop(5);
    EXPECT_EQ(p.currentLabel(), "three") << "label of the last labelled frame before";
}

TEST(ClipTimeline, RemovedChildTakesItsTimersAndSubscriptionsAlong) {
    RuntimeFixture f;
    std::vector<std::string> j;
    Clip& p = f.root(makeParent(j));
    p.stop();
    Clip* a = p.child("a");
    int timer_runs = 0, handler_runs = 0;
    a->every(100, [&] { ++timer_runs; });
    // a subscribes its method to an event of the root, which stays.
    p.on(EventType::EnterFrame, *a, "onFrame", [&](const Event&) { ++handler_runs; });
    // At 30 frames a second, ticks come at about 33, 67 and 100 ms, which gives three handler runs
    // beside the one timer run.
    f.wait(100);
    EXPECT_EQ(timer_runs, 1);
    EXPECT_EQ(handler_runs, 3);
    p.gotoAndStop(3);  // a is not placed on 3
    // Had they survived, this second would bring ten more timer runs and about thirty more handler
    // runs.
    f.wait(1000);
    EXPECT_EQ(timer_runs, 1);
    EXPECT_EQ(handler_runs, 3);
    EXPECT_FALSE(p.hasListener(EventType::EnterFrame, *a, "onFrame"));
}

// A handler that takes another off the same event, or ends its subscriber, in
// the middle of a dispatch: the one taken off does not run in that dispatch
// (it may belong to a clip already gone), whether it came before in the list or after.
TEST(ClipTimeline, AHandlerTakenOffByAnEarlierOneOfTheSameDispatchDoesNotRun) {
    struct Case {
        const char* what;
        bool end_subscriber;  // ends the second handler's owner instead of removing it
    };
    for (const Case c : {Case{"removed", false}, Case{"its owner ended", true}}) {
        Listeners listeners;
        auto alive = std::make_shared<int>(0);
        // The second handler has a token of its own, so the first can end that owner alone while
        // the first and third live on.
        auto second_alive = std::make_shared<int>(0);
        // Only the addresses count: with the method name they tell the subscriptions apart.
        int owner_a = 0, owner_b = 0, owner_c = 0;
        std::vector<std::string> ran;
        listeners.add(EventType::Tap, {&owner_a, "first"}, [&](const Event&) {
            ran.push_back("first");
            if (c.end_subscriber) second_alive.reset();
            else listeners.remove(EventType::Tap, {&owner_b, "second"});
        }, alive);
        listeners.add(EventType::Tap, {&owner_b, "second"}, [&](const Event&) { ran.push_back("second"); }, second_alive);
        listeners.add(EventType::Tap, {&owner_c, "third"}, [&](const Event&) { ran.push_back("third"); }, alive);
        listeners.dispatch(Event{.type = EventType::Tap});
        // The third still runs, so taking the second off neither ends the dispatch nor skips the
        // handler after it.
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"})) << c.what;
    }
}

TEST(ClipTimeline, PlayingWrapsAroundAndAdvancesOncePerTick) {
    RuntimeFixture f;
    std::vector<std::string> j;
    Clip& p = f.root(makeParent(j));
    j.clear();
    // 1000 / 30 is 33 in whole numbers, so this waits 133 ms; the 34 ms further down bring the
    // fifth tick, at about 167 ms.
    f.wait(1000 / 30 * 4 + 1);  // four ticks: 2, 3, 4, 5
    EXPECT_EQ(p.currentFrame(), 5);
    f.wait(34);
    EXPECT_EQ(p.currentFrame(), 1) << "wraps to frame 1 after the last";
    EXPECT_EQ(j.back(), "p:1");
    EXPECT_NE(p.child("a"), nullptr) << "a is placed again on frame 1";
}

TEST(ClipTimeline, ScriptMayStopOrGoElsewhere) {
    RuntimeFixture f;
    std::vector<std::string> j;
    auto parent = makeParent(j);
    RecordingClip* raw = parent.get();
    raw->setFrameScript(3, [raw] { raw->gotoAndStop(5); });
    Clip& p = f.root(std::move(parent));
    // A second holds about thirty ticks, far more than the clip needs to reach 3, where its script
    // sends it on to 5 and stops it.
    f.wait(1000);
    EXPECT_EQ(p.currentFrame(), 5);
    EXPECT_FALSE(p.isPlaying());
}

TEST(ClipTimeline, ChildScriptChangingParentFrameStopsTheOldFrameChange) {
    // A child whose first frame sends its parent elsewhere, as a splash does.
    RuntimeFixture f;
    std::vector<std::string> j;
    Timeline tl{.frames = 3, .labels = {{2, "ends"}}};
    Placement jumper{.name = "jumper",
                     .make = [] {
                         auto c = std::make_unique<Clip>();
                         Clip* raw = c.get();
                         // The parent is looked up when the script runs, since the clip has none
                         // while it is being made.
                         raw->setFrameScript(1, [raw] { raw->parent()->gotoAndStop("ends"); });
                         return c;
                     },
                     .first = 1,
                     .last = 1};
    tl.placements.push_back(jumper);
    // late covers all three frames, so building it twice would show as a second late:1.
    tl.placements.push_back(place(j, "late", 1, 3));
    auto root = std::make_unique<RecordingClip>(j, tl);
    root->setName("r");
    Clip& r = f.root(std::move(root));
    EXPECT_EQ(r.currentFrame(), 2);
    EXPECT_EQ(r.child("jumper"), nullptr);
    EXPECT_EQ(j, (std::vector<std::string>{"late:1", "r:2"})) << "frame 1's script never ran";
}

TEST(ClipTimeline, UnknownLabelIsLoggedAndIgnored) {
    RuntimeFixture f;
    std::vector<std::string> j;
    Clip& p = f.root(makeParent(j));
    // Off frame 1 first, so that a fall back to the start would be noticed.
    p.gotoAndStop(2);
    p.gotoAndStop("nowhere");
    EXPECT_EQ(p.currentFrame(), 2);
    ASSERT_FALSE(f.log.captured().empty());
    EXPECT_NE(f.log.captured().back().find("nowhere"), std::string::npos);
}

TEST(ClipTimeline, FrameArtFollowsKeyFrames) {
    RuntimeFixture f;
    Timeline tl{.frames = 4, .art = {{1, "one"}, {3, "three"}}};
    Clip& c = f.root(std::make_unique<Clip>(tl));
    const std::pair<int, const char*> rows[] = {{1, "one"}, {2, "one"}, {3, "three"}, {4, "three"}};
    for (auto [frame, art] : rows) {
        c.gotoAndStop(frame);
        EXPECT_EQ(c.art(), art) << "frame " << frame;
    }
    // Art set by code replaces what the key frame gave.
    c.setArt("custom");
    EXPECT_EQ(c.art(), "custom");
}

}  // namespace
}  // namespace et::test
