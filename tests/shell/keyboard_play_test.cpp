/*
 * Drives KeyboardPlay with key presses, pointer events and waits on a small stage, and checks what
 * it outlines, focuses and taps. The common rule is that the keyboard reaches just what a finger
 * could: hidden, locked or covered controls are left out. Board builds the stage, counts the taps
 * that arrive and reads back the outlines and marks. Changes to the stage are followed by a tick
 * before the outlines are read again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../platform/runtime_fixture.h"
#include "shell/keyboard_play.h"

namespace et::test {
namespace {

// Controls on a plain stage, each a 60 x 60 box; `taps` counts the taps each takes.
struct Board : RuntimeFixture {
    // Not owned here: the clip is handed over to the stage in the constructor.
    Clip* root_clip = nullptr;
    std::map<std::string, int> taps;
    // Made in the constructor, once there is a root clip to work on.
    std::unique_ptr<KeyboardPlay> keys;

    Board() {
        shapes.define("box", {0, 0, 60, 60});
        shapes.define("wide", {0, 0, 960, 640});
        root_clip = &root(std::make_unique<Clip>());
        keys = std::make_unique<KeyboardPlay>(*root_clip);
    }
    // Puts a box at x, y above those added before it, so a later box in the same place covers an
    // earlier one. With `control` false it gets no tap handler and is a mere picture.
    Clip& add(const std::string& name, double x, double y, bool control = true) {
        auto c = std::make_unique<Clip>();
        c->setName(name);
        c->setArt(std::string("box"));
        c->setPosition(x, y);
        Clip& added = root_clip->addChild(std::move(c));
        // The name is captured by value because the handler outlives this call.
        if (control) added.on(EventType::Tap, *root_clip, "count", [this, name](const Event&) { ++taps[name]; });
        return added;
    }
    // Names in sorted order, so that a test does not depend on the order in which the controls are
    // found.
    std::vector<std::string> outlined() const {
        std::vector<std::string> out;
        for (const Clip* c : keys->outlined()) out.push_back(c->name());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string focused() const { return keys->focused() ? keys->focused()->name() : "none"; }
    // The marks as pointers, so that two calls can tell whether the same clips are still there or
    // new ones were made.
    std::vector<const Clip*> marks() {
        std::vector<const Clip*> out;
        for (const auto& k : rt.stage.indicatorLayer().children()) out.push_back(k.get());
        return out;
    }
};

TEST(KeyboardPlay, RevealOutlinesWhatATapReachesAndNothingElse) {
    Board b;
    b.add("plain", 20, 20);
    b.add("hidden", 100, 20).setVisible(false);
    b.add("locked", 180, 20).setInputLocked(true);
    b.add("covered", 260, 20);
    b.add("cover", 260, 20, false);  // painted over it, no handler of its own
    b.add("picture", 340, 20, false);
    b.add("out_of_tab_order", 420, 20).focusable = false;
    b.add("off_stage", 1000, 20);

    EXPECT_TRUE(b.outlined().empty()) << "nothing is outlined before Space is held";
    b.keys->press(Key::Space);
    // Leaving the Tab order does not stop a finger, so that control is outlined along with the
    // plain one.
    EXPECT_EQ(b.outlined(), (std::vector<std::string>{"out_of_tab_order", "plain"}));
    b.keys->release(Key::Space);
    EXPECT_TRUE(b.outlined().empty());
    EXPECT_TRUE(b.marks().empty()) << "the marks go with the reveal";
}

TEST(KeyboardPlay, RevealFollowsTheStageWhileHeldAndKeepsItsMarksOnAStillScreen) {
    Board b;
    Clip& a = b.add("a", 20, 20);
    b.keys->press(Key::Space);
    const std::vector<const Clip*> before = b.marks();
    ASSERT_EQ(before.size(), 1u);
    for (int i = 0; i < 5; ++i) b.rt.stage.tick();
    b.keys->press(Key::Space);  // a second press while held (a repeat that got through)
    EXPECT_EQ(b.marks(), before) << "a still screen is not marked again: the outline would flicker";

    Clip& late = b.add("late", 200, 20);
    b.rt.stage.tick();
    EXPECT_EQ(b.outlined(), (std::vector<std::string>{"a", "late"}));
    // One control drops out and another moves within the same tick; the outlines must take up both
    // changes.
    a.setInputLocked(true);
    late.setPosition(300, 300);
    b.rt.stage.tick();
    EXPECT_EQ(b.outlined(), (std::vector<std::string>{"late"}));
    EXPECT_EQ(b.keys->outlined().size(), 1u);
}

TEST(KeyboardPlay, HeldRevealEndsWithTheFocusAndTheEyeWithItsRelease) {
    Board b;
    b.add("a", 20, 20);
    b.keys->press(Key::Space);
    b.keys->focusLost();
    EXPECT_TRUE(b.outlined().empty()) << "a Space released while the window was away never comes";

    // Held past the click time: letting go anywhere ends the eye's reveal.
    b.keys->eyePressed();
    EXPECT_EQ(b.outlined(), (std::vector<std::string>{"a"}));
    b.rt.stage.pointerDown({500, 500});
    // Waiting past the click time makes this a hold. Time alone must not end it, but the release
    // then does so at once.
    b.wait(KeyboardPlay::kEyeClickShowMs + 500);
    EXPECT_EQ(b.outlined(), (std::vector<std::string>{"a"}));
    b.rt.stage.pointerUp({500, 500});
    EXPECT_TRUE(b.outlined().empty()) << "a held eye's reveal outlasted its release";
}

TEST(KeyboardPlay, AClickOnTheEyeShowsTheRevealAWhile) {
    Board b;
    b.add("a", 20, 20);
    b.keys->eyePressed();
    b.rt.stage.pointerUp({500, 500});  // a click: let go at once
    EXPECT_EQ(b.outlined(), (std::vector<std::string>{"a"})) << "a click on the eye showed nothing";
    // One millisecond short of the time the outline is still there; the next one ends it.
    b.wait(KeyboardPlay::kEyeClickShowMs - 1);
    EXPECT_EQ(b.outlined(), (std::vector<std::string>{"a"}));
    b.wait(1);
    EXPECT_TRUE(b.outlined().empty()) << "a clicked reveal stayed on";

    // A second click while one shows starts its time again; a focus loss ends it.
    b.keys->eyePressed();
    b.rt.stage.pointerUp({500, 500});
    b.wait(1500);
    b.keys->eyePressed();
    b.rt.stage.pointerUp({500, 500});
    // By now 3000 ms have passed since the first click and 1500 since the second. The check tells
    // the two timers apart only while kEyeClickShowMs lies between those values.
    b.wait(1500);
    EXPECT_EQ(b.outlined(), (std::vector<std::string>{"a"})) << "the first click's time ended the second's reveal";
    b.keys->focusLost();
    EXPECT_TRUE(b.outlined().empty());
    // A full show time later, nothing left of the cancelled reveal may bring the outline back.
    b.wait(KeyboardPlay::kEyeClickShowMs);
    EXPECT_TRUE(b.outlined().empty());
}

TEST(KeyboardPlay, TabGoesOverFocusableControlsInReadingOrderAndEnterTapsThroughHitTesting) {
    Board b;
    // Added in the reverse of reading order, so going by the order of the children would fail.
    b.add("second_row", 20, 200);
    b.add("right", 300, 22);
    b.add("left", 20, 20);
    b.add("arrow", 500, 20).focusable = false;  // a control with a key of its own

    b.keys->press(Key::BackTab);
    EXPECT_EQ(b.focused(), "second_row") << "Shift+Tab from nothing starts at the last";
    b.keys->press(Key::Tab);
    EXPECT_EQ(b.focused(), "left") << "and wraps round";
    b.keys->press(Key::Tab);
    EXPECT_EQ(b.focused(), "right") << "a row is read left to right before the next";
    b.keys->press(Key::Enter);
    EXPECT_EQ(b.taps["right"], 1);
    EXPECT_EQ(b.marks().size(), 1u) << "the focus ring is drawn";

    // Covered, the focused control takes no tap and shows no ring, as a finger would miss it.
    Clip& sheet = b.add("sheet", 0, 0, false);
    // The sheet grows from a box to 960 x 640 and, being added last, lies over the focused
    // control. It has no handler, so the tap is lost and not passed on.
    sheet.setArt(std::string("wide"));
    b.rt.stage.tick();
    b.keys->press(Key::Enter);
    EXPECT_EQ(b.taps["right"], 1);
    EXPECT_EQ(b.focused(), "none");
    EXPECT_TRUE(b.taps["sheet"] == 0);
}

TEST(KeyboardPlay, OwnKeysTapTheirControlOnlyWhenATapWouldReachIt) {
    Board b;
    Clip& right = b.add("Right_btn", 880, 260);
    // Out of the Tab order, so the arrow keys must find these controls without any focus.
    right.focusable = false;
    b.add("Down_btn", 440, 560).focusable = false;
    b.keys->press(Key::Right);
    b.keys->press(Key::Down);
    EXPECT_EQ(b.taps["Right_btn"], 1);
    EXPECT_EQ(b.taps["Down_btn"], 1);
    right.setInputLocked(true);
    b.keys->press(Key::Right);
    EXPECT_EQ(b.taps["Right_btn"], 1) << "a locked arrow is not tapped by its key either";
    b.keys->press(Key::Left);  // no left arrow here: nothing happens
}

TEST(KeyboardPlay, KeyNamesOfScripts) {
    EXPECT_EQ(keyNamed("shift-tab"), Key::BackTab);
    EXPECT_EQ(keyNamed("page-down"), Key::PageDown);
    EXPECT_EQ(digitOf(*keyNamed("7")), 7);
    // Names must match whole and in lower case, so "Tab" and "shift" are refused; an unknown name
    // gives an empty optional.
    for (const char* bad : {"", "0", "10", "Tab", "f1", "shift"}) EXPECT_FALSE(keyNamed(bad)) << bad;
}

}  // namespace
}  // namespace et::test
