// The level menu's record of finished games: the best score and the fewest
// hints are kept apart, each the best so far, and a damaged entry is no
// finished game (it is logged, and the next finish writes a sound one).
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/store.h"
#include "platform/testing/memory_file_system.h"
#include "shell/finished_games.h"

namespace et {
namespace {

// Stores on a file system in memory, with the log captured so that a test can read what was
// reported. log and fs are declared before stores because its initialiser is given both, and
// members are built in the order they are declared.
class FinishedGamesTest : public ::testing::Test {
protected:
    FinishedGamesTest() { log.setCapture(true); }
    Store& store() { return stores.open(kFinishedGamesStore); }

    Log log;
    MemoryFileSystem fs;
    Stores stores{"/data", log, fs};
};

TEST_F(FinishedGamesTest, KeepsTheBestScoreAndTheFewestHintsEachOnItsOwn) {
    // A slot that was never recorded gives an empty optional, not a game of score 0.
    EXPECT_FALSE(finishedGame(store(), 1, log));
    struct Finish {
        long long score, hints;
        long long best, fewest;
    };
    // The second finish raises the score but took more hints, so 3 stays; the third is poorer in
    // score but lowers the hints to 1. The last equals the best score, and its 0 hints count as a
    // real result.
    const Finish finishes[] = {{900, 3, 900, 3}, {1200, 5, 1200, 3}, {400, 1, 1200, 1}, {1200, 0, 1200, 0}};
    for (const Finish& f : finishes) {
        recordFinishedGame(store(), 2, f.score, f.hints, log);
        const std::optional<FinishedGame> got = finishedGame(store(), 2, log);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->best_score, f.best) << "after a finish with " << f.score;
        EXPECT_EQ(got->fewest_hints, f.fewest) << "after a finish with " << f.hints << " hints";
    }
    EXPECT_FALSE(finishedGame(store(), 1, log)) << "another slot's entry";
    EXPECT_FALSE(finishedGame(store(), 3, log));
}

TEST_F(FinishedGamesTest, TheFinishReachesTheDiskAtOnce) {
    recordFinishedGame(store(), 3, 700, 0, log);
    Log other_log;
    // A second set of stores over the same files shares no memory with the first, so it finds the
    // entry only if recordFinishedGame has already written it out.
    Stores again{"/data", other_log, fs};
    const std::optional<FinishedGame> got = finishedGame(again.open(kFinishedGamesStore), 3, other_log);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->best_score, 700);
}

TEST_F(FinishedGamesTest, ADamagedEntryIsNoFinishedGameAndAFinishReplacesIt) {
    // Each is valid JSON, so it gets past the parser and must be refused for its shape, its types
    // or its range.
    const char* damaged[] = {
        R"("9100")",
        R"({"bestScore": -5, "fewestHints": 0})",
        R"({"bestScore": 12.5, "fewestHints": 0})",
        R"({"bestScore": 100})",
        R"({"bestScore": 1e300, "fewestHints": 0})",
        R"({"bestScore": 100, "fewestHints": true})",
        R"({"bestScore": 100, "fewestHints": 100001})",
        R"([100, 0])",
    };
    for (const char* entry : damaged) {
        store().set("slot1", nlohmann::json::parse(entry));
        // Counted first, so that the message checked below is a new one and not left from the
        // entry before.
        const std::size_t lines = log.captured().size();
        EXPECT_FALSE(finishedGame(store(), 1, log)) << entry;
        ASSERT_GT(log.captured().size(), lines) << entry;
        EXPECT_NE(log.captured().back().find("slot1 is damaged"), std::string::npos) << log.captured().back();
        // A finish over it keeps nothing of it.
        recordFinishedGame(store(), 1, 50, 2, log);
        const std::optional<FinishedGame> got = finishedGame(store(), 1, log);
        ASSERT_TRUE(got) << entry;
        // 50 is below the 100 that several of the damaged entries hold, so a best score carried
        // over from them would show here.
        EXPECT_EQ(got->best_score, 50) << entry;
        EXPECT_EQ(got->fewest_hints, 2) << entry;
    }
}

TEST_F(FinishedGamesTest, TheBadgeReadsAsAPlayerWouldSayIt) {
    struct Row {
        FinishedGame game;
        const char* best;
        const char* hints;
    };
    // The rows sit where the wording changes: none, one and several hints, and 999 against 1,000
    // for the separator.
    const Row rows[] = {{{0, 0}, "Best 0", "No hints"},
                        {{999, 1}, "Best 999", "1 hint"},
                        {{1000, 2}, "Best 1,000", "2 hints"},
                        {{10000000, 12345}, "Best 10,000,000", "12,345 hints"}};
    for (const Row& r : rows) {
        EXPECT_EQ(bestScoreText(r.game), r.best);
        EXPECT_EQ(fewestHintsText(r.game), r.hints);
    }
}

}  // namespace
}  // namespace et
