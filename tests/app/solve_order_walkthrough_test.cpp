// Each game's solve order against its walkthrough: as the walkthrough plays,
// line by line, the table's steps become done in the table's order, and every
// one of them does (the last may be the way out, done as the final page comes),
// so the tips cannot drift from the game.
#include <gtest/gtest.h>

#include "framework/game_document.h"
#include "framework/step_hints.h"
#include "walkthrough_lines.h"

namespace et {
namespace {

class SolveOrderWalkthrough : public ::testing::TestWithParam<const char*> {};

TEST_P(SolveOrderWalkthrough, StepsBecomeDoneInTheTablesOrder) {
    std::size_t steps = 0, reached = 0;
    bool finished = false;
    testing::playLineByLine(GetParam(), [&](App& app, int number) {
        auto* doc = dynamic_cast<GameDocument*>(app.gameDocument());
        if (!doc) return true;
        // The final page has reset the flags.
        if (doc->atFinalPage()) return !(finished = true);
        const SolveOrder* order = doc->stepHints().order();
        if (!order) {
            ADD_FAILURE() << "the game has no solve order";
            return false;
        }
        steps = order->steps.size();
        const FieldSet& state = doc->state().fields();
        const FieldLookup field = [&state](const std::string& name) { return state.get(name); };
        // The steps done now must be the table's first ones, none after a gap.
        std::size_t done = 0;
        while (done < steps && stepDone(order->steps[done], field)) ++done;
        for (std::size_t later = done + 1; later < steps; ++later)
            if (stepDone(order->steps[later], field)) {
                ADD_FAILURE() << GetParam() << ":" << number << ": step " << order->steps[later].id << " is done before step "
                              << order->steps[done].id;
                return false;
            }
        reached = std::max(reached, done);
        return true;
    });
    ASSERT_GT(steps, 0u);
    EXPECT_TRUE(finished) << "the walkthrough did not reach the final page";
    EXPECT_GE(reached + 1, steps) << "only " << reached << " of " << steps << " steps were ever done";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, SolveOrderWalkthrough,
                         ::testing::Values("slot1_walkthrough.et", "slot2_walkthrough.et", "slot3_walkthrough.et"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

}  // namespace
}  // namespace et
