#pragma once
// Walks a game's clips as their timelines would make them, for the content tests.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/clip.h"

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

}  // namespace et::testing
