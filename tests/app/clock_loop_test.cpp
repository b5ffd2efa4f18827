// The interactive loop on a fake wall clock and a fake wait: the game's time
// follows the wall clock while idle, while animating and when woken early,
// and only a stall beyond the asked-for wake-up is cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/clock_loop.h"
#include "platform/runtime.h"

namespace et {
namespace {

// One wait of the loop on the fake wall clock: how long past the asked-for
// timeout it really lasted, or that an event ended it after `early_ms`.
struct WaitStep {
    TimeMs late_ms = 0;       // added to the timeout (a suspend, a sluggish wake-up)
    TimeMs early_ms = -1;     // >= 0: an event ends the wait after this long
    TimeMs present_ms = 0;    // the drawing before this wait took this long
};

struct LoopRun {
    std::vector<TimeMs> ticks;  // game times at which the 1000 ms timer ran
    TimeMs wall = 0;            // fake wall time at the end
    TimeMs game = 0;            // the runtime's clock at the end
};

// An idle app with one repeating 1000 ms timer, and optionally a playing
// animation (the 30 fps frame tick), run through the given waits.
LoopRun runLoop(const std::vector<WaitStep>& steps, bool animating = false) {
    Log log;
    log.setCapture(true);
    Runtime rt(log, Services{});
    LoopRun run;
    rt.scheduler.every(1000, [&] { run.ticks.push_back(rt.now_ms()); });
    if (animating) rt.scheduler.setFrameTick([] {}, [] { return true; });

    TimeMs wall = 123456;  // any starting point
    LoopClock clock([&wall] { return wall; });
    std::size_t step = 0;
    runClockLoop(rt, clock,
                 LoopHooks{.wait =
                               [&](int timeout_ms, const std::function<void()>& woke) {
                                   const WaitStep& s = steps[step++];
                                   wall += s.early_ms >= 0 ? s.early_ms : (timeout_ms < 0 ? 0 : timeout_ms) + s.late_ms;
                                   woke();
                               },
                           .present = [&] { wall += steps[step].present_ms; },
                           .running = [&] { return step < steps.size(); }});
    // The loop ends right after a wait: the last wake-up is taken here.
    rt.scheduler.advanceTo(clock.now());
    run.wall = wall - 123456;
    run.game = rt.now_ms();
    return run;
}

std::vector<WaitStep> repeat(std::size_t n, WaitStep s = {}) { return std::vector<WaitStep>(n, s); }

TEST(ClockLoop, IdleAppWokenByItsTimerMovesItsClockByExactlyTheTimersInterval) {
    const LoopRun run = runLoop(repeat(30));
    ASSERT_EQ(run.ticks.size(), 30u);
    for (std::size_t i = 0; i < run.ticks.size(); ++i)
        EXPECT_EQ(run.ticks[i], TimeMs(1000 * (i + 1))) << "tick " << i;
    EXPECT_EQ(run.game, 30000);
    EXPECT_EQ(run.wall, 30000);
}

TEST(ClockLoop, GameTimeKeepsToTheWallClockUnlessAWaitOverrunsByAStall) {
    struct Case {
        const char* what;
        std::vector<WaitStep> steps;
        bool animating;
        TimeMs lost_ms;  // wall time not given to the game
    };
    std::vector<WaitStep> suspended = repeat(10);
    suspended[4].late_ms = 5000;
    std::vector<WaitStep> debugger = repeat(10);
    debugger[6].present_ms = 5000;
    std::vector<WaitStep> events;  // input wakes the loop every 300 ms
    for (int i = 0; i < 40; ++i) events.push_back(WaitStep{.early_ms = 300});
    std::vector<WaitStep> short_stall = repeat(10);
    short_stall[3].late_ms = kLongestCatchUpMs;
    const Case cases[] = {
        {"waking a few ms late each time", repeat(30, WaitStep{.late_ms = 4}), false, 0},
        {"woken early by events", events, false, 0},
        {"animating at 30 fps with 10 ms frames", repeat(300, WaitStep{.present_ms = 10}), true, 0},
        {"a wake-up late by just the catch-up", short_stall, false, 0},
        {"a 5 s suspend in one wait", suspended, false, 5000 - kLongestCatchUpMs},
        // The loop meant to sleep 1000 ms after drawing anyway: 4 s beyond its wake-up.
        {"a 5 s stop while drawing", debugger, false, 4000 - kLongestCatchUpMs},
        {"a 5 s suspend while animating", [] {
             std::vector<WaitStep> s = repeat(100);
             s[50].late_ms = 5000;
             return s;
         }(), true, 5000 - kLongestCatchUpMs},
    };
    for (const Case& c : cases) {
        const LoopRun run = runLoop(c.steps, c.animating);
        EXPECT_EQ(run.wall - run.game, c.lost_ms) << c.what << ": wall " << run.wall << " ms, game " << run.game;
        // Whatever was lost, the timer ran once per second of game time.
        EXPECT_EQ(TimeMs(run.ticks.size()), run.game / 1000) << c.what;
    }
}

TEST(ClockLoop, InputIsHandledAtTheMomentItCameEvenAfterALongIdleWait) {
    Log log;
    log.setCapture(true);
    Runtime rt(log, Services{});
    TimeMs wall = 0;
    LoopClock clock([&wall] { return wall; });
    std::vector<int> timeouts;
    TimeMs tapped_at = -1, fired_at = -1;
    runClockLoop(rt, clock,
                 LoopHooks{.wait =
                               [&](int timeout_ms, const std::function<void()>& woke) {
                                   timeouts.push_back(timeout_ms);
                                   // Nothing is due: ten idle seconds, then a tap starts a one-second timer.
                                   wall += timeout_ms < 0 ? 10000 : timeout_ms;
                                   woke();
                                   if (tapped_at < 0) {
                                       tapped_at = rt.now_ms();
                                       rt.scheduler.once(1000, [&] { fired_at = rt.now_ms(); });
                                   }
                               },
                           .present = [] {},
                           .running = [&] { return timeouts.size() < 2; }});
    rt.scheduler.advanceTo(clock.now());
    ASSERT_EQ(timeouts.size(), 2u);
    EXPECT_EQ(timeouts[0], -1);
    EXPECT_EQ(tapped_at, 10000);
    EXPECT_EQ(timeouts[1], 1000);
    EXPECT_EQ(fired_at, 11000);
    EXPECT_EQ(rt.now_ms(), wall);
}

// A scripted run that plays on hands its clock to the loop: time goes on
// from where the script left it, never back.
TEST(ClockLoop, AClockStartedMidGameGoesOnFromThatTime) {
    Log log;
    log.setCapture(true);
    Runtime rt(log, Services{});
    rt.scheduler.advanceTo(42'000);
    TimeMs fired_at = -1;
    rt.scheduler.once(500, [&] { fired_at = rt.now_ms(); });
    TimeMs wall = 7;
    LoopClock clock([&wall] { return wall; }, rt.now_ms());
    EXPECT_EQ(clock.now(), 42'000);
    int waits = 0;
    runClockLoop(rt, clock,
                 LoopHooks{.wait =
                               [&](int timeout_ms, const std::function<void()>& woke) {
                                   EXPECT_EQ(timeout_ms, 500);
                                   wall += timeout_ms;
                                   ++waits;
                                   woke();
                               },
                           .present = [] {},
                           .running = [&] { return waits < 1; }});
    EXPECT_EQ(fired_at, 42'500);
    EXPECT_EQ(rt.now_ms(), 42'500);
}

}  // namespace
}  // namespace et
