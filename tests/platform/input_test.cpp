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
    std::vector<std::string> hits;

    InputScene() {
        shapes.define("big", {0, 0, 200, 200});
        shapes.define("btn", {0, 0, 50, 50});
        shapes.define("half", {25, 0, 25, 50});
        Clip& r = root(std::make_unique<Clip>());
        r.setName("root");
        back = &r.addChild(named("back", "big"));
        panel = &r.addChild(named("panel", ""));
        panel->setPosition(50, 50);
        btn = &panel->addChild(named("btn", "btn"));
        cover = &panel->addChild(named("cover", "half"));
        for (Clip* c : {back, panel, btn, cover, &r})
            c->on(EventType::Tap, r, "record", [this, c](const Event& e) {
                hits.push_back(c->name() + "<" + e.target->name());
            });
    }
    static std::unique_ptr<Clip> named(const char* n, const char* art) {
        auto c = std::make_unique<Clip>();
        c->setName(n);
        if (*art) c->setArt(std::string(art));
        return c;
    }
    std::vector<std::string> tapAt(double x, double y) {
        hits.clear();
        tap({x, y});
        return hits;
    }
};

TEST(Input, HitTestingTable) {
    struct Row {
        const char* what;
        std::function<void(InputScene&)> setup;
        Point at;
        const char* expect;  // topmost clip taking input, or "" for none
    };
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
    EXPECT_EQ(runs, 11);
    s.btn->off(EventType::Tap, *s.panel, "playNow");
    s.tapAt(60, 60);
    EXPECT_EQ(runs, 21);
}

TEST(Input, HandlerMayRemoveItsOwnClip) {
    InputScene s;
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
    s.hits.clear();
    s.rt.stage.pointerUp({60, 60});
    for (const std::string& h : s.hits) EXPECT_EQ(h.find("btn"), std::string::npos) << h;
}

}  // namespace
}  // namespace et::test
