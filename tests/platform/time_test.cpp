/*
 * Moves a simulated millisecond clock by hand and checks which callbacks run, at what time and in
 * what order. The scheduler tests register timers or a frame tick whose lambdas write to locals,
 * advance the clock, then compare what was recorded. The tween tests reach the same kind of timing
 * through RuntimeFixture, where wait moves time on and the clip's properties are read back.
 * Nothing runs until time is advanced, so registration has to come before the advance that is
 * being tested.
 */
#include <gtest/gtest.h>

#include "runtime_fixture.h"

namespace et::test {
namespace {

TEST(Scheduler, DueItemsRunInTimeOrderTiesInCreationOrder) {
    Scheduler s;
    std::vector<std::string> order;
    s.once(50, [&] { order.push_back("b50"); });
    s.once(20, [&] { order.push_back("a20"); });
    s.once(50, [&] { order.push_back("c50"); });
    // Ticks at 25 and 50. The second ties with b50 and c50 and comes last because this timer was
    // created after both.
    s.every(25, [&] { order.push_back("r@" + std::to_string(s.now_ms())); });
    s.advanceTo(50);
    EXPECT_EQ(order, (std::vector<std::string>{"a20", "r@25", "b50", "c50", "r@50"}));
    EXPECT_EQ(s.now_ms(), 50);
}

TEST(Scheduler, RepeatingTimerHasTickedOnceAfterItsInterval) {
    Scheduler s;
    int n = 0;
    // Starting off zero shows that the interval counts from creation: ticks fall due at 1007, 2007
    // and 3007, so stopping at 3006 leaves two.
    s.advanceTo(7);
    s.every(1000, [&] { ++n; });
    s.advanceTo(1007);
    EXPECT_EQ(n, 1);
    s.advanceTo(3006);
    EXPECT_EQ(n, 2);
}

TEST(Scheduler, HandlesAreNeverReusedAndStaleCancelsDoNothing) {
    Scheduler s(7);
    int a = 0;
    TimerHandle first = s.once(10, [] {});
    s.cancel(first);
    TimerHandle second = s.once(10, [&] { ++a; });
    EXPECT_NE(first.id, second.id);
    s.cancel(first);               // stale
    s.cancel(TimerHandle{});        // empty
#ifdef NDEBUG
    s.cancel(TimerHandle{12345});   // from another run: refused (a debug build stops there)
#endif
    Scheduler other(8);
    EXPECT_NE(other.once(1, [] {}).id, second.id) << "another run's handles differ";
    // The second timer still firing proves that cancelling the stale and empty handles left it
    // alone.
    s.advanceTo(10);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(s.pending(second));
}

TEST(Scheduler, TimerMayCancelItselfAndOthers) {
    Scheduler s;
    int n = 0;
    TimerHandle other = s.once(30, [&] { n += 100; });
    // Declared before the timer exists because the callback needs the handle that every() returns;
    // it is assigned well before the first run at 10.
    TimerHandle self;
    self = s.every(10, [&] {
        ++n;
        // Cancelling from inside the running callback must also stop the next repeat, or n would
        // reach 10 by time 100. The other timer, due at 30, would add 100.
        s.cancel(self);
        s.cancel(other);
    });
    s.advanceTo(100);
    EXPECT_EQ(n, 1);
}

TEST(Scheduler, OwnedTimerDiesWithItsOwner) {
    Scheduler s;
    int n = 0;
    auto owner = std::make_shared<int>(0);
    s.every(10, [&] { ++n; }, owner);
    s.advanceTo(10);
    // Dropping the last outside reference must end the timer, so the scheduler cannot be keeping
    // the owner alive itself.
    owner.reset();
    s.advanceTo(100);
    EXPECT_EQ(n, 1);
}

TEST(Scheduler, FrameTicksOnlyWhileWanted) {
    Scheduler s;
    bool want = false;
    std::vector<TimeMs> ticks;
    s.setFrameTick([&] { ticks.push_back(s.now_ms()); }, [&] { return want; });
    EXPECT_FALSE(s.nextDue());
    s.advanceTo(100);
    EXPECT_TRUE(ticks.empty());
    // Nothing tells the scheduler about this change; nextDue has to ask the predicate again. Grid
    // times are multiples of 1000/30 rounded down: 33, 66, 100, 133, 166, 200.
    want = true;
    EXPECT_EQ(s.nextDue(), 133) << "ticks keep to the 30 fps grid from time 0";
    s.advanceTo(200);
    EXPECT_EQ(ticks, (std::vector<TimeMs>{133, 166, 200}));
}

TEST(Scheduler, AStepRunsOneMomentAndEmptyTimeCostsNothing) {
    Scheduler s;
    std::vector<std::string> ran;
    std::size_t asked = 0;  // how often the scheduler asked whether ticks are wanted
    // Divisible by three, so the repeating timer's third tick lands exactly on this time and ties
    // with both one-shot timers.
    const TimeMs far = 9'000'000'000'000'000;
    // The comma expression counts each query before answering. At 33 ticks are still wanted, which
    // books the one at 66; by then the answer is no and none follows.
    s.setFrameTick([&] { ran.push_back("tick@" + std::to_string(s.now_ms())); },
                   [&] { return ++asked, s.now_ms() < 60; });
    s.once(far, [&] {
        ran.push_back("far");
        s.once(0, [&] { ran.push_back("then"); });  // due at once: still this moment
    });
    s.once(far, [&] { ran.push_back("far2"); });
    s.every(far / 3, [&] { ran.push_back("every@" + std::to_string(s.now_ms())); });

    ASSERT_TRUE(s.runNextMoment(far));
    EXPECT_EQ(s.now_ms(), 33);
    ASSERT_TRUE(s.runNextMoment(far));
    EXPECT_EQ(s.now_ms(), 66) << "a tick due just after wanting stopped still runs";
    // Only three moments remain, so visiting every frame slot on the way would send the query
    // count far past its limit.
    while (s.runNextMoment(far)) {
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"tick@33", "tick@66", "every@3000000000000000", "every@6000000000000000",
                                             "far", "far2", "every@9000000000000000", "then"}))
        << "ties run in creation order, the timer made at that moment last";
    EXPECT_EQ(s.now_ms(), far);
    EXPECT_LE(asked, 8u) << "what is due is asked once a moment, whatever the span";
    EXPECT_FALSE(s.runNextMoment(far)) << "nothing else is due by then";
    EXPECT_EQ(s.now_ms(), far);
}

