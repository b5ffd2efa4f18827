// The workshop's rows against its art and its state class: every picture a clip of the game
// can show exists, every part is placed where the art put it, every flag a row names is a
// field of MyVar1 (a misspelt one would read as false and block the game for good), and the
// clues drawn in the art give the answers the locks take.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "content_walk.h"
#include "framework/scene_view.h"
#include "games/slot2/content.h"
#include "games/slot2/myvar1.h"
#include "games/slot2/puzzles.h"
#include "render/asset_paths.h"

namespace et {
namespace {

using testing::collectContentArt;
using testing::expectArtExists;
using testing::expectRowFlagsAreFields;

std::string readAsset(const std::string& id) {
    std::ifstream in(findAssetsRoot() / (id + ".svg"));
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(Slot2Content, EveryPictureExistsAndEveryPartHasItsPlace) {
    ::testing::internal::CaptureStderr();
    const GameContent content = slot2Content();
    std::set<std::string> art;
    collectContentArt(content, art);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a part names a place the art does not have";
    std::vector<int> spots;
    for (const SceneRow& scene : content.scenes) spots.push_back(static_cast<int>(scene.spots.size()));
    EXPECT_EQ(spots, (std::vector<int>{3, 5, 3, 3, 3, 2}));
    expectArtExists(art, {"slot2/", "framework/"});
    EXPECT_GT(art.size(), 120u) << "the walk reached the close-ups' frames";
}

TEST(Slot2Content, RowsNameOnlyFlagsOfTheStateClass) {
    const MyVar1 state;
    expectRowFlagsAreFields(slot2Content(), state);
    for (const CodeCloseUpRow& code : slot2Codes()) {
        ASSERT_FALSE(code.lock.ready.empty()) << code.key << ": every code waits for its clue";
        for (const Flag& clue : code.lock.ready.flags) EXPECT_TRUE(testing::isSavedFlag(clue, state)) << code.key;
        EXPECT_TRUE(testing::isSavedFlag(code.lock.flag, state)) << code.key;
        // The code view's stepping clips as their placements make them: each can reach its target face.
        const std::vector<std::string> names = code.lock.controls();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto p = std::find_if(code.face.begin(), code.face.end(),
                                        [&](const Placement& f) { return f.name == names[i]; });
            ASSERT_NE(p, code.face.end()) << code.key << " " << names[i];
            const std::unique_ptr<Clip> clip = p->make();
            EXPECT_GE(code.lock.targets[i], 1) << code.key;
            EXPECT_LE(code.lock.targets[i], clip->totalFrames()) << code.key << ": a clip cannot reach its face";
        }
    }
}

// The digits a clue shows, in the order it shows them.
std::string digitsOf(const std::string& svg, const std::string& near) {
    const std::regex text_re("<text[^>]*>([0-9 ]+)</text>");
    for (std::sregex_iterator it(svg.begin(), svg.end(), text_re), end; it != end; ++it) {
        std::string digits;
        for (char ch : (*it)[1].str())
            if (ch != ' ') digits += ch;
        if (digits.size() >= 3) return digits;
    }
    ADD_FAILURE() << "no code drawn near " << near;
    return {};
}

TEST(Slot2Content, TheDrumCodesAreTheOnesTheCluesShow) {
    const std::map<std::string, std::string> clue_art = {
        {"main_m3", "slot2/panel_2_open"},     // the folded note
        {"f4_m2", "slot2/close_f3_m1_lit"},    // the lit niche
        {"f5_m2", "slot2/panel_5_ticket"},     // the ticket
    };
    int checked = 0;
    for (const CodeCloseUpRow& code : slot2Codes()) {
        auto art = clue_art.find(code.key);
        if (art == clue_art.end()) continue;
        std::string answer;
        for (int face : code.lock.targets) answer += std::to_string(face);  // drum face n shows the digit n
        EXPECT_EQ(digitsOf(readAsset(art->second), art->second), answer) << code.key;
        EXPECT_NE(readAsset("slot2/wheel_" + std::to_string(code.lock.targets.front())).find(
                      ">" + std::to_string(code.lock.targets.front()) + "<"),
                  std::string::npos);
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

TEST(Slot2Content, TheProjectedPatternIsTheTilesAnswer) {
    // The projection draws the nine squares row by row; a dark one is a tile to turn (face 2).
    const std::string svg = readAsset("slot2/close_f1_m5_on");
    const std::regex square_re("<rect[^>]*width=\"74\"[^>]*fill=\"(#[0-9a-f]+)\"");
    std::vector<int> shown;
    for (std::sregex_iterator it(svg.begin(), svg.end(), square_re), end; it != end; ++it)
        shown.push_back((*it)[1].str() == "#25504c" ? 2 : 1);
    for (const CodeCloseUpRow& code : slot2Codes()) {
        if (code.key != "f1_m1") continue;
        EXPECT_EQ(shown, code.lock.targets);
    }
}

}  // namespace
}  // namespace et
