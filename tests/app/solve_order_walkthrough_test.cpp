// Each game's solve order against its walkthrough: as the walkthrough plays,
// line by line, the table's steps become done in the table's order, and every
// one of them does (the last may be the way out, done as the final page comes),
// so the tips cannot drift from the game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/app.h"
#include "app/script_runner.h"
#include "framework/game_document.h"
#include "framework/step_hints.h"
#include "platform/temp_dir.h"

namespace et {
namespace {

std::string readScenario(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(__FILE__).parent_path().parent_path() / "scenarios" / name;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SolveOrderWalkthrough : public ::testing::TestWithParam<const char*> {};

TEST_P(SolveOrderWalkthrough, StepsBecomeDoneInTheTablesOrder) {
    testing::TempDir dir;
    Log log;
    log.setCapture(true);
    App app{AppConfig{.data_dir = dir.path(), .headless = true}, log};
    app.start();
    std::ostringstream out, err;
    ScriptRunner runner(app, out);
    std::size_t steps = 0, reached = 0;
    bool finished = false;
    std::istringstream script(readScenario(GetParam()));
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        ASSERT_TRUE(runner.run(line, std::string(GetParam()) + ":" + std::to_string(number), err)) << err.str();
        auto* doc = dynamic_cast<GameDocument*>(app.gameDocument());
        if (!doc) continue;
        if (doc->atFinalPage()) {
            finished = true;
            break;
        }
        const SolveOrder* order = doc->stepHints().order();
        ASSERT_NE(order, nullptr) << "the game has no solve order";
        steps = order->steps.size();
        const FieldSet& state = *doc->layout().state.fields;
        const FieldLookup field = [&state](const std::string& name) { return state.get(name); };
        // The steps done now must be the table's first ones, none after a gap.
        std::size_t done = 0;
        while (done < steps && stepDone(order->steps[done], field)) ++done;
        for (std::size_t later = done + 1; later < steps; ++later)
            if (stepDone(order->steps[later], field)) {
                ADD_FAILURE() << GetParam() << ":" << number << ": step " << order->steps[later].id << " is done before step "
                              << order->steps[done].id;
                return;
            }
        reached = std::max(reached, done);
    }
    ASSERT_GT(steps, 0u);
    EXPECT_TRUE(finished) << "the walkthrough did not reach the final page";
    EXPECT_GE(reached + 1, steps) << "only " << reached << " of " << steps << " steps were ever done";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, SolveOrderWalkthrough,
                         ::testing::Values("slot1_walkthrough.et", "slot2_walkthrough.et", "slot3_walkthrough.et"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

}  // namespace
}  // namespace et
