#pragma once
// Walks a game's clips as their timelines would make them, for the content tests.
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/game_content.h"
#include "framework/scene_view.h"
#include "platform/clip.h"
#include "platform/fields.h"
#include "render/asset_paths.h"

namespace et::testing {

// Every art id of a clip and of everything its timeline can place, on any frame.
inline void collectArt(const Clip& c, std::set<std::string>& out, int depth = 0) {
    ASSERT_LT(depth, 12) << "placements nest too deep";
    for (const auto& [frame, art] : c.timeline().art)
        if (!art.empty()) out.insert(art);
    for (const Placement& p : c.timeline().placements) {
        ASSERT_TRUE(p.make) << p.name << " has no maker";
        std::unique_ptr<Clip> child = p.make();
        ASSERT_TRUE(child) << p.name;
        collectArt(*child, out, depth + 1);
    }
}

// Every art id a game's rows can show: its scenes' spots, extras and overlays, its items
// and their parts, and the close-up panel.
inline void collectContentArt(const GameContent& content, std::set<std::string>& out) {
    for (const SceneRow& scene : content.scenes) {
        for (const SpotRow& spot : scene.spots) {
            ASSERT_TRUE(spot.make) << scene.label << " m" << spot.number;
            collectArt(*spot.make(), out);
        }
        for (const Placement& extra : scene.extras) collectArt(*extra.make(), out);
        for (const Placement& over : scene.over) collectArt(*over.make(), out);
    }
    for (const ItemRow& item : content.items) {
        if (!item.art.empty()) out.insert(item.art);
        for (const Placement& part : item.parts) collectArt(*part.make(), out);
    }
    for (const std::string& a : content.panel.art)
        if (!a.empty()) out.insert(a);
    for (const Placement& part : content.panel.parts) collectArt(*part.make(), out);
}

// Every id of `art` under one of `folders` ("slot1/", "framework/") is a drawing in the assets.
inline void expectArtExists(const std::set<std::string>& art, std::initializer_list<std::string> folders) {
    const std::filesystem::path root = findAssetsRoot();
    for (const std::string& id : art) {
        bool ours = false;
        for (const std::string& f : folders) ours = ours || id.rfind(f, 0) == 0;
        if (ours && !std::filesystem::exists(root / (id + ".svg"))) ADD_FAILURE() << "art " << id << " is not in " << root;
    }
}

// Whether a flag is a saved field of `state` (an item's taken flag is its held items row's).
inline bool isSavedFlag(const Flag& flag, const GameState& state) {
    return flag.takenItem() || !flag.field().nameIn(state).empty();
}

// Every spot is closed by some flag, and every flag a spot or close-up row names is a saved
// field of the game's state: one of another game, or a member the record does not keep,
// would never be set on a resume and block the game for good.
inline void expectRowFlagsAreFields(const GameContent& content, const GameState& state) {
    for (const SceneRow& scene : content.scenes)
        for (const SpotRow& spot : scene.spots) {
            EXPECT_FALSE(spot.closed_when.empty()) << scene.label << " m" << spot.number << " is never closed";
            for (const Flag& flag : spot.closed_when.flags)
                EXPECT_TRUE(isSavedFlag(flag, state)) << scene.label << " m" << spot.number;
        }
    for (const CloseUpRow& row : content.close_ups)
        for (const Flag& flag : row.unless_any.flags) EXPECT_TRUE(isSavedFlag(flag, state));
}

}  // namespace et::testing
