/*
 * Sends taps, presses and moves to a small stage and checks which clip gets them. InputScene
 * builds a root with four clips below it and puts a Tap handler on all five, which writes listener
 * and target into hits. Tests change the tree, act, and compare hits, the clip from hitTest() or
 * the pointerLook(). The table tests build a new scene for each row, so changes can't leak, while
 * the pointer-look steps share one scene and depend on their order.
 */
#include <gtest/gtest.h>

#include "runtime_fixture.h"

namespace et::test {
namespace {

// root
//  ├─ back  (art 0,0..200x200)
//  └─ panel (at 50,50)
//      ├─ btn  (art 0,0..50x50)
//      └─ cover (art 25,0..50x50, on top of btn's right half)
struct InputScene : RuntimeFixture {
    Clip* back;
    Clip* panel;
    Clip* btn;
    Clip* cover;
    // One entry for each run of a "record" handler, in order, as listener<target: a tap on btn
    // heard by panel gives "panel<btn".
    std::vector<std::string> hits;

    InputScene() {
        shapes.define("big", {0, 0, 200, 200});
        shapes.define("btn", {0, 0, 50, 50});
        // On the stage btn spans x 50..100 and cover x 75..100, both y 50..100. So (60,60) is on
        // btn alone and (90,60) is where cover lies over it.
        shapes.define("half", {25, 0, 25, 50});
        Clip& r = root(std::make_unique<Clip>());
        r.setName("root");
        back = &r.addChild(named("back", "big"));
        panel = &r.addChild(named("panel", ""));
        panel->setPosition(50, 50);
        btn = &panel->addChild(named("btn", "btn"));
        cover = &panel->addChild(named("cover", "half"));
        // The handlers keep this and the clip pointers, so a scene must stay where it was built
        // and not be copied or moved.
        for (Clip* c : {back, panel, btn, cover, &r})
            c->on(EventType::Tap, r, "record", [this, c](const Event& e) {
                hits.push_back(c->name() + "<" + e.target->name());
            });
    }
    static std::unique_ptr<Clip> named(const char* n, const char* art) {
        auto c = std::make_unique<Clip>();
        c->setName(n);
        // Without art a clip has no area of its own: panel is hit only by way of its children
        // until a test gives it a hit area.
        if (*art) c->setArt(std::string(art));
        return c;
    }
    std::vector<std::string> tapAt(double x, double y) {
        hits.clear();
        tap({x, y});
        return hits;
    }
};

// back has to be hidden, or its 200x200 art would take (153,153), which the disc leaves free. The
// disc is centred on stage (190,190) with radius 40: (160,190) is 30 away and inside, (153,153) is
// about 52 away and (190,235) is 45 away, both outside.
void discOnPanel(InputScene& s) {
    s.back->setVisible(false);
    s.panel->setHitArea(Rect{100, 100, 80, 80}, Clip::HitShape::Disc);
}

TEST(Input, HitTestingTable) {
    struct Row {
        const char* what;
        std::function<void(InputScene&)> setup;
        Point at;
        const char* expect;  // topmost clip taking input, or "" for none
    };
    // A stage point is taken into panel's space by undoing position, rotation and scale. With
    // scale 2, (90,60) becomes (20,5), left of cover's edge at 25, and (140,60) becomes (45,5), on
    // cover. With rotation 90, the offset (-10,10) of (40,60) turns back to (10,10) on btn. With
    // the 10x10 mask, (60,70) is (10,20), outside it.
    const Row rows[] = {
        {"plain button", [](InputScene&) {}, {60, 60}, "btn"},
        {"covered half goes to the cover", [](InputScene&) {}, {90, 60}, "cover"},
        {"outside every art", [](InputScene&) {}, {300, 300}, ""},
        {"cover ignoring input lets it through to btn",
         [](InputScene& s) { s.cover->setInputEnabled(false); }, {90, 60}, "panel"},
        {"locked panel's children are hit for the clip that holds it",
         [](InputScene& s) { s.panel->setInputLocked(true); }, {60, 60}, "root"},
        {"locked root takes nothing", [](InputScene& s) { s.rt.stage.root()->setInputLocked(true); }, {60, 60}, ""},
        {"panel not letting children take input is hit itself",
         [](InputScene& s) { s.panel->setChildrenInputEnabled(false); }, {60, 60}, "panel"},
        {"hidden button is not hit", [](InputScene& s) { s.btn->setVisible(false); }, {60, 60}, "back"},
        {"mask cuts the button off",
         [](InputScene& s) { s.panel->setMask(Rect{0, 0, 10, 10}); }, {60, 70}, "back"},
        {"inside the mask still hits", [](InputScene& s) { s.panel->setMask(Rect{0, 0, 10, 10}); }, {55, 55}, "btn"},
        {"scaled panel", [](InputScene& s) { s.panel->setScale(2); }, {90, 60}, "btn"},
        {"scaled panel's cover", [](InputScene& s) { s.panel->setScale(2); }, {140, 60}, "cover"},
        {"rotated panel", [](InputScene& s) { s.panel->setRotation(90); }, {40, 60}, "btn"},
        {"transparent alpha still takes input", [](InputScene& s) { s.btn->setAlpha(0); }, {60, 60}, "btn"},
        {"a button parked left of the stage is out of reach",
         [](InputScene& s) { s.panel->setPosition(-500, 50); }, {-490, 60}, ""},
        {"a button hanging over the stage's bottom edge: its part below is out of reach",
         [](InputScene& s) { s.panel->setPosition(50, 620); }, {60, 650}, ""},
        {"... its part on the stage is not", [](InputScene& s) { s.panel->setPosition(50, 620); }, {60, 630}, "btn"},
        // panel's hit area: the box (100,100)..(180,180) of its own, on the stage (150,150)..(230,230).
        {"a disc hit area takes a tap off any art, inside its disc", [](InputScene& s) { discOnPanel(s); }, {160, 190},
         "panel"},
        {"... but not in its box's corners", [](InputScene& s) { discOnPanel(s); }, {153, 153}, ""},
        {"... nor outside its box", [](InputScene& s) { discOnPanel(s); }, {190, 235}, ""},
        {"a box hit area takes its corners", [](InputScene& s) {
             s.back->setVisible(false);
             s.panel->setHitArea(Rect{100, 100, 80, 80});
         }, {153, 153}, "panel"},
    };
    for (const Row& row : rows) {
        InputScene s;
        row.setup(s);
        Clip* hit = s.rt.stage.hitTest(row.at);
        EXPECT_EQ(hit ? hit->name() : std::string(), row.expect) << row.what;
    }
}

TEST(Input, TapBubblesFromTargetToRoot) {
    InputScene s;
    EXPECT_EQ(s.tapAt(60, 60), (std::vector<std::string>{"btn<btn", "panel<btn", "root<btn"}));
}

// The press lands on btn and the release on cover, so neither is tapped; the target is panel, the
// nearest clip that holds both.
TEST(Input, PressAndReleaseOnDifferentControlsTapTheirCommonAncestor) {
    InputScene s;
    s.rt.stage.pointerDown({60, 60});
    s.rt.stage.pointerUp({90, 60});
    EXPECT_EQ(s.hits, (std::vector<std::string>{"panel<panel", "root<panel"}));
}

TEST(Input, SubscribingTheSamePairTwiceRunsOnce) {
    InputScene s;
    int runs = 0;
    for (int i = 0; i < 3; ++i) s.btn->on(EventType::Tap, *s.panel, "playNow", [&](const Event&) { ++runs; });
    // The same method name of another object is another handler.
    s.btn->on(EventType::Tap, *s.back, "playNow", [&](const Event&) { runs += 10; });
    s.tapAt(60, 60);
    // The first tap adds 1 from panel's playNow, though it was subscribed three times, and 10 from
    // back's. Duplicates that piled up would give 13.
    EXPECT_EQ(runs, 11);
    // Naming panel as owner leaves back's handler of the same name, so the second tap adds 10 and
    // reaches 21.
    s.btn->off(EventType::Tap, *s.panel, "playNow");
    s.tapAt(60, 60);
    EXPECT_EQ(runs, 21);
}

TEST(Input, HandlerMayRemoveItsOwnClip) {
    InputScene s;
    // The clip goes away during its own dispatch, yet the ancestors' handlers read
    // e.target->name() afterwards. The target must stay alive until the whole path has run.
    s.btn->on(EventType::Tap, *s.btn, "vanish", [&](const Event&) { s.panel->removeChild(s.btn); });
    s.tapAt(60, 60);
    EXPECT_EQ(s.panel->child("btn"), nullptr);
    // The path was fixed when the tap began: the ancestors still hear it.
    EXPECT_EQ(s.hits, (std::vector<std::string>{"btn<btn", "panel<btn", "root<btn"}));
    s.hits.clear();
    s.tapAt(60, 60);
    EXPECT_EQ(s.hits, (std::vector<std::string>{"back<back", "root<back"}));
}

TEST(Input, StageReleaseAnywhereAndPressEvents) {
    InputScene s;
    int releases = 0, presses = 0;
    // A handler on the stage itself hears a release wherever it lands: (500,500) is off all art
    // and still counts, while btn's press counts for the first tap alone.
    s.rt.stage.on(EventType::Release, *s.back, "up", [&](const Event&) { ++releases; });
    s.btn->on(EventType::Press, *s.back, "down", [&](const Event&) { ++presses; });
    s.tap({60, 60});
    s.tap({500, 500});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 2);
}

TEST(Input, LockedDuringPressMeansNoTap) {
    InputScene s;
    s.rt.stage.pointerDown({60, 60});
    s.panel->setInputLocked(true);
    // Keeps only what the release brings. A tap on a clip above the locked panel is allowed; btn
    // may appear neither as listener nor as target.
    s.hits.clear();
    s.rt.stage.pointerUp({60, 60});
    for (const std::string& h : s.hits) EXPECT_EQ(h.find("btn"), std::string::npos) << h;
}

TEST(Input, PointerLookFollowsAMouseAndAFinger) {
    // btn and cover are the controls (hand cursor); back is not.
    struct Step {
        const char* what;
        std::function<void(Stage&)> act;
        const char* control;  // "" for none
        bool pressed;
    };
    // A move before the press marks the pointer as a mouse, which goes on hovering btn after the
    // release. After pointerLeave(), a press with no move counts as a finger: cover shows pressed
    // while it is down and no control is left once it is lifted.
    const std::vector<Step> steps = {
        {"nothing before the pointer shows up", [](Stage&) {}, "", false},
        {"a mouse over btn hovers it", [](Stage& st) { st.pointerMove({60, 60}); }, "btn", false},
        {"over the cover", [](Stage& st) { st.pointerMove({90, 60}); }, "cover", false},
        {"over plain art, no control", [](Stage& st) { st.pointerMove({10, 10}); }, "", false},
        {"pressed on btn", [](Stage& st) { st.pointerMove({60, 60}); st.pointerDown({60, 60}); }, "btn", true},
        {"held but moved off it: no look", [](Stage& st) { st.pointerMove({10, 10}); }, "", false},
        {"back on it while held", [](Stage& st) { st.pointerMove({60, 60}); }, "btn", true},
        {"released: the mouse still hovers", [](Stage& st) { st.pointerUp({60, 60}); }, "btn", false},
        {"the mouse leaves the window", [](Stage& st) { st.pointerLeave(); }, "", false},
        {"a tap without moving shows pressed while down", [](Stage& st) { st.pointerDown({90, 60}); }, "cover", true},
        {"... and nothing once the finger is lifted", [](Stage& st) { st.pointerUp({90, 60}); }, "", false},
    };
    InputScene s;
    s.btn->handCursor = s.cover->handCursor = true;
    for (const Step& step : steps) {
        s.rt.takeDirty();
        const Stage::PointerLook before = s.rt.stage.pointerLook();
        step.act(s.rt.stage);
        const Stage::PointerLook look = s.rt.stage.pointerLook();
        EXPECT_EQ(look.control ? look.control->name() : std::string(), step.control) << step.what;
        EXPECT_EQ(look.pressed, step.pressed) << step.what;
        // Checked one way only: a changed look must ask for a redraw, but a step that leaves it
        // unchanged may do so too.
        if (!(before == look)) {
            EXPECT_TRUE(s.rt.dirty()) << step.what << ": a changed look is not drawn";
        }
    }
}

TEST(Input, ThePointerLookFollowsWhatChangesUnderAStillPointer) {
    // The pointer rests on btn's left half (stage 60,60), away from the cover.
    struct Row {
        const char* what;
        std::function<void(InputScene&)> change;
        const char* control;  // "" for none
    };
    // No pointer event follows the change, so the look must reflect the tree as it now stands. The
    // pointer is at (10,10) in panel: moving cover to x -20 puts its art at 5..30, over that
    // point, and the 25 wide hit area and text box cover it too.
    const Row rows[] = {
        {"nothing changes", [](InputScene&) {}, "btn"},
        {"btn's input is switched off", [](InputScene& s) { s.btn->setInputEnabled(false); }, ""},
        {"its panel is locked", [](InputScene& s) { s.panel->setInputLocked(true); }, ""},
        {"its panel lets no child take input", [](InputScene& s) { s.panel->setChildrenInputEnabled(false); }, ""},
        {"btn is hidden", [](InputScene& s) { s.btn->setVisible(false); }, ""},
        {"the cover moves over it", [](InputScene& s) { s.cover->setX(-20); }, "cover"},
        {"the cover gets a hit area over it", [](InputScene& s) { s.cover->setHitArea(Rect{0, 0, 25, 50}); }, "cover"},
        {"the cover gets a text in a text box over it", [](InputScene& s) { s.cover->setText("x"); }, "cover"},
        {"btn stops being a control", [](InputScene& s) { s.btn->handCursor = false; }, ""},
    };
    for (const Row& row : rows) {
        InputScene s;
        s.btn->handCursor = s.cover->handCursor = true;
        s.cover->setTextBox(Rect{0, 0, 25, 50});  // empty: it takes no taps yet
        s.rt.stage.pointerMove({60, 60});
        // Confirms the start state: with its text box still empty, cover does not take the pointer
        // from btn.
        ASSERT_EQ(s.rt.stage.pointerLook().control, s.btn) << row.what;
        row.change(s);
        const Stage::PointerLook look = s.rt.stage.pointerLook();
        EXPECT_EQ(look.control ? look.control->name() : std::string(), row.control) << row.what;
    }
}

TEST(Input, ActivatingAControlIsAClickThatALockOrAHiddenAncestorRefuses) {
    struct Row {
        const char* what;
        std::function<void(InputScene&)> setup;
        bool done;
    };
    const Row rows[] = {
        {"free to use", [](InputScene&) {}, true},
        {"its panel locked", [](InputScene& s) { s.panel->setInputLocked(true); }, false},
        {"its own input off", [](InputScene& s) { s.btn->setInputEnabled(false); }, false},
        {"its panel hidden", [](InputScene& s) { s.panel->setVisible(false); }, false},
    };
    for (const Row& row : rows) {
        InputScene s;
        int presses = 0;
        s.btn->on(EventType::Press, *s.back, "down", [&](const Event&) { ++presses; });
        row.setup(s);
        // No pointer position is involved. When the call accepts, btn gets one press and a tap;
        // when it refuses, btn must get neither.
        const bool done = s.rt.stage.activate(*s.btn);
        EXPECT_EQ(done, row.done) << row.what;
        EXPECT_EQ(presses, row.done ? 1 : 0) << row.what;
        const bool tapped = std::find(s.hits.begin(), s.hits.end(), "btn<btn") != s.hits.end();
        EXPECT_EQ(tapped, row.done) << row.what << ": the tap";
    }
    InputScene s;
    Clip loose;  // never put on the stage
    EXPECT_FALSE(s.rt.stage.activate(loose));
}

}  // namespace
}  // namespace et::test
