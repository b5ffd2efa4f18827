/*
 * Builds small trees of clips under the fixture's root from SVG shapes written on the spot, draws
 * them, and compares the pixels read back with what the geometry predicts. A drawing goes either
 * through screenshot(), which is 960 x 640 so that stage units are pixels, or through drawAt()
 * with a Painter kept by the test when the target size matters. Most tests walk a table of rows;
 * where each row builds its own tree, the root is emptied first so that no clip carries over. Two
 * tests look past a single picture: one counts how many rasters the art library makes, the other
 * sends pointer events to the stage and compares against a drawing at rest.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "render/stage_fit.h"
#include "render_fixture.h"

namespace et::test {
namespace {

// Written without an alpha byte, because Image::at masks the top byte off before a pixel is
// compared.
constexpr std::uint32_t kBlack = 0x000000, kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00,
                        kWhite = 0xffffff;

// One pixel of the drawn image and the colour expected there. The coordinates are not checked
// against the image size when they are read.
struct Probe {
    int x, y;
    std::uint32_t rgb;
};

// A tree to build on an empty root, and the pixels that prove it was drawn properly. Probes are
// compared through near(), so each channel may be off by up to 6.
struct SceneRow {
    const char* what;
    std::function<void(RenderFixture&)> build;
    std::vector<Probe> probes;
};

class PainterScenes : public RenderFixture {};

// Probes come in pairs on either side of an edge, so a wrong offset or size fails even when the
// shape itself appears. The 100-unit square at (100,50) covers x 100..199, hence red at 199 and
// black at 200.
TEST_F(PainterScenes, PixelsOfSmallTrees) {
    // Worked extents: the square scaled by 2 at (100,50) covers x 100..300 and y 50..250, and
    // scaled by 3 and 0.5 at the origin it covers 300 x 50. The bar's viewBox is centred on 0,0,
    // so turned by 90 degrees at (400,300) it covers x 395..405 and y 200..400.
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
             // The parent has no art and only carries the turn. About its own origin, 180 degrees
             // sends the child's local 0..100 to -100..0 on both axes, which from (500,300) lands
             // up and to the left.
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
             // The children overlap at x 50..100, and the probe at x 75 tells the two ways of
             // fading apart. Fading the group as a whole leaves half blue, 0x000080; fading each
             // child separately would let red through and give about 0x400080.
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
             // The mask is given in the clip's own units, so at (100,100) it lets through x
             // 100..150 and y 100..300. That halves the width of both the parent's square and the
             // child's below it, but cuts neither in height.
             Clip& p = f.add(*f.root, "masked", "t/red", 100, 100);
             p.setMask(Rect{0, 0, 50, 200});
             f.add(p, "child", "t/blue", 0, 100);
         },
         {{120, 150, kRed}, {170, 150, kBlack}, {120, 250, kBlue}, {170, 250, kBlack}}},
        {"later children are drawn on top",
         [](RenderFixture& f) {
             // The squares share x and y 50..100, so the probe at (75,75) lies in both and shows
             // which was drawn last.
             f.add(*f.root, "under", "t/red", 0, 0);
             f.add(*f.root, "over", "t/blue", 50, 50);
         },
         {{25, 25, kRed}, {75, 75, kBlue}, {125, 125, kBlue}}},
        {"a hidden clip and its children are not drawn",
         [](RenderFixture& f) {
             // The child stands clear of its parent, at x 200..300, so the second probe tests the
             // child's hiding separately from the parent's.
             Clip& p = f.add(*f.root, "hidden", "t/red", 0, 0);
             f.add(p, "child", "t/blue", 200, 0);
             p.setVisible(false);
         },
         {{50, 50, kBlack}, {250, 50, kBlack}}},
        {"a missing picture draws nothing and hides nothing below",
         [](RenderFixture& f) {
             f.add(*f.root, "sq", "t/red", 0, 0);
             // No SVG is ever written under this id. The ghost is added last, so anything painted
             // in its place would land on the red square.
             f.add(*f.root, "ghost", "t/missing", 0, 0);
         },
         {{50, 50, kRed}}},
    };
    for (const SceneRow& row : rows) {
        root->removeAllChildren();
        rt->disposeRetired();
        row.build(*this);
        const Image img = screenshot();
        // These stop the test rather than just record a failure, because the probes below index
        // straight into the pixel data with no bounds check.
        ASSERT_EQ(img.width(), 960);
        ASSERT_EQ(img.height(), 640);
        for (const Probe& p : row.probes)
            EXPECT_TRUE(near(img.at(p.x, p.y), p.rgb))
                << row.what << ": at (" << p.x << "," << p.y << ") expected " << hex(p.rgb) << ", got "
                << hex(img.at(p.x, p.y));
    }
}

// Art that cannot show is not rasterised (so it holds no memory), and the
// picture stays exactly as it was: what lies under an opaque picture that
// covers the whole stage, and what is parked off the stage. Anything seen
// through, cut, turned or not quite opaque on top leaves what is under it drawn.
TEST_F(PainterScenes, ArtThatCannotShowIsNotRasterised) {
    // rectSvg makes the viewBox equal to the rectangle, so these pictures are opaque right up to
    // their edges. Whether one hides the blue picture depends only on its size, placement and
    // effects.
    svg("t/under", rectSvg(0, 0, 960, 640, "#0000ff"));
    svg("t/cover", rectSvg(0, 0, 960, 640, "#ff0000"));
    // The viewBox starts at -20 and the clip is placed at -20 as well, so the picture spans
    // -40..960 by -40..640: past the stage on the left and top, and exactly up to its right and
    // bottom edges.
    svg("t/big_cover", rectSvg(-20, -20, 1000, 680, "#ff0000"));
    // Leaves only column 959 of the stage uncovered, which is where its row probes for blue.
    svg("t/narrow", rectSvg(0, 0, 959, 640, "#ff0000"));
    svg("t/framed",  // opaque but for its one-pixel transparent rim
        "<svg xmlns='http://www.w3.org/2000/svg' width='960' height='640' viewBox='0 0 960 640'>"
        "<rect x='1' y='1' width='958' height='638' fill='#ff0000'/></svg>");
    struct Row {
        const char* what;
        // Receives the clip with the blue picture too, so a row can fade it, move it or put
        // children in it as well as lay something over it.
        std::function<void(RenderFixture&, Clip& under)> build;
        // Whether the blue picture must be rasterised, which is not the same as being seen at the
        // probe: under the turned cover the probe is red and yet this is true.
        bool under_drawn;
        Probe probe;
    };
    // The parked rows touch the stage without entering it: at y 640 the picture starts just below
    // the last row, and at x -960 it ends at x 0. Moved to (900,600) it still shows a 60 x 40
    // corner, which holds the probe at (930,620).
    const Row rows[] = {
        {"covered by an opaque full-stage picture",
         [](RenderFixture& f, Clip&) { f.add(*f.root, "top", "t/cover"); }, false, {480, 320, kRed}},
        {"covered by a picture larger than the stage",
         [](RenderFixture& f, Clip&) { f.add(*f.root, "top", "t/big_cover", -20, -20); }, false, {0, 0, kRed}},
        {"covered from inside a clip of the tree",
         [](RenderFixture& f, Clip&) { f.add(f.add(*f.root, "holder", "", 0, 0), "top", "t/cover"); }, false,
         {480, 320, kRed}},
        {"in a see-through group under a cover",
         [](RenderFixture& f, Clip& under) {
             under.setAlpha(0.5);
             f.add(under, "piece", "t/red");
             f.add(*f.root, "top", "t/cover");
         },
         false, {480, 320, kRed}},
        {"parked below the stage", [](RenderFixture&, Clip& under) { under.setPosition(0, 640); }, false,
         {480, 320, kBlack}},
        {"parked left of the stage", [](RenderFixture&, Clip& under) { under.setPosition(-960, 0); }, false,
         {480, 320, kBlack}},
        {"partly on the stage", [](RenderFixture&, Clip& under) { under.setPosition(900, 600); }, true,
         {930, 620, kBlue}},
        {"nothing over it", [](RenderFixture&, Clip&) {}, true, {480, 320, kBlue}},
        {"under a half-transparent cover",
         [](RenderFixture& f, Clip&) { f.add(*f.root, "top", "t/cover").setAlpha(0.5); }, true,
         {480, 320, 0x800080}},
        {"under a cover one pixel short", [](RenderFixture& f, Clip&) { f.add(*f.root, "top", "t/narrow"); },
         true, {959, 320, kBlue}},
        {"under a cover with a transparent rim", [](RenderFixture& f, Clip&) { f.add(*f.root, "top", "t/framed"); },
         true, {0, 0, kBlue}},
        {"under a masked cover",
         [](RenderFixture& f, Clip&) { f.add(*f.root, "top", "t/cover").setMask(Rect{0, 0, 480, 640}); }, true,
         {700, 320, kBlue}},
        {"under a shifted cover", [](RenderFixture& f, Clip&) { f.add(*f.root, "top", "t/cover", 10, 0); }, true,
         {5, 320, kBlue}},
        {"under a turned cover",
         [](RenderFixture& f, Clip&) { f.add(*f.root, "top", "t/cover", 960, 640).setRotation(180); }, true,
         {480, 320, kRed}},
        {"under a cover inside a see-through group",
         [](RenderFixture& f, Clip&) {
             // The cover is opaque in itself and only the group's alpha makes it see-through, so
             // opacity has to be judged through the parents. Half red over blue gives 0x800080;
             // the small red square reaches only to 100 and does not touch the probe.
             Clip& group = f.add(*f.root, "group", "", 0, 0);
             group.setAlpha(0.5);
             f.add(group, "top", "t/cover");
             f.add(group, "other", "t/red");
         },
         true, {480, 320, 0x800080}},
        {"under a hidden cover",
         [](RenderFixture& f, Clip&) { f.add(*f.root, "top", "t/cover").setVisible(false); }, true,
         {480, 320, kBlue}},
    };
    for (const Row& row : rows) {
        // Drawn with and without the picture under: it was rasterised
        // exactly when the first drawing made one picture more.
        std::size_t renders[2] = {};
        // The flag doubles as the index, so renders[1] holds the count with the blue picture and
        // renders[0] the count without. With nothing over it the counts are 1 and 0; under an
        // opaque cover they are 1 and 1.
        for (bool with_under : {true, false}) {
            root->removeAllChildren();
            rt->disposeRetired();
            // Both passes must start with no rasters held. Otherwise the second could reuse what
            // the first one made, and the two counts could not be compared.
            art->dropCache();
            // Added before the row builds its tree, so whatever the row adds to the root lies
            // above it.
            Clip& under = add(*root, "under", "t/under");
            row.build(*this, under);
            // Hidden rather than left out, so the row's function runs on the same tree in both
            // passes. It comes after the build so that the row's own changes are already in place.
            under.setVisible(with_under);
            // The counter is read before and after the drawing, and only the difference belongs to
            // this pass.
            const std::size_t before = art->stats().renders;
            const Image img = screenshot();
            renders[with_under] = art->stats().renders - before;
            // The probe's colour describes the picture with the blue art present; in the other
            // pass a blue probe would find the background instead.
            if (with_under) {
                EXPECT_TRUE(near(img.at(row.probe.x, row.probe.y), row.probe.rgb))
                    << row.what << ": at (" << row.probe.x << "," << row.probe.y << ") expected "
                    << hex(row.probe.rgb) << ", got " << hex(img.at(row.probe.x, row.probe.y));
            }
        }
        EXPECT_EQ(renders[1] == renders[0] + 1, row.under_drawn) << row.what;
    }
}

TEST_F(PainterScenes, StageKeepsItsShapeCentredWithBarsOnTheFreeSides) {
    svg("t/stage", rectSvg(0, 0, 960, 640, "#ffffff"));
    add(*root, "bg", "t/stage");
    // Covers 430..530 by 270..370, whose centre (480,320) is the stage's own. It must therefore
    // land in the middle of a window of any shape.
    add(*root, "sq", "t/red", 430, 270);        // a square in the stage's middle
    // Placed where a wide window's bars would show them if the stage were not clipped. At 1920x640
    // the scale is 1 and each bar is 480 wide, so the left bar spans stage x -480..0 and would
    // show most of this square.
    add(*root, "parked_left", "t/blue", -500, 270);  // parked clips stay off the bars
    add(*root, "parked_right", "t/blue", 1000, 270);
    Painter painter(*art);
    struct Row {
        int w, h;
        bool bars_left_right, bars_top_bottom;
    };
    // The smaller of w/960 and h/640 decides which sides stay free. 1920x1080 gives 2 and 1.6875,
    // so the stage is 1620 wide with bars of 150 at left and right; 640x480 gives 0.667 and 0.75,
    // so the bars are at top and bottom.
    const Row rows[] = {{480, 320, false, false}, {640, 480, false, true},  {1920, 1080, true, false},
                        {360, 770, false, true},  {1920, 640, true, false}, {960, 1280, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        const Image img = drawAt(painter, r.w, r.h);
        const StageFit fit = StageFit::of(r.w, r.h);
        // The square stays square, as big as the uniform scale says, in the window's middle.
        int x0 = r.w, x1 = -1, y0 = r.h, y1 = -1, blue = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                const std::uint32_t p = img.at(x, y);
                blue += p == 0x0000ff;
                // Only pure red counts towards the square's bounds. Smoothed edge pixels are left
                // out, which is why the size checks below allow 1.5 pixels.
                if (p != 0xff0000) continue;
                x0 = std::min(x0, x); x1 = std::max(x1, x);
                y0 = std::min(y0, y); y1 = std::max(y1, y);
            }
        EXPECT_EQ(blue, 0) << "a parked clip was drawn on a bar";
        // Worked out here from the window size instead of being taken from StageFit, so a wrong
        // scale there cannot agree with itself.
        const double side = 100 * std::min(r.w / 960.0, r.h / 640.0);
        EXPECT_NEAR(x1 - x0 + 1, side, 1.5) << "width of the square";
        EXPECT_NEAR(y1 - y0 + 1, side, 1.5) << "height of the square";
        // x1 is the last red column, so the right edge is x1 + 1: columns 430..529 give a centre
        // of 480.
        EXPECT_NEAR((x0 + x1 + 1) / 2.0, r.w / 2.0, 1.0) << "square not centred across";
        EXPECT_NEAR((y0 + y1 + 1) / 2.0, r.h / 2.0, 1.0) << "square not centred down";
        // Bars are black; the stage reaches them and no further.
        const int sx0 = static_cast<int>(std::round(fit.offset_x)), sy0 = static_cast<int>(std::round(fit.offset_y));
        // The far edges mirror the near ones. At 640x480 the stage is about 426.7 high and its top
        // falls near 26.7, rounded to 27, so rows 0..26 must be wholly black and row 27 already
        // fully white.
        const int sx1 = r.w - sx0, sy1 = r.h - sy0;
        EXPECT_EQ(img.at(sx0, sy0), 0xffffffu) << "stage's top-left corner";
        EXPECT_EQ(img.at(sx1 - 1, sy1 - 1), 0xffffffu) << "stage's bottom-right corner";
        EXPECT_EQ(r.bars_left_right, sx0 > 0);
        EXPECT_EQ(r.bars_top_bottom, sy0 > 0);
        if (sx0 > 0) {
            EXPECT_EQ(img.litIn(0, 0, sx0, r.h), 0) << "left bar";
            EXPECT_EQ(img.litIn(sx1, 0, r.w, r.h), 0) << "right bar";
        }
        if (sy0 > 0) {
            EXPECT_EQ(img.litIn(0, 0, r.w, sy0), 0) << "top bar";
            EXPECT_EQ(img.litIn(0, sy1, r.w, r.h), 0) << "bottom bar";
        }
    }
}

TEST_F(PainterScenes, TextIsDrawnInItsBoxWithItsAlignment) {
    struct Row {
        const char* what;
        TextStyle::Align align;
        bool serif;
        int lit_x0, lit_x1;  // the third of the box that must hold the ink
    };
    // The text box runs from x 100 to 700, so each third is 200 wide and the three alignments
    // share no columns.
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
        // Comparing the ink of the whole stage with the ink near the expected third proves there
        // is none elsewhere. The margins of 2 across and 10 up and down leave room for letter
        // edges.
        EXPECT_EQ(img.litIn(0, 0, 960, 640), img.litIn(row.lit_x0 - 2, 90, row.lit_x1 + 2, 170))
            << row.what << ": ink outside its place";
        // Needs an exact match, so at least one pixel must be fully inside a letter; smoothed
        // edges over black come out darker than the text colour.
        bool yellow = false;
        for (int x = row.lit_x0; x < row.lit_x1 && !yellow; ++x)
            for (int y = 100; y < 160 && !yellow; ++y) yellow = img.at(x, y) == 0xffff00;
        EXPECT_TRUE(yellow) << row.what << ": text colour not used";
    }
}

TEST_F(PainterScenes, TextLooksTheSameAfterTheFontsOfManySizesWereLetGo) {
    // The painter lets go of the fonts of old sizes now and then; the texts,
    // the clips' and the art's, must come back the same.
    svg("t/word", "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='60' viewBox='0 0 200 60'>"
                  "<text x='10' y='45' font-family='DejaVu Sans' font-size='40' fill='#00ffff'>Art</text></svg>");
    add(*root, "word", "t/word", 400, 300);
    Clip& c = add(*root, "label", "", 0, 0);
    c.setText("Ok then");
    c.setTextStyle(TextStyle{.size = 40, .rgb = 0xffff00, .bold = true});
    c.setTextBox(Rect{100, 100, 600, 60});
    // One painter draws everything in this test. A new one for the last drawing would not have
    // been through the many sizes in between.
    Painter painter(*art);
    const Image before = drawAt(painter, 960, 640);
    // Without ink in both places, the comparison at the end would also pass on two blank images.
    ASSERT_GT(before.litIn(100, 100, 700, 160), 200);
    ASSERT_GT(before.litIn(400, 300, 600, 360), 200);
    // The width sets the scale at each of these sizes, and it grows by 7/960 a step from 0.3125 to
    // about 0.816. That makes 70 different scales, none of them the scale of 1 used for the
    // compared drawings.
    for (int i = 0; i < 70; ++i) (void)drawAt(painter, 300 + 7 * i, 200 + 5 * i);  // past two let-gos
    const Image after = drawAt(painter, 960, 640);
    int differing = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 960; ++x) differing += before.at(x, y) != after.at(x, y);
    // No tolerance here: even the smoothed edges of the letters must return exactly.
    EXPECT_EQ(differing, 0);
}

TEST_F(PainterScenes, WrappedTextStaysWithinItsWidth) {
    Clip& c = add(*root, "para", "", 0, 0);
    c.setText("one two three four five six seven eight nine ten");
    c.setTextStyle(TextStyle{.size = 24, .width = 200});
    c.setTextBox(Rect{100, 100, 200, 400});
    const Image img = screenshot();
    // The wrap width ends at x 300, and 5 pixels are allowed for letters that lean over it.
    EXPECT_EQ(img.litIn(305, 0, 960, 640), 0) << "text ran past its wrap width";
    // Looks from 100 units below the top of the box, far more than one line of size 24 can reach,
    // so ink there must come from later lines.
    EXPECT_GT(img.litIn(100, 200, 300, 400), 0) << "text did not wrap onto later lines";
}

TEST_F(PainterScenes, GlowTintsAroundTheClipOnly) {
    Clip& c = add(*root, "sq", "t/blue", 400, 300);
    c.setGlow(Glow{.rgb = 0xffff00, .size = 10});
    const Image img = screenshot();
    EXPECT_TRUE(near(img.at(450, 350), kBlue)) << "the art itself is drawn over its glow";
    // The square starts at x 400, so this pixel is 4 outside its left edge and within the glow's
    // size of 10. The black check further down is 20 outside.
    const std::uint32_t halo = img.at(396, 350);
    // The art is pure blue on black, so any red or green found here can only come from the yellow
    // glow.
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
    // 3840x2560 is four times the stage, which puts the line at x 5..6 on columns 20..23. The loop
    // also reads two columns on each side and compares exactly, so any blurring shows.
    const Image img = drawAt(painter, 3840, 2560);
    for (int x = 18; x < 26; ++x) {
        const bool inside = x >= 20 && x < 24;
        EXPECT_EQ(img.at(x, 10), inside ? kWhite : kBlack) << "column " << x;
    }

    // At window sizes whose scale is no round number, an edge on a whole
    // device pixel stays hard: the picture is made at the window's very scale.
    svg("t/halves", "<svg xmlns='http://www.w3.org/2000/svg' width='960' height='640' viewBox='0 0 960 640'>"
                    "<rect width='960' height='640' fill='#000000'/><rect x='480' width='480' height='640' "
                    "fill='#ffffff'/></svg>");
    root->removeAllChildren();
    rt->disposeRetired();
    add(*root, "halves", "t/halves", 0, 0);
    struct Row {
        int w, h, edge_x;  // the edge at stage x 480, on the target
    };
    // The edge lies at 480 * w / 960, a whole pixel each time although the scales are 2/3, 1.25
    // and 1.5625. The middle row is read because at 640x480 the top and bottom of the window are
    // bars.
    for (const Row& r : {Row{640, 480, 320}, Row{1200, 800, 600}, Row{1500, 1000, 750}}) {
        const Image at = drawAt(painter, r.w, r.h);
        const int y = r.h / 2;
        EXPECT_EQ(at.at(r.edge_x - 1, y), kBlack) << r.w << "x" << r.h;
        EXPECT_EQ(at.at(r.edge_x, y), kWhite) << r.w << "x" << r.h;
    }
}

}  // namespace
}  // namespace et::test

namespace et::test {
namespace {

TEST_F(PainterScenes, ControlUnderThePointerLooksHoveredOrPressedAndNothingElseChanges) {
    // Mid grey leaves room to become both lighter and darker; white could not brighten nor black
    // darken.
    svg("t/grey", rectSvg(0, 0, 100, 100, "#808080"));
    add(*root, "plain", "t/grey", 100, 100);
    Clip& btn = add(*root, "btn", "t/grey", 400, 100);
    // The only difference in kind between the two clips, which share the same art. It is what
    // makes this one react to the pointer while the plain one stays as it is.
    btn.handCursor = true;
    Stage& st = rt->stage;
    // Taken before any pointer event, as the reference for every comparison below.
    const Image rest = screenshot();
    struct Row {
        const char* what;
        std::function<void()> act;
        int brighter;  // +1 lighter, -1 darker, 0 as at rest (sampled in the button's middle)
    };
    // The rows are one continuous gesture and depend on their order: each starts from the pointer
    // state left by the one before, so the release only makes sense after the press.
    const Row rows[] = {
        {"pointer over plain art", [&] { st.pointerMove({150, 150}); }, 0},
        {"hovered", [&] { st.pointerMove({450, 150}); }, +1},
        {"pressed", [&] { st.pointerDown({450, 150}); }, -1},
        {"released, still hovered", [&] { st.pointerUp({450, 150}); }, +1},
        {"pointer gone", [&] { st.pointerLeave(); }, 0},
    };
    for (const Row& row : rows) {
        row.act();
        const Image img = screenshot();
        // One channel is enough because the art is grey. The expression below turns the two values
        // into +1, 0 or -1, so only the direction of the change is tested, not its amount.
        const int mid = static_cast<int>(img.at(450, 150) & 0xff), was = static_cast<int>(rest.at(450, 150) & 0xff);
        EXPECT_EQ((mid > was) - (mid < was), row.brighter) << row.what << ": " << hex(img.at(450, 150));
        // The plain art never changes, and nothing is drawn outside the button and its pressed drop.
        for (int y = 0; y < 640; y += 3)
            for (int x = 0; x < 960; x += 3) {
                // The button covers 400..500 by 100..200. Two pixels are allowed around it and
                // five below, where the pressed button drops.
                const bool in_btn = x >= 398 && x < 502 && y >= 98 && y < 205;
                if (!in_btn) {
                    // Stops at the first difference, since one wrong repaint could otherwise
                    // report thousands of pixels.
                    ASSERT_EQ(img.at(x, y), rest.at(x, y)) << row.what << " at " << x << "," << y;
                }
            }
    }
    // Pressed, the button is lowered: its top edge row is background, its bottom grows by the drop.
    st.pointerMove({450, 150});
    st.pointerDown({450, 150});
    const Image down = screenshot();
    EXPECT_EQ(down.at(450, 100), 0u) << "top edge not lowered";
    // Row 200 is the first below the resting button, which ends at row 199, so anything drawn
    // there comes from the drop.
    EXPECT_NE(down.at(450, 200), 0u) << "bottom edge not lowered";
    st.pointerUp({450, 150});
}

}  // namespace
}  // namespace et::test
