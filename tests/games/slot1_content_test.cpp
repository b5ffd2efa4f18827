// The study's rows against its art and its state class: every picture a clip of the game
// can show exists, every part is placed where the art put it, and every flag a row names
// is a field of MyVar3 (a misspelt one would read as false and block the game for good).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content_walk.h"
#include "framework/scene_view.h"
#include "games/slot1/content.h"
#include "games/slot1/myvar3.h"

namespace et {
namespace {

using testing::collectContentArt;
using testing::expectArtExists;
using testing::expectRowFlagsAreFields;

TEST(Slot1Content, EveryPictureExistsAndEveryPartHasItsPlace) {
    ::testing::internal::CaptureStderr();
    const GameContent content = slot1Content();
    std::set<std::string> art;
    collectContentArt(content, art);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a part names a place the art does not have";
    std::size_t spots = 0;
    for (const SceneRow& scene : content.scenes) spots += scene.spots.size();
    EXPECT_EQ(spots, 20u) << "four in main, five in f1, six in f2, five in f3";
    expectArtExists(art, {"slot1/", "framework/"});
    EXPECT_GT(art.size(), 150u) << "the walk reached the close-ups' frames";
}

TEST(Slot1Content, RowsNameOnlyFlagsOfTheStateClass) { expectRowFlagsAreFields(slot1Content(), MyVar3{}); }

// The placement named `name` in a clip's timeline, or null.
const Placement* placed(const Clip& c, const std::string& name) {
    for (const Placement& p : c.timeline().placements)
        if (p.name == name) return &p;
    return nullptr;
}

std::unique_ptr<Clip> closeUpOf(const GameContent& content, const std::string& scene, int spot) {
    for (const SceneRow& s : content.scenes)
        if (s.label == scene)
            for (const SpotRow& row : s.spots)
                if (row.number == spot) {
                    const std::unique_ptr<Clip> look = row.make();
                    const Placement* cl = placed(*look, "cl");
                    return cl ? cl->make() : nullptr;
                }
    return nullptr;
}

// Parts drawn in one grid at one size in the art show at one scale, whatever the width of
// their own picture: the keypad's bell key is as big as its other keys, the pair board's
// odd tiles (drawn on its miss area) as big as its pairs, the drums of a lock alike.
TEST(Slot1Content, PartsOfOneGridShowAtOneScale) {
    const GameContent content = slot1Content();
    const struct {
        const char* scene;
        int spot;
        std::vector<std::string> parts;
    } grids[] = {
        {"f3", 5, {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9"}},
        {"f2", 6, {"s1", "n1", "s4", "n4", "wrg"}},
        {"main", 1, {"d1", "d2", "d3"}},
    };
    for (const auto& g : grids) {
        const std::unique_ptr<Clip> face = closeUpOf(content, g.scene, g.spot);
        ASSERT_TRUE(face) << g.scene << " m" << g.spot;
        const Placement* first = placed(*face, g.parts.front());
        ASSERT_TRUE(first) << g.parts.front();
        for (const std::string& name : g.parts) {
            const Placement* p = placed(*face, name);
            ASSERT_TRUE(p) << name;
            EXPECT_NEAR(p->scale, first->scale, 1e-3) << g.scene << " m" << g.spot << " " << name;
        }
    }
    // The bell push of the bell board fills the same share of its face as a keypad key of its own.
    const std::unique_ptr<Clip> bell = closeUpOf(content, "f3", 3);
    ASSERT_TRUE(bell);
    const std::unique_ptr<Clip> keypad = closeUpOf(content, "f3", 5);
    EXPECT_NEAR(placed(*bell, "m1")->scale, placed(*keypad, "m1")->scale, 1e-3) << "both faces are drawn at one scale";
}

}  // namespace
}  // namespace et
