// The garden house's rows against its art, its layout and its state class: every picture
// a clip of the game can show exists, every part names a box of the layout, and every flag
// a row names is a field of MyVar2 (a misspelt one would read as false and block the game).
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content_walk.h"
#include "framework/scene_view.h"
#include "games/slot3/content.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/pieces.h"

namespace et {
namespace {

using testing::collectContentArt;
using testing::expectArtExists;
using testing::expectRowFlagsAreFields;

TEST(Slot3Content, EveryPictureExistsAndEveryPartHasItsBox) {
    ::testing::internal::CaptureStderr();
    std::set<std::string> art;
    collectContentArt(slot3Content(), art);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a part names a box the layout does not have";
    expectArtExists(art, {""});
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

TEST(Slot3Content, RowsNameOnlyFlagsOfTheStateClass) { expectRowFlagsAreFields(slot3Content(), MyVar2{}); }

}  // namespace
}  // namespace et
