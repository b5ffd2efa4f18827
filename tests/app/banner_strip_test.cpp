// The banner strip along the bottom of the stage leaves every control of the
// shell's screens and of every game's screens within reach: a control may dip
// into the strip, but what shows of it above the strip must stay tappable
// (most of it, and at least a finger's 44 units).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/app.h"
#include "app/clip_paths.h"
#include "app/script_runner.h"
#include "framework/game_document.h"
#include "platform/house_ads.h"
#include "platform/runtime.h"
#include "platform/temp_dir.h"
#include "shell/ads.h"

namespace et {
namespace {

constexpr double kStripTop = Stage::kHeight - HouseAds::kBannerHeight;

// Every shown control (a clip something listens to for taps or presses) whose
// painted bounds reach into the strip.
void controlsInTheStrip(const Stage& stage, const Clip& c, std::vector<std::string>& out) {
    if (!c.shownOnStage()) return;
    if (c.hasListeners(EventType::Tap) || c.hasListeners(EventType::Press)) {
        if (auto b = stage.stageBounds(c); b && b->y + b->h > kStripTop && b->y < Stage::kHeight) {
            const double above = std::max(0.0, kStripTop - b->y);
            if (above < b->h / 2 || above < std::min(b->h, 44.0)) {
                std::ostringstream o;
                o << pathOf(c) << " spans y " << b->y << ".." << b->y + b->h << ": only " << above
                  << " units of it show above the banner";
                out.push_back(o.str());
            }
        }
    }
    for (const auto& k : c.children()) controlsInTheStrip(stage, *k, out);
}

TEST(BannerStrip, NoControlOfAnyScreenLiesUnderTheBanner) {
    testing::TempDir dir;
    Log log;
    App app(AppConfig{.data_dir = dir.path(), .headless = true, .ads_unsupported = {.interstitial = true}}, log);
    app.start();
    std::ostringstream out, err;
    ScriptRunner runner(app, out);
    auto check = [&](const std::string& where) {
        std::vector<std::string> found;
        controlsInTheStrip(app.runtime().stage, *app.runtime().stage.root(), found);
        for (const std::string& f : found) ADD_FAILURE() << where << ": " << f;
    };
    ASSERT_TRUE(runner.run("wait-until @shell label ends timeout 5000", "t.et", err)) << err.str();
    check("title");
    ASSERT_TRUE(runner.run("tap play_btn", "t.et", err)) << err.str();
    check("intro");
    ASSERT_TRUE(runner.run("tap next_btns\nwait 1000", "t.et", err)) << err.str();
    check("level menu");
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string m = "m" + std::to_string(slot);
        ASSERT_TRUE(runner.run("tap lmc/" + m + "\nwait-until red2 frame 3 timeout 10000\nwait 200", "t.et", err))
            << err.str();
        check("slot " + std::to_string(slot) + " play screen");
        ASSERT_TRUE(runner.run("tap @game/play_btn", "t.et", err)) << err.str();
        check("slot " + std::to_string(slot) + " instructions");
        ASSERT_TRUE(runner.run("tap @game/next_btns", "t.et", err)) << err.str();
        auto* doc = dynamic_cast<GameDocument*>(app.gameDocument());
        ASSERT_NE(doc, nullptr);
        // Every scene, then the final page.
        const int first_scene = doc->currentFrame();
        for (int f = first_scene; f <= doc->totalFrames(); ++f) {
            doc->gotoAndStop(f);
            app.runtime().disposeRetired();
            check("slot " + std::to_string(slot) + " frame " + std::to_string(f) + " (" + doc->currentLabel() + ")");
        }
        // Back to the level menu, as leaving the game does.
        app.shell()->hmeyes_Fun();
        app.runtime().disposeRetired();
    }
    app.close();
}

}  // namespace
}  // namespace et
