#include <functional>
#include <vector>

#include "render_fixture.h"

namespace et::test {
namespace {

constexpr std::uint32_t kBlack = 0x000000, kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00,
                        kWhite = 0xffffff;

struct Probe {
    int x, y;
    std::uint32_t rgb;
};

struct SceneRow {
    const char* what;
    std::function<void(RenderFixture&)> build;
    std::vector<Probe> probes;
};

class PainterScenes : public RenderFixture {};

TEST_F(PainterScenes, PixelsOfSmallTrees) {
    const SceneRow rows[] = {
        {"placed by its top-left corner",
         [](RenderFixture& f) { f.add(*f.root, "sq", "t/red", 100, 50); },
         {{100, 50, kRed}, {199, 149, kRed}, {99, 60, kBlack}, {150, 150, kBlack}, {200, 100, kBlack}}},
        {"scaled from its origin",
         [](RenderFixture& f) { f.add(*f.root, "sq", "t/red", 100, 50).setScale(2); },
         {{110, 60, kRed}, {295, 245, kRed}, {305, 100, kBlack}, {150, 255, kBlack}}},
        {"non-uniform scale",
         [](RenderFixture& f) { f.add(*f.root, "sq", "t/red", 0, 0).setScaleXY(3, 0.5); },
         {{290, 45, kRed}, {290, 55, kBlack}, {305, 20, kBlack}}},
        {"rotated about the centre of a centred viewBox",
         [](RenderFixture& f) { f.add(*f.root, "bar", "t/bar", 400, 300).setRotation(90); },
         {{400, 220, kWhite}, {400, 380, kWhite}, {480, 300, kBlack}, {320, 300, kBlack}}},
        {"rotation of a parent turns its children",
         [](RenderFixture& f) {
             Clip& p = f.add(*f.root, "turn", "", 500, 300);
             p.setRotation(180);
             f.add(p, "sq", "t/red", 0, 0);  // now covers (400..500, 200..300)
         },
         {{450, 250, kRed}, {550, 350, kBlack}}},
        {"half alpha over black",
         [](RenderFixture& f) { f.add(*f.root, "sq", "t/red", 0, 0).setAlpha(0.5); },
         {{50, 50, 0x800000}}},
        {"alpha of a parent applies once to overlapping children",
         [](RenderFixture& f) {
             Clip& p = f.add(*f.root, "group", "", 0, 0);
             p.setAlpha(0.5);
             f.add(p, "a", "t/red", 0, 0);
             f.add(p, "b", "t/blue", 50, 0);
         },
         {{25, 50, 0x800000}, {75, 50, 0x000080}, {125, 50, 0x000080}}},
        {"zero alpha draws nothing",
         [](RenderFixture& f) { f.add(*f.root, "sq", "t/red", 0, 0).setAlpha(0); },
         {{50, 50, kBlack}}},
        {"mask cuts the clip and its children, in local coordinates",
         [](RenderFixture& f) {
             Clip& p = f.add(*f.root, "masked", "t/red", 100, 100);
             p.setMask(Rect{0, 0, 50, 200});
             f.add(p, "child", "t/blue", 0, 100);
         },
         {{120, 150, kRed}, {170, 150, kBlack}, {120, 250, kBlue}, {170, 250, kBlack}}},
        {"later children are drawn on top",
         [](RenderFixture& f) {
             f.add(*f.root, "under", "t/red", 0, 0);
             f.add(*f.root, "over", "t/blue", 50, 50);
         },
         {{25, 25, kRed}, {75, 75, kBlue}, {125, 125, kBlue}}},
        {"a hidden clip and its children are not drawn",
         [](RenderFixture& f) {
             Clip& p = f.add(*f.root, "hidden", "t/red", 0, 0);
             f.add(p, "child", "t/blue", 200, 0);
             p.setVisible(false);
         },
         {{50, 50, kBlack}, {250, 50, kBlack}}},
        {"a missing picture draws nothing and hides nothing below",
         [](RenderFixture& f) {
             f.add(*f.root, "sq", "t/red", 0, 0);
             f.add(*f.root, "ghost", "t/missing", 0, 0);
         },
         {{50, 50, kRed}}},
    };
    for (const SceneRow& row : rows) {
        root->removeAllChildren();
        rt->disposeRetired();
        row.build(*this);
        const Image img = screenshot();
        ASSERT_EQ(img.width(), 960);
        ASSERT_EQ(img.height(), 640);
        for (const Probe& p : row.probes)
            EXPECT_TRUE(near(img.at(p.x, p.y), p.rgb))
                << row.what << ": at (" << p.x << "," << p.y << ") expected " << hex(p.rgb) << ", got "
                << hex(img.at(p.x, p.y));
    }
}

TEST_F(PainterScenes, StageIsStretchedToTheTarget) {
    add(*root, "sq", "t/red", 480, 320);  // bottom-right quarter's corner
    Painter painter(*art);
    struct Row {
        int w, h;
    };
    for (const Row r : {Row{480, 320}, Row{1920, 640}, Row{960, 1280}}) {
        const Image img = drawAt(painter, r.w, r.h);
        const double sx = r.w / 960.0, sy = r.h / 640.0;
        const int inside_x = static_cast<int>(530 * sx), inside_y = static_cast<int>(370 * sy);
        const int before_x = static_cast<int>(470 * sx), after_y = static_cast<int>(430 * sy);
        EXPECT_EQ(img.at(inside_x, inside_y), kRed) << r.w << "x" << r.h << " inside";
        EXPECT_EQ(img.at(before_x, inside_y), kBlack) << r.w << "x" << r.h << " left of it";
        EXPECT_EQ(img.at(inside_x, after_y), kBlack) << r.w << "x" << r.h << " below it";
    }
}

TEST_F(PainterScenes, TextIsDrawnInItsBoxWithItsAlignment) {
    struct Row {
        const char* what;
        TextStyle::Align align;
        bool serif;
        int lit_x0, lit_x1;  // the third of the box that must hold the ink
    };
    const Row rows[] = {
        {"left", TextStyle::Align::Left, false, 100, 300},
        {"centre", TextStyle::Align::Centre, true, 300, 500},
        {"right", TextStyle::Align::Right, false, 500, 700},
    };
    for (const Row& row : rows) {
        root->removeAllChildren();
        rt->disposeRetired();
        Clip& c = add(*root, "label", "", 0, 0);
        c.setText("Ok");
        c.setTextStyle(TextStyle{.size = 40, .rgb = 0xffff00, .bold = true, .serif = row.serif, .align = row.align});
        c.setTextBox(Rect{100, 100, 600, 60});
        const Image img = screenshot();
        EXPECT_GT(img.litIn(row.lit_x0, 100, row.lit_x1, 160), 200) << row.what << ": no ink where expected";
        EXPECT_EQ(img.litIn(0, 0, 960, 640), img.litIn(row.lit_x0 - 2, 90, row.lit_x1 + 2, 170))
            << row.what << ": ink outside its place";
        bool yellow = false;
        for (int x = row.lit_x0; x < row.lit_x1 && !yellow; ++x)
            for (int y = 100; y < 160 && !yellow; ++y) yellow = img.at(x, y) == 0xffff00;
        EXPECT_TRUE(yellow) << row.what << ": text colour not used";
    }
}

TEST_F(PainterScenes, WrappedTextStaysWithinItsWidth) {
    Clip& c = add(*root, "para", "", 0, 0);
    c.setText("one two three four five six seven eight nine ten");
    c.setTextStyle(TextStyle{.size = 24, .width = 200});
    c.setTextBox(Rect{100, 100, 200, 400});
    const Image img = screenshot();
    EXPECT_EQ(img.litIn(305, 0, 960, 640), 0) << "text ran past its wrap width";
    EXPECT_GT(img.litIn(100, 200, 300, 400), 0) << "text did not wrap onto later lines";
}

TEST_F(PainterScenes, GlowTintsAroundTheClipOnly) {
    Clip& c = add(*root, "sq", "t/blue", 400, 300);
    c.setGlow(Glow{.rgb = 0xffff00, .size = 10});
    const Image img = screenshot();
    EXPECT_TRUE(near(img.at(450, 350), kBlue)) << "the art itself is drawn over its glow";
    const std::uint32_t halo = img.at(396, 350);
    EXPECT_GT((halo >> 16) & 0xff, 80u) << "no glow just outside the edge: " << hex(halo);
    EXPECT_GT((halo >> 8) & 0xff, 80u) << "glow not in its colour: " << hex(halo);
    EXPECT_EQ(img.at(380, 350), kBlack) << "glow reaches far beyond its size";
}

TEST_F(PainterScenes, ArtIsRasterisedAtTheTargetScaleSoItStaysSharp) {
    // A 1-unit line at 4x must come out 4 pixels wide and hard-edged, not a blurred enlargement.
    svg("t/line", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
                  "<rect x='5' y='0' width='1' height='10' fill='#ffffff'/></svg>");
    add(*root, "line", "t/line", 0, 0);
    Painter painter(*art);
    const Image img = drawAt(painter, 3840, 2560);
    for (int x = 18; x < 26; ++x) {
        const bool inside = x >= 20 && x < 24;
        EXPECT_EQ(img.at(x, 10), inside ? kWhite : kBlack) << "column " << x;
    }
}

}  // namespace
}  // namespace et::test
