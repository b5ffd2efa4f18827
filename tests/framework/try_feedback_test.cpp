// The answers to a player's tries: key entries and wheels judged as whole
// tries, the shake that always ends where it began, the waiting line (the
// line any short answer in words uses), and answerTry's one rule for all locks.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/inventory_bar.h"
#include "framework/lock_entry.h"
#include "framework/try_feedback.h"

namespace et {
namespace {

// Drives the judging of tries first on its own, then on a running game. The key and wheel tests
// are tables: each row feeds presses or turns to a fresh judge and compares the answers, turned
// into words here so that a failed check prints "wrong" rather than a bare enum value. The later
// tests share a fixture that starts a game, puts clips on its document and moves time on with
// wait, then read the outcome from the clips, the document's fields and the recorded sounds.
// Counts and sounds add up within a test, so later checks allow for earlier tries.
const char* resultName(TryResult r) {
    switch (r) {
    case TryResult::Partial: return "partial";
    case TryResult::Wrong: return "wrong";
    case TryResult::Right: return "right";
    }
    return "?";
}

// ---------------------------------------------------------------- keys

TEST(KeyEntry, JudgesAWholeTryAndStartsAgainAfterAWrongOne) {
    struct Case {
        std::string answer;
        std::vector<std::string> keys;
        std::vector<TryResult> results;  // one per key
        // What is left after the last key: the whole answer after a right try, the keys so far
        // after a partial one, nothing after a wrong one.
        std::string entered_after;
    };
    using R = TryResult;
    const Case cases[] = {
        {"d2", {"d2"}, {R::Right}, "d2"},
        // A slip is answered at once and the next try is a fresh one.
        {"d2", {"d5", "d2"}, {R::Wrong, R::Right}, "d2"},
        // Names of different lengths: "d12" is a whole (wrong) try of a two-letter answer.
        {"d2", {"d12"}, {R::Wrong}, ""},
        {"m6m1m4", {"m6", "m1"}, {R::Partial, R::Partial}, "m6m1"},
        {"m6m1m4", {"m1", "m6", "m1", "m6", "m1", "m4"}, {R::Partial, R::Partial, R::Wrong, R::Partial, R::Partial, R::Right},
         "m6m1m4"},
        {"m1m1m1m1m1m2m2m2",
         {"m1", "m1", "m1", "m1", "m1", "m2", "m2", "m1"},
         {R::Partial, R::Partial, R::Partial, R::Partial, R::Partial, R::Partial, R::Partial, R::Wrong},
         ""},
    };
    for (const Case& c : cases) {
        // One entry takes all the row's keys, so what a try leaves behind carries into the next.
        // In the row that starts with m1, the first key is already off but answers Partial; the
        // third fills the three-press answer and is Wrong, and the fourth begins a new try.
        KeyEntry e(c.answer);
        // Guards the indexing below: a row with fewer results than keys would be read past its
        // end.
        ASSERT_EQ(c.keys.size(), c.results.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(resultName(e.press(c.keys[i])), resultName(c.results[i])) << c.answer << ", key " << i;
        EXPECT_EQ(e.entered(), c.entered_after) << c.answer;
    }
}

// Presses are counted by key name, not by character: "d12d3" has five characters but two names,
// d12 and d3.
TEST(KeyEntry, CountsTheAnswersPressesByItsKeyNames) {
    EXPECT_EQ(KeyEntry("d2").answerPresses(), 1);
    EXPECT_EQ(KeyEntry("m6m1m4").answerPresses(), 3);
    EXPECT_EQ(KeyEntry("d12d3").answerPresses(), 2);
    EXPECT_EQ(KeyEntry("").answerPresses(), 0);
}

// ---------------------------------------------------------------- wheels

struct Wheels {
    explicit Wheels(std::vector<int> faces) {
        for (int n : faces) clips.push_back(std::make_unique<Clip>(Timeline{.frames = n}));
    }
    // The function returned keeps a pointer to this Wheels, so it must not outlive it. An index
    // past the last clip gives null instead of reading outside the vector.
    std::function<Clip*(std::size_t)> at() {
        return [this](std::size_t i) { return i < clips.size() ? clips[i].get() : nullptr; };
    }
    std::vector<std::unique_ptr<Clip>> clips;
};

TEST(WheelCode, AWheelComesRoundFromItsLastFaceToItsFirst) {
    Wheels w({10, 12});
    WheelCode code({5, 5});
    code.reset(w.at());
    // From face 1, the ninth tap reaches face 10 and the tenth wraps to 1. The second wheel has
    // twelve faces, so eleven taps reach 12 and one more wraps.
    for (int tap = 1; tap <= 10; ++tap) code.turn(0, w.at());
    EXPECT_EQ(w.clips[0]->currentFrame(), 1) << "ten taps on ten faces come back to the first";
    for (int tap = 1; tap <= 11; ++tap) code.turn(1, w.at());
    EXPECT_EQ(w.clips[1]->currentFrame(), 12);
    code.turn(1, w.at());
    EXPECT_EQ(w.clips[1]->currentFrame(), 1);
    // A wheel the lock does not have is no try at all.
    EXPECT_EQ(resultName(code.turn(7, w.at())), resultName(TryResult::Partial));
}

TEST(WheelCode, AWrongSettingIsAWholeTryByTheLocksRule) {
    using R = TryResult;
    struct Case {
        const char* what;
        std::vector<int> faces, targets;
        WheelRule rule;
        std::vector<std::size_t> turns;
        R last;
    };
    // Under EveryTurned a setting is a whole try once each wheel has been turned; under AsManySet,
    // once as many tiles are off face 1 as in the pattern. Targets 2,1,2,1 have two such tiles, so
    // one set tile is Partial and two wrong ones are Wrong. A matching setting is Right at once:
    // with targets 3,1 two turns of wheel 0 are enough, though wheel 1 was not touched.
    const Case cases[] = {
        {"a wheel not turned yet", {10, 10, 10}, {2, 2, 2}, WheelRule::EveryTurned, {0, 1}, R::Partial},
        {"every wheel turned once", {10, 10, 10}, {3, 2, 2}, WheelRule::EveryTurned, {0, 1, 2}, R::Wrong},
        {"right as soon as it is right", {10, 10}, {3, 1}, WheelRule::EveryTurned, {0, 0}, R::Right},
        {"one wheel, every turn", {8}, {4}, WheelRule::EveryTurned, {0}, R::Wrong},
        {"fewer tiles set than the pattern", {2, 2, 2, 2}, {2, 1, 2, 1}, WheelRule::AsManySet, {1}, R::Partial},
        {"as many tiles set, the wrong ones", {2, 2, 2, 2}, {2, 1, 2, 1}, WheelRule::AsManySet, {1, 3}, R::Wrong},
        {"a tile set and set back", {2, 2, 2, 2}, {2, 1, 2, 1}, WheelRule::AsManySet, {1, 3, 3}, R::Partial},
        {"the pattern", {2, 2, 2, 2}, {2, 1, 2, 1}, WheelRule::AsManySet, {1, 3, 1, 3, 0, 2}, R::Right},
    };
    for (const Case& c : cases) {
        Wheels w(c.faces);
        WheelCode code(c.targets, c.rule);
        code.reset(w.at());
        R last = R::Partial;
        // Just the last answer is kept, since a row may pass through others on its way: the
        // pattern row first sets tiles 1 and 3, which is the Wrong setting of an earlier row.
        for (std::size_t i : c.turns) last = code.turn(i, w.at());
        EXPECT_EQ(resultName(last), resultName(c.last)) << c.what;
    }
}

// ---------------------------------------------------------------- on a hosted game

struct FeedbackTest : ::testing::Test {
    // Must stay above doc, which is initialised from it.
    testing::DocumentFixture f{slotGames()};
    GameDocument& doc = f.startNewGame(1);

    Clip& place(double x) {
        Clip& c = doc.addChild(std::make_unique<Clip>(Timeline{.frames = 1}));
        c.setX(x);
        return c;
    }
    // The name must be a field the document has, as the optional is dereferenced unchecked.
    int field(const char* name) const { return doc.field(name)->get<int>(); }
    int nopes() const {
        int n = 0;
        for (const auto& e : f.sound.events()) n += e.sound_class == "nope";
        return n;
    }
};

TEST_F(FeedbackTest, AShakeSoundsOnceAndEndsExactlyWhereItBegan) {
    Clip& lock = place(100);
    refuseTry(lock);
    EXPECT_EQ(nopes(), 1);
    EXPECT_NE(lock.x(), 100) << "the first swing is at once";
    EXPECT_TRUE(doc.field("shaking")->get<bool>());
    EXPECT_TRUE(doc.inputEnabled()) << "a shake locks no input";
    f.wait(1000);
    // Compared with no tolerance, so the end has to land on the starting x itself, without a
    // rounding remainder from the swings.
    EXPECT_EQ(lock.x(), 100);
    EXPECT_FALSE(doc.field("shaking")->get<bool>());
    EXPECT_EQ(field("refusedTries"), 1);
}

TEST_F(FeedbackTest, ANewShakePutsTheOneBeforeBackAndMovedClipsKeepTheirPlace) {
    Clip& a = place(100);
    Clip& b = place(300);
    refuseTry(a);
    f.wait(TryFeedback::kShakeStepMs);
    refuseTry(b);
    EXPECT_EQ(a.x(), 100) << "cut short, the first is back in place";
    // Placed anew mid-shake (the bar's layout, a zoom), the clip ends where it was placed.
    f.wait(TryFeedback::kShakeStepMs);
    // Restoring the x from the shake's start would give 300 here and undo the new placing.
    b.setX(350);
    f.wait(1000);
    EXPECT_EQ(b.x(), 350);
    refuseTry(b);
    // Comes while the first shake has b off its place. Taking that swung x as home would leave b
    // beside 350 at the end.
    refuseTry(b);
    f.wait(1000);
    EXPECT_EQ(b.x(), 350) << "shaken twice over, no drift";
    // One sound for each refuseTry, one for a and three for b, even where a call cuts a running
    // shake short.
    EXPECT_EQ(nopes(), 4);
}

TEST_F(FeedbackTest, AShakenClipGlowsRedAndGetsItsOwnGlowBack) {
    Clip& item = place(100);
    const Glow selected{.rgb = 0xffe08a, .size = 10};
    item.setGlow(selected);
    refuseTry(item);
    ASSERT_TRUE(item.glow());
    EXPECT_NE(item.glow()->rgb, selected.rgb) << "the no reads in a still frame too";
    f.wait(1000);
    ASSERT_TRUE(item.glow());
    EXPECT_EQ(item.glow()->rgb, selected.rgb);
    // Let go of mid-shake, the item keeps the look it was given then, not the red.
    refuseTry(item);
    // The shake began with the selected glow on the item, so putting that back at the end would be
    // as wrong here as leaving the red.
    item.setGlow(std::nullopt);
    f.wait(1000);
    EXPECT_FALSE(item.glow());
}

TEST_F(FeedbackTest, AClipThatGoesMidShakeEndsTheShake) {
    Clip& gone = place(100);
    refuseTry(gone);
    // The clip goes before wait runs the rest of the shake, so the remaining steps have to cope
    // without it. The reference is not used again; the check asks the document alone.
    doc.removeChild(&gone);
    f.rt.disposeRetired();
    f.wait(1000);
    EXPECT_FALSE(doc.field("shaking")->get<bool>());
}

TEST_F(FeedbackTest, AWrongItemShakesTheSelectedItemElseThePlace) {
    Clip& spot = place(100);
    spot.setName("spot");
    refuseItem(spot);
    EXPECT_EQ(doc.field("lastRefused")->get<std::string>(), "spot");
    doc.subtakeInv(4);
    Clip* item = doc.itemClip(4);
    ASSERT_NE(item, nullptr);
    item->gotoAndStop(2);
    ASSERT_TRUE(doc.isSelected(4));
    refuseItem(spot);
    EXPECT_EQ(doc.field("lastRefused")->get<std::string>(), "md4");
    // Needs no wait: the first refusal set the spot swinging, and starting the item's shake put it
    // back.
    EXPECT_EQ(spot.x(), 100);
    EXPECT_TRUE(doc.isSelected(4)) << "the item stays in hand";
}

TEST_F(FeedbackTest, AnswerTryRefusesTheWrongAndTellsTheWaitingRight) {
    struct Case {
        TryResult result;
        bool ready;
        bool opens;
        int refused, told;
    };
    // Readiness matters to a right answer alone: ready, it opens; not ready, it is told to wait
    // and is not refused.
    const Case cases[] = {
        {TryResult::Partial, true, false, 0, 0},
        {TryResult::Partial, false, false, 0, 0},
        {TryResult::Wrong, true, false, 1, 0},
        {TryResult::Wrong, false, false, 1, 0},
        {TryResult::Right, true, true, 0, 0},
        {TryResult::Right, false, false, 0, 1},
    };
    Clip& lock = place(0);
    for (const Case& c : cases) {
        // The counters run on from row to row, so each row checks their growth and not their
        // value.
        const int refused = field("refusedTries"), told = field("waitingTold");
        EXPECT_EQ(answerTry(lock, c.result, c.ready), c.opens) << resultName(c.result) << " ready " << c.ready;
        EXPECT_EQ(field("refusedTries") - refused, c.refused) << resultName(c.result) << " ready " << c.ready;
        EXPECT_EQ(field("waitingTold") - told, c.told) << resultName(c.result) << " ready " << c.ready;
        f.wait(1000);
    }
}

TEST_F(FeedbackTest, TheWaitingLineShowsForAWhileAndTakesNoTap) {
    Clip& lock = place(0);
    tellStillWaiting(lock);
    Clip* line = doc.child("feedback_line");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->visible());
    EXPECT_EQ(line->text(), kStillMissing);
    EXPECT_FALSE(line->inputEnabled());
    EXPECT_EQ(doc.children().back().get(), line) << "over everything of the game";
    f.wait(TryFeedback::kLineMs - 100);
    tellStillWaiting(lock, "Not yet");
    // Ends kLineMs - 200 after the first line's time was up, so a timer left from it would have
    // hidden the line by now.
    f.wait(TryFeedback::kLineMs - 100);
    EXPECT_TRUE(line->visible()) << "a new line starts its own time";
    // Read through the first line's pointer, so the second call has to reuse that clip.
    EXPECT_EQ(line->text(), "Not yet");
    f.wait(200);
    EXPECT_FALSE(line->visible());
    EXPECT_EQ(nopes(), 0) << "waiting is no refusal";
}

TEST_F(FeedbackTest, AnyShortAnswerUsesTheSameLineWithoutCountingAsWaiting) {
    Clip& spot = place(0);
    tellStillWaiting(spot);
    f.wait(TryFeedback::kLineMs - 100);
    sayLine(spot, "It is too high");
    ASSERT_EQ(doc.child("feedback_line"), doc.children().back().get()) << "one line, over everything of the game";
    Clip* line = doc.child("feedback_line");
    EXPECT_EQ(line->text(), "It is too high");
    EXPECT_EQ(field("waitingTold"), 1) << "only the waiting right answer counts";
    f.wait(TryFeedback::kLineMs - 100);
    EXPECT_TRUE(line->visible()) << "the new words start their own time";
    f.wait(200);
    EXPECT_FALSE(line->visible());
    EXPECT_EQ(nopes(), 0);
}

}  // namespace
}  // namespace et
