// The monkey against a small host with a planted fault: the third tap on a
// button starts a second countdown, and a tap on another doubles an item.
#include "app/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "platform/clip_fields.h"
#include "platform/runtime.h"
#include "platform/testing/box_shapes.h"

namespace et {
namespace {

using ::testing::HasSubstr;

// Stands in for both the stage's root and the game. The monkey reads its state by name through
// field(), so a test can plant a broken state by writing these members directly; names other than
// the two answered give nullopt.
class Shell : public Clip {
public:
    int countdowns = 1;
    std::vector<int> order{1, 2};
    bool hosting = false;
    std::optional<nlohmann::json> field(std::string_view name) const override {
        if (name == "runningCountdowns") return countdowns;
        if (name == "order") return order;
        return std::nullopt;
    }
};

// A minimal app with two buttons and a tap counter. Only a faulty host ever changes the
// countdowns; the other overrides do nothing or report nothing, so what a run finds comes from the
// shell's state alone.
class PlantedHost : public ScriptHost {
public:
    explicit PlantedHost(bool faulty) {
        shapes.define("box", Rect{0, 0, 100, 50});
        start(faulty);
    }
    void start(bool faulty) {
        // The stage owns the shell; the pointer kept here only borrows it and is valid while that
        // root stays in place.
        shell = static_cast<Shell*>(&rt.stage.setRoot(std::make_unique<Shell>()));
        auto button = [&](const char* name, double x, std::function<void()> fn) {
            auto c = std::make_unique<Clip>();
            c->setName(name);
            c->setArt("box");
            c->setPosition(x, 200);
            Clip& b = shell->addChild(std::move(c));
            // The handler keeps its own copy of fn, because button's parameter is gone by the time
            // a tap arrives.
            b.on(EventType::Tap, b, "tap", [fn](const Event&) { fn(); });
        };
        button("safe", 0, [] {});
        button("counter", 300, [this, faulty] {
            // Taps are counted with or without the fault, since the increment comes first. Taps 1
            // and 2 leave one countdown, the third makes it 2, and later taps change nothing.
            if (++taps == 3 && faulty) shell->countdowns = 2;
        });
    }
    Runtime& runtime() override { return rt; }
    Clip* gameDocument() override { return shell; }  // the shell stands in for a game: it has `order`
    Status raise(std::string_view) override { return {}; }
    Status restart() override { return {}; }
    Status screenshot(const std::filesystem::path&) override { return {}; }
    std::filesystem::path dataDir() const override { return "/nonexistent"; }
    bool ended() const override { return false; }
    Status setAdvertUnsupported(std::string_view) override { return {}; }
    HouseAds* houseAds() override { return nullptr; }
    std::optional<std::string> lastLink() const override { return std::nullopt; }

    // Order matters from here: the runtime is built from the log and the shapes, so both must be
    // declared before it and outlive it.
    Log log;
    BoxShapes shapes;
    Runtime rt{log, Services{.shapes = &shapes}};
    Shell* shell = nullptr;
    int taps = 0;
};

TEST(Monkey, ABrokenInvariantGivesTheSeedAndAScriptThatReplaysIt) {
    PlantedHost host(true);
    std::ostringstream out, err;
    ASSERT_FALSE(runMonkey(host, {.events = 500, .seed = 42}, out, err));
    const std::string report = err.str();
    EXPECT_THAT(report, HasSubstr("monkey: seed 42, event "));
    EXPECT_THAT(report, HasSubstr("more than one clock running: runningCountdowns = 2"));
    const std::string marker = "this script replays it:\n";
    ASSERT_NE(report.find(marker), std::string::npos) << report;
    // Everything after the marker is the script. The marker is asserted first, as adding its
    // length to npos would give a meaningless offset.
    const std::string script = report.substr(report.find(marker) + marker.size());
    // The events stop at the first that broke it: the last tap is the third on the counter.
    EXPECT_EQ(host.taps, 3);

    // The replay needs a new host whose count starts at 0; on the used one the next tap would be
    // the fourth and miss the fault.
    PlantedHost fresh(true);
    std::ostringstream replay_out, replay_err;
    ScriptRunner runner(fresh, replay_out);
    ASSERT_TRUE(runner.run(script, "replay.et", replay_err)) << replay_err.str();
    EXPECT_EQ(fresh.taps, 3);
    EXPECT_EQ(fresh.shell->countdowns, 2) << "the replay reaches the same broken state";
}

TEST(Monkey, TheSameSeedMakesTheSameEventsAndASoundAppPasses) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        PlantedHost host(false);
        std::ostringstream out, err;
        EXPECT_TRUE(runMonkey(host, {.events = 300, .seed = 7}, out, err)) << err.str();
        EXPECT_THAT(out.str(), HasSubstr("300 events"));
        // Tap count and final game time together identify a run; the second run must repeat the
        // first one's pair.
        const std::string seen = std::to_string(host.taps) + "@" + std::to_string(host.rt.now_ms());
        if (run == 0) first = seen;
        else EXPECT_EQ(seen, first);
    }
}

TEST(Monkey, AnItemTwiceInTheBarIsCaught) {
    PlantedHost host(false);
    // The bar is broken before the run starts, so the report must name event 1.
    host.shell->order = {1, 2, 1};
    std::ostringstream out, err;
    EXPECT_FALSE(runMonkey(host, {.events = 5, .seed = 1}, out, err));
    EXPECT_THAT(err.str(), HasSubstr("item 1 twice in the bar: [1,2,1]"));
    EXPECT_THAT(err.str(), HasSubstr("event 1:"));
}

TEST(Monkey, AGameLockedPastEveryAnimationIsCaughtAndABriefLockIsNot) {
    struct Case {
        const char* what;
        TimeMs unlock_after;  // 0: never
        bool passes;
    };
    const Case cases[] = {
        {"locked for a second, as an animation", 1000, true},
        {"locked for good", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlantedHost host(false);
        host.shell->setInputLocked(true);
        // Zero schedules nothing and the lock stays. Otherwise the unlock runs on the game's
        // clock, so it comes only as the monkey's run moves time on.
        if (c.unlock_after) host.rt.scheduler.once(c.unlock_after, [&host] { host.shell->setInputLocked(false); });
        std::ostringstream out, err;
        EXPECT_EQ(runMonkey(host, {.events = 200, .seed = 5}, out, err), c.passes) << err.str();
        if (!c.passes) {
            EXPECT_THAT(err.str(), HasSubstr("the game's input has been locked for"));
        }
    }
}

}  // namespace
}  // namespace et
