// The one reader of every game's layout table: a known key answers its box, an
// unknown one is logged under the game's name and answers an empty box; a spot's
// looks come back by frame; a part is scaled to its box's width.
#include <string>

#include <gtest/gtest.h>

#include "framework/stderr_of.h"

#include "framework/art_places.h"
#include "framework/game_art.h"

namespace et {
namespace {

constexpr ArtBox kBoxes[] = {
    {"f1_m1.look", 444, 198, 108, 132},
    {"f1_m1.look.mc6", 22.5, 19.5, 27.04, 27.04},
    {"f1_m1.look", 1, 2, 3, 4},  // a repeated key: the first row holds
    {nullptr, 0, 0, 0, 0},       // a row without a key (a table's end marker) is never matched
};
// Out of order and with another spot's rows between: the frames still come back in order.
constexpr ArtLook kLooks[] = {
    {"f1_m1", 3, "open"}, {"f1_m2", 1, "closed"}, {"f1_m1", 1, "empty"}, {"f1_m1", 4, "bird"}, {"f1_m10", 1, "x"},
};
constexpr ArtLayout kLayout{"slot9", kBoxes, kLooks};

TEST(ArtLayout, KnownKeysAnswerTheirBoxWithoutALogLine) {
    Rect b;
    EXPECT_EQ(testing::stderrOf([&] { b = layoutBox(kLayout, "f1_m1.look.mc6"); }), "");
    EXPECT_DOUBLE_EQ(b.x, 22.5);
    EXPECT_DOUBLE_EQ(b.y, 19.5);
    EXPECT_DOUBLE_EQ(b.w, 27.04);
    EXPECT_DOUBLE_EQ(b.h, 27.04);
    const Rect first = layoutBox(kLayout, "f1_m1.look");
    EXPECT_DOUBLE_EQ(first.x, 444);
    EXPECT_DOUBLE_EQ(first.h, 132);
}

TEST(ArtLayout, UnknownKeysAreLoggedAndAnswerAnEmptyBoxAtTheOrigin) {
    // A prefix, a longer key, an empty key and a key with a NUL inside all miss.
    for (const std::string& key : {std::string("f1_m1"), std::string("f1_m1.look.mc6.x"), std::string(),
                                   std::string("f1_m1.look\0x", 12)}) {
        Rect b{5, 5, 5, 5};
        const std::string log = testing::stderrOf([&] { b = layoutBox(kLayout, key); });
        EXPECT_EQ(log, "slot9: no layout box named " + key + "\n") << key;
        EXPECT_DOUBLE_EQ(b.x, 0);
        EXPECT_DOUBLE_EQ(b.y, 0);
        EXPECT_TRUE(b.empty());
    }
    // A game's art without a table logs under its folder's name.
    const GameArt bare{.dir = "slot8"};
    EXPECT_EQ(testing::stderrOf([&] { bare.box("main.m1"); }), "slot8: no layout box named main.m1\n");
    EXPECT_EQ(testing::stderrOf([&] { EXPECT_TRUE(bare.looks("main_m1").empty()); }), "slot8: no looks named main_m1\n");
}

TEST(ArtLayout, ASpotsLooksComeBackByFrameAndOnlyItsOwn) {
    std::map<int, std::string> looks;
    EXPECT_EQ(testing::stderrOf([&] { looks = layoutLooks(kLayout, "f1_m1"); }), "");
    EXPECT_EQ(looks, (std::map<int, std::string>{{1, "empty"}, {3, "open"}, {4, "bird"}}));
    // A prefix of a spot's key is not that spot.
    EXPECT_EQ(testing::stderrOf([&] { looks = layoutLooks(kLayout, "f1_m"); }), "slot9: no looks named f1_m\n");
    EXPECT_TRUE(looks.empty());
    const GameArt art{.dir = "slot9", .layout = &kLayout};
    EXPECT_EQ(art.lookArt("f1_m1", art.looks("f1_m1").at(4)), "slot9/spot_f1_m1_bird");
}

TEST(ArtLayout, APlacementFillsItsBoxsWidthWhateverThePicturesWidth) {
    const Rect box{482.7, 202.7, 120, 90};
    struct Case {
        double art_w, scale;
    };
    for (const Case& c : {Case{80, 1.5}, Case{160, 0.75}, Case{40, 3.0}}) {
        const Placement p = placementIn(box, "mc6", [] { return std::make_unique<Clip>(); }, 2, 4, c.art_w);
        EXPECT_EQ(p.name, "mc6");
        EXPECT_EQ(p.first, 2);
        EXPECT_EQ(p.last, 4);
        EXPECT_DOUBLE_EQ(p.x, 482.7);
        EXPECT_DOUBLE_EQ(p.y, 202.7);
        EXPECT_DOUBLE_EQ(p.scale, c.scale) << c.art_w;
        ASSERT_TRUE(p.make);
        EXPECT_TRUE(p.make());
    }
    // A misnamed part's empty box still shows its picture, at its own size, where it can be seen.
    EXPECT_DOUBLE_EQ(placementIn(Rect{}, "mc6", {}, 1, 0, 160).scale, 1);
}

}  // namespace
}  // namespace et
