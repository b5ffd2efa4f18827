// The one code lock and its close-up, on small rows of the study's flags: keys
// judged as whole tries, wheels stepped round, a right answer held back until
// what the lock waits for holds, and a solution that sets its flag, runs what
// else it does once and leaves the controls dead; the close-up around it opens
// its face, backs out, plays its opening with input off and rests with its reward.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/code_close_up.h"
#include "framework/code_lock.h"
#include "games/slot1/myvar3.h"

namespace et {
namespace {

constexpr ArtBox kLockBoxes[] = {{"lock.close.mc1", 0, 0, 60, 60}, {"lock.close.obj10_0", 0, 0, 80, 80}};
constexpr ArtLayout kLockLayout{"slot1", kLockBoxes, {}, 30};
const GameArt kLockArt{.dir = "slot1", .layout = &kLockLayout};

// A lock's face with controls named `names`, each of `faces` frames.
std::unique_ptr<Clip> face(const std::vector<std::string>& names, int faces) {
    Timeline tl{.frames = 1};
    for (const std::string& n : names)
        tl.placements.push_back(
            Placement{.name = n, .make = [faces] { return std::make_unique<Clip>(Timeline{.frames = faces}); }});
    return std::make_unique<Clip>(tl);
}

class CodeLockTest : public ::testing::Test, protected testing::DocumentFixture {
protected:
    CodeLockTest() : DocumentFixture(slotGames()), game(startNewGame(1)) {}

    Clip& lay(std::unique_ptr<Clip> c) {
        Clip& placed = game.addChild(std::move(c));
        placed.gotoAndStop(1);
        return placed;
    }
    static void tap(Clip& c) { c.dispatch(Event{.type = EventType::Tap, .target = &c, .current = &c}); }
    void tapAll(Clip& lock, const std::string& keys) {  // "m2m1": m2 then m1
        for (std::size_t i = 0; i + 1 < keys.size(); i += 2) tap(*lock.child(keys.substr(i, 2)));
    }
    MyVar3& var() { return game.stateAs<MyVar3>(); }

    GameDocument& game;
    int also = 0, opened = 0;
};

TEST_F(CodeLockTest, KeysOpenOnlyOnTheWholeAnswerOnceReadyAndThenGoDead) {
    Clip& lock = lay(face({"m1", "m2", "m3"}, 2));
    const CodeLock row{.keys = {"m1", "m2", "m3"},
                       .sequence = "m2m1m3",
                       .ready = {Flag{&MyVar3::obj13_hit}},
                       .flag = Flag{&MyVar3::solve1},
                       .also = [this](Clip&) { ++also; }};
    auto earlier = CodeLockFace::arm(lock, row, [this](Clip&) { ++opened; });
    tapAll(lock, "m2");
    // The face shown again over the same keys: the keys answer to the new try.
    auto entry = CodeLockFace::arm(lock, row, [this](Clip&) { ++opened; });
    EXPECT_TRUE(lock.child("m1")->handCursor);

    tapAll(lock, "m1m2m3");  // a whole wrong try starts the entry again
    EXPECT_EQ(entry->entry().entered(), "");
    tapAll(lock, "m2m1");
    EXPECT_EQ(entry->entry().entered(), "m2m1");
    tapAll(lock, "m3");  // right, but what it waits for does not hold
    EXPECT_FALSE(var().solve1);
    EXPECT_EQ(entry->entry().entered(), "") << "a held-back answer can be given again";

    var().obj13_hit = true;
    tapAll(lock, "m2m1m3");
    EXPECT_TRUE(var().solve1);
    EXPECT_EQ(also, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(lock.child("m2")->handCursor);
    tapAll(lock, "m2m1m3");
    EXPECT_EQ(opened, 1) << "a solved lock's keys are dead";
}

TEST_F(CodeLockTest, WheelsStepRoundAndOpenOnTheirTargets) {
    Clip& lock = lay(face({"d1", "d2"}, 3));
    const CodeLock row{.targets = {3, 1}, .flag = Flag{&MyVar3::solve1}};
    CodeLockFace::arm(lock, row, [this](Clip&) { ++opened; });
    Clip& d1 = *lock.child("d1");
    Clip& d2 = *lock.child("d2");
    tap(d2);
    tap(d2);
    EXPECT_EQ(d2.currentFrame(), 3);
    tap(d2);
    EXPECT_EQ(d2.currentFrame(), 1) << "from the last face round to the first";
    tap(d1);
    EXPECT_EQ(opened, 0);
    tap(d1);
    EXPECT_TRUE(var().solve1) << "an empty AllOf: the lock waits for nothing";
    EXPECT_EQ(opened, 1);
    tap(d1);
    EXPECT_EQ(d1.currentFrame(), 3) << "a solved lock's wheels stay on its answer";

    Clip& shown = lay(face({"d1", "d2"}, 3));
    showAnswer(shown, row);
    EXPECT_EQ(shown.child("d1")->currentFrame(), 3);
}

// A key lock of one key pressed twice: face on 2, opening 3 to 5 with input off, "a3" on 6.
CodeCloseUpRow closeUpRow(TimeMs wait) {
    return {.art = &kLockArt,
            .key = "lock",
            .opener = "mc1",
            .lock = {.keys = {"m1"}, .sequence = "m1m1", .flag = Flag{&MyVar3::solve1}},
            .face = {Placement{.name = "m1", .make = [] { return std::make_unique<Clip>(Timeline{.frames = 2}); },
                               .first = 2, .last = 2}},
            .opened = 5,
            .rewards = {Reward(10)},
            .open_wait = wait,
            .entered_field = "strr",
            .answer_field = "strr1"};
}

TEST_F(CodeLockTest, TheCloseUpOpensItsFaceWaitsThenPlaysItsOpeningToTheReward) {
    Clip& c = lay(codeCloseUp(closeUpRow(300)));
    tap(*c.child("mc1"));
    ASSERT_EQ(c.currentFrame(), 2);
    tap(*c.child("Down_btn"));
    EXPECT_EQ(c.currentFrame(), 1) << "its own way back";
    tap(*c.child("mc1"));
    tap(*c.child("m1"));
    EXPECT_EQ(c.field("strr"), nlohmann::json("m1"));
    EXPECT_EQ(c.field("strr1"), nlohmann::json("m1m1"));
    tap(*c.child("m1"));
    EXPECT_TRUE(var().solve1);
    EXPECT_EQ(c.currentFrame(), 2) << "the solved face shows a moment";
    EXPECT_FALSE(game.inputEnabled());
    wait(300);
    EXPECT_EQ(c.currentFrame(), 3);
    EXPECT_FALSE(game.inputEnabled()) << "no input during the opening";
    while (c.currentFrame() < 6 && c.isPlaying()) wait(50);
    EXPECT_EQ(c.currentFrame(), 6);
    EXPECT_TRUE(game.inputEnabled());
    EXPECT_NE(c.child("obj10_0"), nullptr);

    Clip& again = lay(codeCloseUp(closeUpRow(0)));
    EXPECT_EQ(again.currentFrame(), 6) << "a solved lock is found open";
}

TEST_F(CodeLockTest, WithNoWaitTheOpeningStartsAtOnce) {
    Clip& c = lay(codeCloseUp(closeUpRow(0)));
    tap(*c.child("mc1"));
    tapAll(c, "m1m1");
    EXPECT_EQ(c.currentFrame(), 3);
}

}  // namespace
}  // namespace et
