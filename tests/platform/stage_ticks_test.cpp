// The stage wants frame ticks exactly while some clip on it plays through
// frames or listens for them, whichever way that came about; the answer comes
// from the clips' own notes, so each way in and out is checked here. The
// glowing clips are noted the same way (the window grows repaints to their
// halos from them), so their ways in and out are checked too.
#include <gtest/gtest.h>

#include "runtime_fixture.h"

namespace et::test {
namespace {

Timeline frames(int n) { return Timeline{.frames = n}; }

// Everything hangs under base, a root that is already on the stage, so a clip added to it joins at
// once, and one held apart in a unique_ptr is off stage until it is added.
struct StageTicks : ::testing::Test, RuntimeFixture {
    Clip& base = root(std::make_unique<Clip>());
    bool wants() const { return rt.stage.wantsTicks(); }
    // Gives a clip that is on the stage but stopped. The stop is needed because a joining clip of
    // several frames starts playing by itself and would want ticks before the test has done
    // anything. With n = 1 it serves as a plain owner or listener.
    Clip& still(int n = 3) {
        Clip& c = base.addChild(std::make_unique<Clip>(frames(n)));
        c.stop();
        return c;
    }
};

TEST_F(StageTicks, PlayingAClipOfSeveralFramesWantsTicksUntilItStopsOrLeaves) {
    EXPECT_FALSE(wants()) << "a lone root of one frame";
    Clip& one = base.addChild(std::make_unique<Clip>(frames(1)));
    one.play();
    EXPECT_FALSE(wants()) << "a clip of one frame has nothing to play";

    Clip& c = still();
    EXPECT_FALSE(wants());
    c.play();
    EXPECT_TRUE(wants());
    c.stop();
    EXPECT_FALSE(wants());
    c.gotoAndPlay(2);
    EXPECT_TRUE(wants()) << "playing on from a frame";
    c.gotoAndStop(1);
    EXPECT_FALSE(wants());
    c.gotoAndPlay(1);
    // The clip is still playing here, so its removal alone must end the wish for ticks. The
    // reference c is not used again after the disposal.
    base.removeChild(&c);
    rt.disposeRetired();
    EXPECT_FALSE(wants()) << "a playing clip taken off the stage";

    base.addChild(std::make_unique<Clip>(frames(4)));
    EXPECT_TRUE(wants()) << "a clip joining the stage plays from frame 1";
}

TEST_F(StageTicks, AClipSetPlayingOffStageWantsTicksOnceItsParentJoins) {
    auto parent = std::make_unique<Clip>();
    Clip& inner = parent->addChild(std::make_unique<Clip>(frames(3)));
    inner.gotoAndPlay(2);
    EXPECT_FALSE(wants());
    base.addChild(std::move(parent));
    EXPECT_TRUE(wants()) << "code-added children keep what they were set to off stage";
    // Clearing drops the parent together with its playing child, so the child's note has to go
    // although nobody stopped it.
    rt.stage.clear();
    EXPECT_FALSE(wants()) << "the whole tree gone";
}

TEST_F(StageTicks, AFrameListenerWantsTicksUntilUnsubscribedOrItsOwnerLeaves) {
    Clip& c = still();
    Clip& owner = still(1);
    c.on(EventType::EnterFrame, owner, "step", [](const Event&) {});
    EXPECT_TRUE(wants());
    c.off(EventType::EnterFrame, owner, "step");
    EXPECT_FALSE(wants());

    c.on(EventType::EnterFrame, owner, "step", [](const Event&) {});
    c.on(EventType::Tap, owner, "tap", [](const Event&) {});
    // The owner leaves without calling off, and c, which the listeners are attached to, stays on
    // the stage. The EnterFrame note must therefore follow the owner and not just the clip
    // listened to.
    base.removeChild(&owner);
    rt.disposeRetired();
    EXPECT_FALSE(wants()) << "a listener whose owner left the stage never runs";

    Clip& again = still(1);
    c.on(EventType::EnterFrame, again, "step", [](const Event&) {});
    EXPECT_TRUE(wants()) << "a new subscription after the stale one was dropped";
}

TEST_F(StageTicks, TicksRunWhileWantedAndStopWhenTheClipStops) {
    Clip& c = still(100);
    c.play();
    wait(200);
    // Starting from frame 1, six ticks would reach frame 7, so the bound of 6 leaves one tick of
    // slack. The clip has 100 frames so that it cannot run out of them in this time.
    const int reached = c.currentFrame();
    EXPECT_GE(reached, 6) << "about six ticks in 200 ms";
    c.stop();
    EXPECT_FALSE(rt.scheduler.nextDue()) << "nothing due once it stopped";
    wait(1000);
    EXPECT_EQ(c.currentFrame(), reached);
}

TEST_F(StageTicks, TheGlowingClipsAreExactlyThoseOnStageWithAGlow) {
    // Held by reference, so each check below sees the set as it is at that moment.
    const auto& glowing = rt.stage.glowing();
    Clip& c = still(1);
    c.setGlow(Glow{});
    EXPECT_EQ(glowing.count(&c), 1u);
    c.setGlow(std::nullopt);
    EXPECT_TRUE(glowing.empty()) << "the glow taken off";

    auto parent = std::make_unique<Clip>();
    Clip& inner = parent->addChild(std::make_unique<Clip>());
    inner.setGlow(Glow{});
    parent->setGlow(Glow{});
    EXPECT_TRUE(glowing.empty()) << "glowing off stage";
    Clip& joined = base.addChild(std::move(parent));
    EXPECT_EQ(glowing.size(), 2u) << "both join with their parent";
    joined.removeChild(&inner);
    EXPECT_EQ(glowing.size(), 1u) << "the inner one left";
    base.removeChild(&joined);
    rt.disposeRetired();
    EXPECT_TRUE(glowing.empty()) << "none kept after leaving (it would point at a dead clip)";

    still(1).setGlow(Glow{});
    rt.stage.clear();
    EXPECT_TRUE(glowing.empty()) << "the whole tree gone";
}

}  // namespace
}  // namespace et::test
