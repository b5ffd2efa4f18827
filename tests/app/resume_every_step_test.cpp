// --resume-every-step: a step of the game at rest is saved, the app restarted
// and the game resumed from the level menu, and a resumed game that is not
// the game left fails the step's line, naming what differs.
#include <gtest/gtest.h>

#include <sstream>

#include "app/app.h"
#include "app/game_snapshot.h"
#include "app/play_screen_lines.h"
#include "app/resume_every_step.h"
#include "app/script_runner.h"
#include "framework/game_document.h"
#include "platform/runtime.h"
#include "platform/temp_dir.h"

namespace et {
namespace {

class ResumeEveryStepTest : public ::testing::Test {
protected:
    ResumeEveryStepTest() {
        log.setCapture(true);
        app.start();
        // A new game of the study, on its first scene.
        std::ostringstream out, err;
        ScriptRunner runner(app, out);
        EXPECT_TRUE(runner.run(scriptToPlayScreen("m1") + "tap @game/play_btn\ntap @game/next_btns\nexpect @game label main\n",
                               "start.et", err))
            << err.str();
    }
    ~ResumeEveryStepTest() override { app.close(); }

    // Runs `script` with the resume after every command; the failure, if any.
    std::string play(ResumeEveryStep& resumes, const std::string& script) {
        std::ostringstream out, err;
        ScriptRunner runner(app, out);
        runner.setAfterCommand([&resumes](int line) { return resumes.afterCommand(line); });
        runner.run(script, "t.et", err);
        return err.str();
    }
    GameDocument& doc() { return *dynamic_cast<GameDocument*>(app.gameDocument()); }

    testing::TempDir dir;
    Log log;
    App app{AppConfig{.data_dir = dir.path(), .headless = true, .ads_unsupported = {.interstitial = true}}, log};
};

TEST_F(ResumeEveryStepTest, AStepIsResumedOnceAtRestAndTheClocksAloneAreNoStep) {
    ResumeEveryStep resumes(app);
    // The first command sees the game as it is: the measure of later steps.
    EXPECT_EQ(play(resumes, "wait 0\nwait 5000\n"), "");
    EXPECT_EQ(resumes.resumes(), 0u) << "the score and the countdown moved, nothing else";
    // The winding key shrinks away with input locked: the resume waits for the rest.
    EXPECT_EQ(play(resumes, "tap @game/view/obj1_0\n"), "");
    EXPECT_EQ(resumes.resumes(), 0u);
    EXPECT_EQ(play(resumes, "wait 500\nexpect-var @game.order [1]\nexpect-var MyVar3.obj1_taken true\n"), "");
    EXPECT_EQ(resumes.resumes(), 1u);
    EXPECT_EQ(play(resumes, "expect-var MyVar.resume_Clicked true\n"), "") << "resumed by the play screen's button";
}

TEST_F(ResumeEveryStepTest, AResumedGameThatDiffersFailsTheLineNamingWhatDiffers) {
    ResumeEveryStep resumes(app);
    EXPECT_EQ(play(resumes, "wait 0\n"), "");
    // A look no flag holds: the wall cupboard shown open while Click1 is unset.
    doc().child("view")->child("dor")->child("m3")->gotoAndStop(3);
    const std::string failure = play(resumes, "tap @game/view/obj1_0\nwait 500\nexpect @game label main\n");
    EXPECT_NE(failure.find("t.et:2: saved, restarted and resumed here, the game differs: clip view/dor/m3 frame: 3 -> 1"),
              std::string::npos)
        << failure;
}

TEST_F(ResumeEveryStepTest, ASavedFieldTheRecordDoesNotBringBackIsNamed) {
    ResumeEveryStep resumes(app);
    EXPECT_EQ(play(resumes, "wait 0\n"), "");
    // A score past the top cannot have been written by the game: its load refuses it.
    doc().score = kMaxScore + 1;
    const std::string failure = play(resumes, "tap @game/view/obj1_0\nwait 500\n");
    EXPECT_NE(failure.find("t.et:2: saved, restarted and resumed here, the game differs: @game.score: 10000001 -> 0"),
              std::string::npos)
        << failure;
}

TEST_F(ResumeEveryStepTest, LinesOfTheSkipListMakeNoResumeAndTheNextStepDoes) {
    ResumeEveryStep resumes(app, {{2, 3, "a reason"}});
    EXPECT_EQ(play(resumes, "wait 0\ntap @game/view/obj1_0\nwait 500\n"), "");
    EXPECT_EQ(resumes.resumes(), 0u);
    EXPECT_EQ(play(resumes, "wait 0\n"), "");
    EXPECT_EQ(resumes.resumes(), 1u) << "the step still waiting is resumed at the first line after the range";
}

struct RestRow {
    const char* script;  // from the first scene with the winding key taken
    const char* why;     // "" when it can be resumed
};

class ResumeAtRestTest : public ResumeEveryStepTest, public ::testing::WithParamInterface<RestRow> {};

TEST_P(ResumeAtRestTest, OnlyAGameAtRestOnASceneIsResumed) {
    std::ostringstream out, err;
    ScriptRunner runner(app, out);
    ASSERT_TRUE(runner.run(std::string("tap @game/view/obj1_0\nwait 500\n") + GetParam().script, "t.et", err))
        << err.str();
    EXPECT_EQ(whyNotResumable(app.runtime(), doc()), GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Rests, ResumeAtRestTest,
    ::testing::Values(RestRow{"", ""},
                      RestRow{"tap @game/view/dor/m3\n", ""},  // zoomed in: the record keeps the zoom
                      RestRow{"item 1\n", "an item is selected"},
                      RestRow{"tap @game/hm_btn\n", "the game is paused"},
                      RestRow{"event deactivate\n", "the game is paused"},
                      RestRow{"tap @game/view/obj3_0\n", "the game's input is locked"}));

}  // namespace
}  // namespace et
