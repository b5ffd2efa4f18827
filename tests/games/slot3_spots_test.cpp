// The garden house's spots as a hosted document runs them: which tap opens which close-up
// (the numeral wall from its panel, the nest and the painted number by where the ladder
// stands), the footprints counted as seen on backing out of the potting room, and the lock
// keys that sound on every tap, also while their lock cannot open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../framework/document_fixture.h"
#include "framework/scene_view.h"
#include "games/slot3/myvar2.h"

namespace et {
namespace {

constexpr int kSlot = 3;
constexpr TimeMs kFade = 1000;  // a zoom or a scene change behind the fade, and the fade itself
constexpr TimeMs kFrameMs = 33;

class Slot3Spots : public ::testing::Test, protected testing::DocumentFixture {
protected:
    Slot3Spots() : DocumentFixture(slotGames()) {}

    // Time passes frame by frame, so the fade plays to its end as it does on screen.
    void play(TimeMs ms) {
        for (TimeMs t = 0; t < ms; t += kFrameMs) {
            wait(kFrameMs);
            rt.stage.tick();
        }
    }

    GameDocument& at(const char* label) {
        GameDocument& d = doc ? *doc : startNewGame(kSlot);
        d.gotoAndStop(label);
        play(kFade);
        return d;
    }
    Clip* viewChild(const std::string& name) { return doc->view() ? doc->view()->child(name) : nullptr; }
    SpotClip* spot(int k) { return doc->spotGroup() ? doc->spotGroup()->spot(k) : nullptr; }
    void press(Clip* c) {
        ASSERT_NE(c, nullptr);
        rt.stage.activate(*c);
        play(kFade);
    }
    void back() {
        Clip* down = viewChild("Down_btn");
        ASSERT_NE(down, nullptr);
        ASSERT_TRUE(rt.stage.activate(*down)) << "the way back takes no tap";
        play(kFade);
    }
    // The hosted document's state.
    MyVar2& var() { return doc->stateAs<MyVar2>(); }
    int sounds(const std::string& cls) const {
        return static_cast<int>(std::count_if(sound.events().begin(), sound.events().end(), [&](const auto& e) {
            return e.kind == RecordingSound::Event::Kind::Play && e.sound_class == cls;
        }));
    }
};

TEST_F(Slot3Spots, TheNumeralWallOpensFromItsPanelOnly) {
    at("f1");
    press(spot(4));
    EXPECT_EQ(var().TopCount, 0) << "the wall's own spot takes no tap";
    press(viewChild("dc"));
    EXPECT_EQ(var().TopCount, 4);
    EXPECT_TRUE(var().HitClip);
    back();
    EXPECT_EQ(var().TopCount, 0);
    var().animal_foots_used = true;
    at("f1");
    press(viewChild("dc"));
    EXPECT_EQ(var().TopCount, 0) << "closed once the footprint wheels are solved";
}

TEST_F(Slot3Spots, TheLadderDecidesWhichHighSpotOpens) {
    struct Case {
        bool at_start;
        int spot;
        int zoomed;
    } const cases[] = {{true, 5, 5}, {true, 6, 0}, {false, 5, 0}, {false, 6, 6}};
    at("main");
    for (const Case& c : cases) {
        var().lad_hits1 = c.at_start;
        var().lad_hits2 = !c.at_start;
        at("f1");
        press(spot(c.spot));
        EXPECT_EQ(var().TopCount, c.zoomed) << "ladder at " << (c.at_start ? "df" : "dd") << ", m" << c.spot;
        if (var().TopCount) back();
        if (!c.zoomed) {
            // A refused tap leaves the spot offered: it opens once the ladder has moved.
            var().lad_hits1 = !c.at_start;
            var().lad_hits2 = c.at_start;
            press(spot(c.spot));
            EXPECT_EQ(var().TopCount, c.spot);
            back();
        }
    }
}

TEST_F(Slot3Spots, BackingOutOfThePottingRoomCountsTheFootprintsOnlyWithAllFiveNumerals) {
    bool MyVar2::*const numerals[] = {&MyVar2::roman_hitted1, &MyVar2::roman_hitted2, &MyVar2::roman_hitted3,
                                      &MyVar2::roman_hitted4, &MyVar2::roman_hitted5};
    at("f1");
    for (bool MyVar2::*n : numerals) {
        press(spot(1));
        back();
        EXPECT_FALSE(var().animal_foots_seen);
        var().*n = true;
    }
    at("main");
    press(spot(1));
    back();
    EXPECT_FALSE(var().animal_foots_seen) << "only the potting room's way back counts them";
    at("f1");
    press(spot(3));
    back();
    EXPECT_TRUE(var().animal_foots_seen);
}

TEST_F(Slot3Spots, LockKeysSoundOnEveryTapAlsoWhenTheLockCannotOpen) {
    at("main");
    press(spot(2));
    ASSERT_EQ(var().TopCount, 2);
    const int before = sounds("numtext");
    for (const char* key : {"m1", "m2", "m3", "m4", "m1"}) press(spot(2)->child(key));
    EXPECT_EQ(sounds("numtext") - before, 5);
    EXPECT_FALSE(var().dir_used) << "the plaque was never opened";
    EXPECT_EQ(spot(2)->currentFrame(), 2);
}

TEST_F(Slot3Spots, TheFishHidesWhileAHallCloseUpIsOpen) {
    at("main");
    Clip* fish = viewChild("mm");
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(fish->visible());
    press(spot(6));
    EXPECT_FALSE(fish->visible());
    EXPECT_FALSE(rt.stage.takesInput(*fish));
    back();
    EXPECT_TRUE(fish->visible());
    EXPECT_TRUE(rt.stage.takesInput(*fish));
}

}  // namespace
}  // namespace et
