// The same taps at the same moments end in the same state, however the loop
// that feeds the clock is paced: the clock, not the loop, decides what runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/app.h"
#include "app/clip_paths.h"
#include "app/script_taps.h"
#include "platform/fields.h"
#include "platform/runtime.h"

namespace et {
namespace {

void describe(const Clip& c, std::ostream& out) {
    out << pathOf(c) << " f" << c.currentFrame() << (c.isPlaying() ? "p" : "s") << (c.visible() ? "v" : "h") << " "
        << c.x() << "," << c.y() << " a" << c.alpha() << " s" << c.scaleX() << " r" << c.rotation() << " '" << c.text()
        << "'\n";
    for (const auto& k : c.children()) describe(*k, out);
}

std::string snapshot(App& app) {
    std::ostringstream out;
    Runtime& rt = app.runtime();
    out << "t=" << rt.now_ms() << "\n";
    for (const auto& [name, fields] : rt.states())
        for (const FieldSet::Field& f : fields->fields()) out << name << "." << f.name << "=" << f.get().dump() << "\n";
    if (Clip* game = app.gameDocument())
        for (const char* f : {"score", "timeCnt", "gametimeStart", "mutStart"})
            out << "@game." << f << "=" << game->field(f)->dump() << "\n";
    describe(*rt.stage.root(), out);
    return out.str();
}

struct Step {
    TimeMs at;
    const char* tap;
};

// Start, skip the intro, load the second game, open the sound panel, close it, start a game.
const Step kScript[] = {
    {3500, "play_btn"},          {3800, "next_btns"},     {4000, "lmc/m2"},
    {13000, "@game/play_btn"},   {13100, "@game/next_btns"}, {15150, "@game/mute_btn"},
    {15160, nullptr},            {16500, "mute_bg/cls"},  {16900, nullptr},
};

std::string play(TimeMs pace_ms, const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    Log log;
    log.setCapture(true);  // keep the test's output clean
    // The interstitial would cover the taps; its own timing is tried by the advert scenarios.
    App app(AppConfig{.data_dir = dir, .headless = true, .ads_unsupported = {.interstitial = true}}, log);
    app.start();
    Runtime& rt = app.runtime();
    for (const Step& step : kScript) {
        while (rt.now_ms() < step.at) {
            rt.scheduler.advanceTo(std::min(step.at, rt.now_ms() + pace_ms));
            rt.disposeRetired();
        }
        if (!step.tap) continue;
        std::vector<Clip*> found = matchPath(rt.stage.root(), app.gameDocument(), step.tap);
        if (found.size() != 1) return std::string("no single clip at ") + step.tap;
        if (Status s = tapClip(rt, *found[0]); !s) return "tap failed: " + s.error();
        rt.disposeRetired();
    }
    std::string out = snapshot(app);
    app.close();
    return out;
}

TEST(Pacing, SameTapsAtSameTimesEndInSameStateAtAnyFramePacing) {
    const auto dir = std::filesystem::temp_directory_path() / ("et-pacing-" + std::to_string(::getpid()));
    const std::string reference = play(1000000, dir / "whole");
    ASSERT_NE(reference.find("@game.score=14"), std::string::npos) << reference;
    for (TimeMs pace : {1, 7, 16, 33, 50, 250}) {
        EXPECT_EQ(play(pace, dir / std::to_string(pace)), reference) << "pace " << pace << " ms";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace et
