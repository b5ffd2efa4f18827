// A spot's looks as the layout table gives them: the spot shows the table's look art on each
// frame and has as many frames as its last look, and a rule or a part on a frame the table has
// no look for is logged (the table and the rows are written in two places and may drift).
#include <string>

#include <gtest/gtest.h>

#include "framework/stderr_of.h"

#include "framework/spot_looks.h"
#include "games/slot1/myvar3.h"

namespace et {
namespace {

constexpr ArtBox kLookBoxes[] = {{"f1_m1.look", 444, 198, 108, 132}, {"f1_m1.look.obj10_0", 40, 60, 16, 16}};
constexpr ArtLook kLookRows[] = {{"f1_m1", 1, "empty"}, {"f1_m1", 3, "open"}, {"f1_m1", 5, "bird"}};
constexpr ArtLayout kLookLayout{"slot9", kLookBoxes, kLookRows};
const GameArt kArt{.dir = "slot9", .layout = &kLookLayout};

TEST(SpotLooks, TheTablesLooksAreTheSpotsFramesUnlessTheRowGivesItsOwn) {
    std::unique_ptr<SpotClip> spot;
    SpotRow row;
    const std::string log = testing::stderrOf([&] {
        row = lookingSpotRow(kArt, 1,
                             {.key = "f1_m1", .rules = {{1, {Flag{&MyVar3::obj3_hit}}, 5}, {5, {Flag{&MyVar3::obj4_hit}}, 3}},
                              .parts = {lookReward(kArt, 3, 10)}},
                             {});
        spot = row.make();
    });
    EXPECT_EQ(log, "");
    EXPECT_DOUBLE_EQ(row.x, 444);
    EXPECT_DOUBLE_EQ(row.y, 198);
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->timeline().frames, 5) << "as many frames as its last look";
    EXPECT_EQ(spot->timeline().art,
              (std::map<int, std::string>{{1, "slot9/spot_f1_m1_empty"}, {3, "slot9/spot_f1_m1_open"},
                                          {5, "slot9/spot_f1_m1_bird"}}));
    // A row that names its own looks keeps them, and its frame count.
    spot = lookingSpot(kArt, {.key = "f1_m1", .frames = 4, .art = {{1, "shut"}, {4, "wide"}}})();
    EXPECT_EQ(spot->timeline().frames, 4);
    EXPECT_EQ(spot->timeline().art, (std::map<int, std::string>{{1, "slot9/spot_f1_m1_shut"}, {4, "slot9/spot_f1_m1_wide"}}));
}

TEST(SpotLooks, ARuleOrAPartOnAFrameWithoutALookIsLogged) {
    // Frame 4 has no look in the table: a rule leading there, one starting there and a part on it
    // are each named; frame 2, the close-up's, never needs one.
    const std::string log = testing::stderrOf([] {
        lookingSpot(kArt, {.key = "f1_m1",
                           .rules = {{1, {Flag{&MyVar3::obj3_hit}}, 4}, {4, {}, 3}, {1, {}, 2}},
                           .parts = {{.frame = 4, .name = "pt1", .art = "slot9/item_1"}}});
    });
    EXPECT_EQ(log, "slot9: no look named f1_m1 frame 4\nslot9: no look named f1_m1 frame 4\n"
                   "slot9: no look named f1_m1 frame 4\n");
    // A spot the table has no looks for at all is named once, as such.
    EXPECT_EQ(testing::stderrOf([] { lookingSpot(kArt, {.key = "f9_m1"}); }), "slot9: no looks named f9_m1\n");
}

}  // namespace
}  // namespace et
