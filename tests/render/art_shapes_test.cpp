/*
 * Checks that taps and overlaps follow the painted pixels of a picture and not its bounding box.
 * The first tests ask the art library about points in a picture's own coordinates and look at its
 * counters for drawing cost, which fixture pictures and ones written on the spot both feed. Later
 * tests place clips on the stage, so scale, rotation, visibility, masks and child clips take part
 * in the answer. Expected results come from the geometry of each arrangement, or from a raster of
 * the whole picture.
 */
#include <functional>
#include <vector>

#include "render_fixture.h"

namespace et::test {
namespace {

class ArtShapesFromPictures : public RenderFixture {};

TEST_F(ArtShapesFromPictures, ContainsFollowsThePaintedPixels) {
    struct Row {
        double x, y;
        bool inside;
        const char* what;
    };
    // The ring: outer radius 50, inner radius 25, centred on its origin.
    const Row rows[] = {
        {0, 0, false, "the hole"},
        {20, 0, false, "the hole near its edge"},
        {37, 0, true, "the band"},
        {0, -45, true, "the band above"},
        {-30, 10, true, "the band left"},
        {-46, -46, false, "a corner of the bounds outside the circle"},
        {60, 0, false, "outside the bounds"},
    };
    // The rows on the band and off the circle are told apart by distance from the origin: (-30,10)
    // is about 31.6 away, between 25 and 50, while (-46,-46) is about 65 away although each
    // coordinate is within the bounds.
    for (const Row& r : rows)
        EXPECT_EQ(art->contains("t/ring", r.x, r.y), r.inside) << r.what << " (" << r.x << "," << r.y << ")";
}

TEST_F(ArtShapesFromPictures, HitMasksMadeATileAtATimeAgreeWithTheWholePicture) {
    // Shapes across the tile edges of a picture with an offset viewBox and a
    // partial last tile: a tile drawn from the wrong place shows at once.
    svg("t/tiled",
        "<svg xmlns='http://www.w3.org/2000/svg' width='301' height='203' viewBox='-40 -30 301 203'>"
        "<circle cx='60' cy='50' r='70' fill='none' stroke='#fff' stroke-width='9'/>"
        "<path d='M -40 173 L 261 -30' stroke='#fff' stroke-width='3'/>"
        "<rect x='150' y='90' width='111' height='83' fill='#fff'/></svg>");
    // Sample points sit on pixel centres, three apart, so no answer depends on how a point on a
    // pixel's border is rounded. That gives 101 columns by 68 rows, reaching into the partial
    // tiles on the right and at the bottom.
    std::vector<std::pair<double, double>> points;
    for (double y = -29.5; y < 173; y += 3) {
        for (double x = -39.5; x < 261; x += 3) points.emplace_back(x, y);
    }
    std::vector<bool> answers;
    // Every answer is collected before the whole raster is asked for, so that raster cannot be
    // what the answers were read from.
    for (const auto& [x, y] : points) answers.push_back(art->contains("t/tiled", x, y));
    const Raster whole = art->raster("t/tiled", 1, 1);
    ASSERT_TRUE(whole);
    const Raster::Pixels px = whole.pixels();
    int painted = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Adding 40 and 30 moves the viewBox origin to pixel (0,0). The sums are positive, so the
        // cast rounds down: x -39.5 becomes 0.5 and then column 0, and x 260.5 becomes column 300,
        // the last of 301.
        const int x = static_cast<int>(points[i].first + 40), y = static_cast<int>(points[i].second + 30);
        // The top byte is alpha. A pixel counts as painted above 25 of 255, and contains() has to
        // draw the line at the same place or the soft edges of the shapes disagree.
        const bool in_whole = (px.at(x, y) >> 24) > 25;
        painted += in_whole;
        ASSERT_EQ(answers[i], in_whole) << "at (" << points[i].first << "," << points[i].second << ")";
    }
    // Without this, a blank picture would pass, since both sides would answer false everywhere.
    EXPECT_GT(painted, 300) << "the fixture paints too little to tell";
}

TEST_F(ArtShapesFromPictures, ATapOnABigPictureDrawsOnlyATileOfIt) {
    svg("t/backdrop", rectSvg(0, 0, 1920, 1280, "#336699"));
    // With tiles of 64 pixels counted from the corner, both taps fall in column 15 (960 to 1023)
    // and row 10 (640 to 703), so the second needs no new drawing.
    EXPECT_TRUE(art->contains("t/backdrop", 1000.5, 690.5));
    EXPECT_TRUE(art->contains("t/backdrop", 1010.5, 700.5));
    EXPECT_LE(art->stats().rendered_pixels, 64u * 64u) << "more than one tile was drawn for two nearby taps";
    // One bit for each pixel of the whole picture would already take 307,200 bytes, and a single
    // tile at four bytes a pixel 16,384, so only something smaller passes.
    EXPECT_LT(art->stats().cached_bytes, 10'000u) << "a large mask was kept for hit-testing";
}

TEST_F(ArtShapesFromPictures, APictureTooLargeForAnImageTakesNoTapAndBreaksNothing) {
    svg("t/huge", rectSvg(0, 0, 1e10, 1e10, "#336699"));
    // Only the width is excessive here: 80000 is beyond the 32767 pixels a cairo image surface can
    // have on a side, while the height is 10.
    svg("t/wide", rectSvg(-40000, 0, 80000, 10, "#336699"));
    EXPECT_FALSE(art->contains("t/huge", 5e9, 5e9));
    // A small coordinate in the same picture shows that the picture's size decides, not a point
    // too large for an int.
    EXPECT_FALSE(art->contains("t/huge", 10.5, 10.5));
    EXPECT_FALSE(art->contains("t/wide", 39999.5, 5));
    // The refusal must come before any drawing, not after a failed attempt.
    EXPECT_EQ(art->stats().rendered_pixels, 0u);
}

TEST_F(ArtShapesFromPictures, HitTestingThroughTheStageUsesTheRealShape) {
    Clip& ring = add(*root, "ring", "t/ring", 300, 300);
    ring.setScale(2);
    // The stage point is taken back through the scale: 75 / 2 = 37.5 lies in the band. Below, 98 /
    // 2 = 49 on both axes is inside the bounds of 50 but about 69 from the centre.
    EXPECT_EQ(rt->stage.hitTest({300 + 75, 300}), &ring);
    EXPECT_EQ(rt->stage.hitTest({300, 300}), nullptr) << "the hole was hit";
    EXPECT_EQ(rt->stage.hitTest({300 + 98, 300 + 98}), nullptr) << "a corner outside the circle was hit";
}

struct OverlapRow {
    const char* what;
    // Receives two bars already on the root at their default place. The fixture is passed as well,
    // for rows that add further clips.
    std::function<void(RenderFixture&, Clip& a, Clip& b)> arrange;
    bool overlap;
};

TEST_F(ArtShapesFromPictures, OverlapIsPixelExact) {
    const OverlapRow rows[] = {
        {"apart", [](RenderFixture&, Clip& a, Clip& b) { a.setPosition(100, 100); b.setPosition(400, 100); }, false},
        {"overlapping squares",
         [](RenderFixture&, Clip& a, Clip& b) {
             a.setArt(std::string("t/red"));
             b.setArt(std::string("t/blue"));
             a.setPosition(100, 100);
             // Both squares are 100 wide, so they share just the 10 x 10 patch from 190 to 200 on
             // each axis.
             b.setPosition(190, 190);
         },
         true},
        {"touching edges only",
         [](RenderFixture&, Clip& a, Clip& b) {
             a.setArt(std::string("t/red"));
             b.setArt(std::string("t/blue"));
             a.setPosition(100, 100);
             // The first square ends at x 200, where the second begins, so they share an edge but
             // no pixel.
             b.setPosition(200, 100);
         },
         false},
        {"a small square inside the ring's hole",
         [](RenderFixture&, Clip& a, Clip& b) {
             a.setArt(std::string("t/ring"));
             b.setArt(std::string("t/green_centred"));
             b.setScale(0.3);
             a.setPosition(300, 300);
             b.setPosition(300, 300);
         },
         false},
        {"a bigger square reaching the ring's band",
         [](RenderFixture&, Clip& a, Clip& b) {
             a.setArt(std::string("t/ring"));
             b.setArt(std::string("t/green_centred"));
             // Only the scale differs from the row before: the square now reaches past the hole's
             // radius of 25.
             b.setScale(0.6);
             a.setPosition(300, 300);
             b.setPosition(300, 300);
         },
         true},
        {"parallel bars one above the other",
         [](RenderFixture&, Clip& a, Clip& b) {
             a.setPosition(300, 300);
             // The bars are 10 thick, so they cover y 295..305 and 325..335, with 20 pixels
             // between them.
             b.setPosition(300, 330);
         },
         false},
        {"the same bars with one turned across the other",
         [](RenderFixture&, Clip& a, Clip& b) {
             a.setPosition(300, 300);
             b.setPosition(300, 330);
             b.setRotation(90);
         },
         true},
        {"parallel diagonals whose boxes overlap",
         [](RenderFixture&, Clip& a, Clip& b) {
             a.setPosition(300, 300);
             // Each turned bar has a box about 148 wide, and the two boxes share roughly x
             // 326..374, y 226..274. The bars themselves run about 141 apart, so a test on boxes
             // alone would fail this row.
             a.setRotation(45);
             b.setPosition(400, 200);
             b.setRotation(45);  // parallel to a, beside it
         },
         false},
        {"a hidden clip overlaps nothing",
         [](RenderFixture&, Clip& a, Clip& b) {
             a.setPosition(300, 300);
             b.setPosition(300, 300);
             b.setVisible(false);
         },
         false},
        {"a parent's mask cuts the part that would overlap",
         [](RenderFixture& f, Clip& a, Clip& b) {
             a.setPosition(300, 300);  // across x 200..400 at y 295..305
             Clip& holder = f.add(*f.root, "holder", "", 0, 0);
             holder.setMask(Rect{0, 310, 960, 330});  // shows only y >= 310
             f.add(holder, "inner", "t/bar", 300, 330).setRotation(90);  // down y 230..430 at x 295..305
             // The loop compares a with "inner" when a holder exists, so b plays no part in these
             // two rows.
             b.setVisible(false);
         },
         false},
        {"the same without the mask",
         [](RenderFixture& f, Clip& a, Clip& b) {
             a.setPosition(300, 300);
             Clip& holder = f.add(*f.root, "holder", "", 0, 0);
             f.add(holder, "inner", "t/bar", 300, 330).setRotation(90);
             b.setVisible(false);
         },
         true},
    };
    for (const OverlapRow& row : rows) {
        // Emptying the root keeps one row's "holder" from being found by the lookup in the next
        // row.
        root->removeAllChildren();
        rt->disposeRetired();
        Clip& a = add(*root, "a", "t/bar");
        Clip& b = add(*root, "b", "t/bar");
        row.arrange(*this, a, b);
        const Clip* other = &b;
        if (Clip* holder = root->child("holder")) other = holder->child("inner");
        EXPECT_EQ(art->overlap(a, *other), row.overlap) << row.what;
        EXPECT_EQ(art->overlap(*other, a), row.overlap) << row.what << " (the other way round)";
    }
}

TEST_F(ArtShapesFromPictures, OverlapUsesAClipsWholeSubtree) {
    Clip& holder = add(*root, "holder", "", 100, 100);  // no art of its own
    add(holder, "piece", "t/red", 200, 0);               // stage 300..400 x 100..200
    Clip& other = add(*root, "other", "t/blue", 350, 150);
    EXPECT_TRUE(art->overlap(holder, other));
    // The square now covers x 150..250, between the holder's origin and its piece at 300. A box
    // stretched from that origin to the piece would wrongly report an overlap.
    other.setPosition(150, 150);  // where the holder has nothing
    EXPECT_FALSE(art->overlap(holder, other));
}

}  // namespace
}  // namespace et::test
