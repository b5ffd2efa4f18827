// The art-place look-up every game shares: a known key answers its row, an
// unknown one is logged under the game's name and answers the fallback.
#include <string>

#include <gtest/gtest.h>

#include "framework/art_places.h"

namespace et {
namespace {

struct Place {
    const char* key;
    double x, y, scale;
};
struct Box {
    const char* key;
    double x, y, w, h;
};
constexpr Place kPlaces[] = {
    {"f1_m1.look", 444, 198, 1},
    {"f1_m1.look.mc6", 22.5, 19.5, 0.338},
    {"f1_m1.look", 1, 2, 3},  // a repeated key: the first row holds
};
constexpr Box kBoxes[] = {{"f1.m1", 230, 330, 120, 80}, {nullptr, 0, 0, 0, 0}};

std::string logOf(const auto& look_up) {
    ::testing::internal::CaptureStderr();
    look_up();
    return ::testing::internal::GetCapturedStderr();
}

TEST(ArtPlaces, KnownKeysAnswerTheirRowWithoutALogLine) {
    ArtPlace p;
    const std::string log = logOf([&] { p = artPlaceIn(std::span<const Place>(kPlaces), "f1_m1.look.mc6", "slot9"); });
    EXPECT_EQ(log, "");
    EXPECT_DOUBLE_EQ(p.x, 22.5);
    EXPECT_DOUBLE_EQ(p.y, 19.5);
    EXPECT_DOUBLE_EQ(p.scale, 0.338);
    const ArtPlace first = artPlaceIn(std::span<const Place>(kPlaces), "f1_m1.look", "slot9");
    EXPECT_DOUBLE_EQ(first.x, 444);
    const Box* b = findArtRow(std::span<const Box>(kBoxes), "f1.m1");
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->w, 120);
}

TEST(ArtPlaces, UnknownKeysAreLoggedAndAnswerTheOriginAtScaleOne) {
    // A prefix, a longer key, an empty key and a key with a NUL inside all miss.
    for (const std::string& key : {std::string("f1_m1"), std::string("f1_m1.look.mc6.x"), std::string(),
                                  std::string("f1_m1.look\0x", 12)}) {
        ArtPlace p{5, 5, 5};
        const std::string log = logOf([&] { p = artPlaceIn(std::span<const Place>(kPlaces), key, "slot9"); });
        EXPECT_EQ(log, "slot9: no art place named " + key + "\n") << key;
        EXPECT_DOUBLE_EQ(p.x, 0);
        EXPECT_DOUBLE_EQ(p.y, 0);
        EXPECT_DOUBLE_EQ(p.scale, 1);
    }
    // A row without a key (a table's end marker) is never matched.
    EXPECT_EQ(findArtRow(std::span<const Box>(kBoxes), ""), nullptr);
    EXPECT_EQ(logOf([] { logUnknownArtKey("slot3", "layout box", "f9.m1"); }), "slot3: no layout box named f9.m1\n");
}

TEST(ArtPlaces, APlacementKeepsThePlacesBoxWhateverThePicturesWidth) {
    const ArtPlace at{482.7, 202.7, 1.5};
    struct Case {
        double art_w, scale;
    };
    for (const Case& c : {Case{80, 1.5}, Case{160, 0.75}, Case{40, 3.0}}) {
        const Placement p = placementAt(at, "mc6", [] { return std::make_unique<Clip>(); }, 2, 4, c.art_w);
        EXPECT_EQ(p.name, "mc6");
        EXPECT_EQ(p.first, 2);
        EXPECT_EQ(p.last, 4);
        EXPECT_DOUBLE_EQ(p.x, 482.7);
        EXPECT_DOUBLE_EQ(p.y, 202.7);
        EXPECT_DOUBLE_EQ(p.scale, c.scale) << c.art_w;
        EXPECT_DOUBLE_EQ(p.scale * c.art_w, 120) << "the picture fills the place's 120-unit box";
        ASSERT_TRUE(p.make);
        EXPECT_TRUE(p.make());
    }
}

}  // namespace
}  // namespace et
