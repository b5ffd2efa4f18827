// The study's rows against its art and its state class: every picture a clip of the game
// can show exists, every part is placed where the art put it, and every flag a row names
// is a field of MyVar3 (a misspelt one would read as false and block the game for good).
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content_walk.h"
#include "framework/scene_view.h"
#include "games/slot1/content.h"
#include "games/slot1/myvar3.h"
#include "games/slot1/places.h"
#include "render/asset_paths.h"

namespace et {
namespace {

using testing::collectArt;

TEST(Slot1Content, EveryPictureExistsAndEveryPartHasItsPlace) {
    ::testing::internal::CaptureStderr();
    const GameContent content = slot1Content();
    std::set<std::string> art;
    int spots = 0;
    for (const SceneRow& scene : content.scenes) {
        for (const SpotRow& spot : scene.spots) {
            ASSERT_TRUE(spot.make) << scene.label << " m" << spot.number;
            collectArt(*spot.make(), art);
            ++spots;
        }
        for (const Placement& extra : scene.extras) collectArt(*extra.make(), art);
    }
    EXPECT_EQ(spots, 20) << "four in main, five in f1, six in f2, five in f3";
    for (const ItemRow& item : content.items)
        if (!item.art.empty()) art.insert(item.art);
    for (const Placement& part : content.panel.parts) collectArt(*part.make(), art);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a part names a place the art does not have";
    const std::filesystem::path root = findAssetsRoot();
    int missing = 0;
    for (const std::string& id : art) {
        if (id.rfind("slot1/", 0) != 0 && id.rfind("framework/", 0) != 0) continue;
        if (!std::filesystem::exists(root / (id + ".svg"))) {
            ADD_FAILURE() << "art " << id << " is not in " << root;
            ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_GT(art.size(), 150u) << "the walk reached the close-ups' frames";
}

TEST(Slot1Content, RowsNameOnlyFlagsOfTheStateClass) {
    const GameContent content = slot1Content();
    const FieldSet& fields = MyVar3::fields();
    for (const SceneRow& scene : content.scenes)
        for (const SpotRow& spot : scene.spots) {
            EXPECT_FALSE(spot.closed_when.empty()) << scene.label << " m" << spot.number << " is never closed";
            for (const std::string& flag : spot.closed_when)
                EXPECT_TRUE(fields.get(flag).has_value()) << scene.label << " m" << spot.number << ": " << flag;
        }
    for (const CloseUpRow& row : content.close_ups)
        for (const std::string& flag : row.unless_any) EXPECT_TRUE(fields.get(flag).has_value()) << flag;
}

}  // namespace
}  // namespace et
