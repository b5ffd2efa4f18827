// The garden house's rows against its art, its layout and its state class: every picture
// a clip of the game can show exists, every part names a box of the layout, and every flag
// a row names is a field of MyVar2 (a misspelt one would read as false and block the game).
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content_walk.h"
#include "framework/scene_view.h"
#include "games/slot3/content.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/pieces.h"
#include "render/asset_paths.h"

namespace et {
namespace {

using testing::collectArt;

TEST(Slot3Content, EveryPictureExistsAndEveryPartHasItsBox) {
    ::testing::internal::CaptureStderr();
    const GameContent content = slot3Content();
    std::set<std::string> art;
    for (const SceneRow& scene : content.scenes) {
        for (const SpotRow& spot : scene.spots) {
            ASSERT_TRUE(spot.make) << scene.label << " m" << spot.number;
            collectArt(*spot.make(), art);
        }
        for (const Placement& extra : scene.extras) collectArt(*extra.make(), art);
        for (const Placement& over : scene.over) collectArt(*over.make(), art);
    }
    for (const ItemRow& item : content.items) {
        if (!item.art.empty()) art.insert(item.art);
        for (const Placement& part : item.parts) collectArt(*part.make(), art);
    }
    for (const std::string& a : content.panel.art)
        if (!a.empty()) art.insert(a);
    for (const Placement& part : content.panel.parts) collectArt(*part.make(), art);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a part names a box the layout does not have";
    const std::filesystem::path root = findAssetsRoot();
    for (const std::string& id : art)
        if (!std::filesystem::exists(root / (id + ".svg"))) ADD_FAILURE() << "art " << id << " is not in " << root;
}

TEST(Slot3Content, ScenesSpotsAndItemsAreThoseOfTheGame) {
    const GameContent content = slot3Content();
    ASSERT_EQ(content.scenes.size(), 3u);
    const std::pair<const char*, std::size_t> spots[] = {{"main", 8}, {"f1", 6}, {"f2", 4}};
    for (const auto& [label, count] : spots) {
        const SceneRow* s = content.scene(label);
        ASSERT_NE(s, nullptr) << label;
        EXPECT_EQ(s->spots.size(), count) << label;
    }
    EXPECT_EQ(content.items.size(), 22u);
}

TEST(Slot3Content, RowsNameOnlyFlagsOfTheStateClass) {
    const GameContent content = slot3Content();
    const FieldSet& fields = MyVar2::fields();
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
