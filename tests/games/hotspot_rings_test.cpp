// Every hotspot ring any game can show takes a tap on its whole disc, the
// picture's full width across, not only on its painted strokes: in scenes,
// close-ups and item close-ups alike.
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "framework/game_content.h"
#include "games/slot1/content.h"
#include "games/slot2/content.h"
#include "games/slot3/content.h"
#include "render/asset_paths.h"

namespace et {
namespace {

// Calls `fn` on every clip the placements of `c` can make, on any frame, and on `c`.
void eachClip(const Clip& c, const std::function<void(const Clip&)>& fn, int depth = 0) {
    ASSERT_LT(depth, 12) << "placements nest too deep";
    fn(c);
    for (const Placement& p : c.timeline().placements)
        if (std::unique_ptr<Clip> child = p.make ? p.make() : nullptr) eachClip(*child, fn, depth + 1);
}

void eachContentClip(const GameContent& content, const std::function<void(const Clip&)>& fn) {
    for (const SceneRow& scene : content.scenes) {
        for (const SpotRow& spot : scene.spots)
            if (spot.make) eachClip(*spot.make(), fn);
        for (const Placement& p : scene.extras) eachClip(*p.make(), fn);
        for (const Placement& p : scene.over) eachClip(*p.make(), fn);
    }
    for (const Placement& p : content.panel.parts) eachClip(*p.make(), fn);
}

// The width the ring's drawing declares.
double svgWidth(const std::string& art_id) {
    std::ifstream in(findAssetsRoot() / (art_id + ".svg"));
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string s = text.str();
    if (!std::regex_search(s, m, std::regex("<svg[^>]*\\swidth=\"([0-9.]+)\""))) return -1;
    return std::stod(m[1]);
}

TEST(HotspotRings, EveryRingTakesItsWholeDisc) {
    struct Game {
        const char* name;
        GameContent (*content)();
        bool has_rings;
    } games[] = {{"slot1", slot1Content, true}, {"slot2", slot2Content, true}, {"slot3", slot3Content, false}};
    for (const Game& g : games) {
        SCOPED_TRACE(g.name);
        int rings = 0;
        ::testing::internal::CaptureStderr();
        eachContentClip(g.content(), [&](const Clip& c) {
            for (const auto& [frame, art] : c.timeline().art) {
                if (art.find("/hot_") == std::string::npos) continue;
                ++rings;
                const double d = svgWidth(art);
                ASSERT_GT(d, 0) << art << " has no width";
                ASSERT_TRUE(c.hitArea().has_value()) << c.name() << " (" << art << ") is hit only on its strokes";
                EXPECT_EQ(c.hitShape(), Clip::HitShape::Disc) << c.name();
                const Rect h = *c.hitArea();
                EXPECT_TRUE(h.x == 0 && h.y == 0 && h.w == d && h.h == d)
                    << c.name() << " (" << art << "): expected the disc 0,0 " << d << "x" << d << ", got " << h.x
                    << "," << h.y << " " << h.w << "x" << h.h;
            }
        });
        ::testing::internal::GetCapturedStderr();
        if (g.has_rings) {
            EXPECT_GT(rings, 20) << "the walk reached the close-ups' hotspots";
        }
    }
}

}  // namespace
}  // namespace et
