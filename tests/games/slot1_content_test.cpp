// The study's rows against its art and its state class: every picture a clip of the game
// can show exists, every part is placed where the art put it, and every flag a row names
// is a field of MyVar3 (a misspelt one would read as false and block the game for good).
#include <set>
#include <string>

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

TEST(Slot1Content, RowsNameOnlyFlagsOfTheStateClass) { expectRowFlagsAreFields(slot1Content(), MyVar3::fields()); }

}  // namespace
}  // namespace et
