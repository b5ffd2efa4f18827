// The app ended mid-game, by closing its window or by the no-network
// pop-up's button: both go through a deactivation, so the game is saved and
// the next start offers to resume it where it was.
#include <gtest/gtest.h>

#include <sstream>

#include "app/app.h"
#include "app/play_screen_lines.h"
#include "app/script_runner.h"
#include "framework/game_document.h"
#include "platform/runtime.h"
#include "platform/temp_dir.h"

namespace et {
namespace {

struct Ending {
    const char* how;
    const char* script;  // run on the first scene, 5 s into the game
};

class AppEndTest : public ::testing::TestWithParam<Ending> {
protected:
    AppEndTest() { log.setCapture(true); }

    ::testing::AssertionResult run(const std::string& script) {
        std::ostringstream out, err;
        ScriptRunner runner(app, out);
        if (runner.run(script, "t.et", err)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << err.str();
    }

    testing::TempDir dir;
    Log log;
    // No interstitial covering the taps: this is about ending the app.
    App app{AppConfig{.data_dir = dir.path(), .headless = true, .ads_unsupported = {.interstitial = true}}, log};
};

TEST_P(AppEndTest, EndingMidGameSavesItAndTheNextStartResumesIt) {
    app.start();
    ASSERT_TRUE(run(scriptToPlayScreen("m1") + "tap @game/play_btn\ntap @game/next_btns\n"));
    auto* doc = dynamic_cast<GameDocument*>(app.gameDocument());
    ASSERT_NE(doc, nullptr);
    doc->once = true;  // the first scene has been set up
    ASSERT_TRUE(run("wait 5000\nexpect-var @game.score 35\n"));

    ASSERT_TRUE(run(GetParam().script));
    EXPECT_TRUE(app.ended());
    app.close();  // what the platform does once the app has asked to end

    app.start();
    ASSERT_TRUE(run(R"(expect-store part3 score 35
expect-store part3 timeCnt 475
)" + scriptToPlayScreen("m1") + R"(expect @game/loadbtn frame 1
tap @game/loadbtn
expect @game label main
expect-var @game.score 35
wait 1000
expect-var @game.score 42
expect SampTxt text 474
)"));
    app.close();
}

INSTANTIATE_TEST_SUITE_P(
    Endings, AppEndTest,
    ::testing::Values(Ending{"window_closed", "event close\n"},
                      Ending{"no_network_exit", "event network-off\nwait 10\ntap popUp/okBtn\n"}),
    [](const auto& info) { return std::string(info.param.how); });

}  // namespace
}  // namespace et