TEST(Tweens, EndValuesEasingAndCompletion) {
    struct Row {
        Ease ease;
        double at_half;
    };
    // Expected x halfway to 100: sine out gives 100 * sin(45°) = 70.71, sine in 100 * (1 -
    // cos(45°)) = 29.29, and ease out 100 * (1 - 0.5 * 0.5) = 75.
    const Row rows[] = {{Ease::Linear, 50}, {Ease::SineOut, 70.71}, {Ease::SineIn, 29.29}, {Ease::EaseOut, 75}};
    for (const Row& row : rows) {
        RuntimeFixture f;
        Clip& c = f.root(std::make_unique<Clip>());
        int done = 0;
        f.rt.tweens.start(c, TweenDef{.x = 100, .alpha = 0, .duration_ms = 200, .ease = row.ease,
                                      .onComplete = [&] { ++done; }});
        f.wait(100);
        EXPECT_NEAR(c.x(), row.at_half, 0.05) << int(row.ease);
        f.wait(100);
        // Compared exactly, unlike the halfway value: a finished tween must land on its target
        // with no rounding left over.
        EXPECT_EQ(c.x(), 100);
        EXPECT_EQ(c.alpha(), 0);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(f.rt.tweens.active());
    }
}

TEST(Tweens, StopAllAndRemovalEndWithoutCompletion) {
    RuntimeFixture f;
    Clip& root = f.root(std::make_unique<Clip>());
    Clip& a = root.addChild(std::make_unique<Clip>());
    Clip& b = root.addChild(std::make_unique<Clip>());
    int done = 0;
    f.rt.tweens.start(a, TweenDef{.scale = 3, .duration_ms = 100, .onComplete = [&] { ++done; }});
    f.rt.tweens.start(b, TweenDef{.rotation = 90, .duration_ms = 100, .onComplete = [&] { ++done; }});
    root.removeChild(&a);
    f.wait(50);
    f.rt.tweens.stopAll();
    // Read after stopAll, so the later comparison shows that b stays where it was halted instead
    // of moving on to 90.
    const double rot = b.rotation();
    f.wait(200);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(b.rotation(), rot);
}

TEST(Tweens, ShortTweenEndsOnTimeBetweenFrames) {
    RuntimeFixture f;
    Clip& c = f.root(std::make_unique<Clip>());
    c.setY(-650);
    bool done = false;
    f.rt.tweens.start(c, TweenDef{.y = 0, .duration_ms = 20, .onComplete = [&] { done = true; }});
    // The tween is shorter than one 33 ms frame, so it must finish at its own end time, 20,
    // without waiting for the next tick.
    f.wait(19);
    EXPECT_FALSE(done);
    f.wait(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(c.y(), 0);
}

}  // namespace
}  // namespace et::test

