#include <cstdlib>

#include "render/asset_paths.h"
#include "render_fixture.h"

namespace et::test {
namespace {

// An id is judged by its text alone, and the test creates no files under /a. Refused are empty
// ids, absolute paths, parent steps, empty segments, backslashes and spaces.
TEST(AssetPaths, ArtIdsNameFilesInsideTheAssetsFolder) {
    struct Row {
        const char* id;
        const char* file;  // "" = refused
    };
    const Row rows[] = {
        {"shell/title_bg", "/a/shell/title_bg.svg"},
        {"slot1/room_f1", "/a/slot1/room_f1.svg"},
        {"icon", "/a/icon.svg"},
        {"", ""},
        {"../secret", ""},
        {"shell/../../x", ""},
        {"/etc/passwd", ""},
        {"shell//x", ""},
        {"shell/x/", ""},
        {"shell\\x", ""},
        {"shell/x y", ""},
    };
    for (const Row& r : rows) {
        const auto f = artFile("/a", r.id);
        // A refused id comes back without a value, which is turned into "" here to match the
        // table.
        EXPECT_EQ(f ? f->string() : std::string(), r.file) << "id \"" << r.id << "\"";
    }
}

TEST(AssetPaths, EnvironmentFolderComesFirstThenBesideTheBinaryThenTheSourceTree) {
    const char* before = std::getenv("ET_ASSETS");
    const std::string saved = before ? before : "";
    TempFolder dir;
    ::setenv("ET_ASSETS", dir.path().c_str(), 1);
    EXPECT_EQ(findAssetsRoot(), dir.path());
    const auto candidates = assetRootCandidates();
    ASSERT_GE(candidates.size(), 4u);
    EXPECT_EQ(candidates[0], dir.path());
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(candidates[1], (exe.parent_path().parent_path() / "share/escape-trio/assets").lexically_normal());
    EXPECT_TRUE(std::filesystem::is_directory(candidates[2] / "shell")) << candidates[2] << " is not the source art";
    EXPECT_EQ(candidates.back().filename(), "assets");
    EXPECT_EQ(candidates.back().parent_path().filename(), "escape-trio");
    // A folder that does not exist is passed over.
    ::setenv("ET_ASSETS", (dir.path() / "nowhere").c_str(), 1);
    EXPECT_NE(findAssetsRoot(), dir.path() / "nowhere");
    if (before) ::setenv("ET_ASSETS", saved.c_str(), 1);
    else ::unsetenv("ET_ASSETS");
}

class ArtCache : public RenderFixture {};

// The origin of the view box counts too: green_centred starts at -50,-50, so its clip's position
// is the middle of the square. Without a view box the width and height are used from 0,0, and
// missing art has an empty rectangle.
TEST_F(ArtCache, BoundsComeFromTheViewBox) {
    struct Row {
        const char* id;
        Rect expect;
    };
    svg("t/sized_only", "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'><rect width='30' "
                        "height='20'/></svg>");
    const Row rows[] = {
        {"t/red", {0, 0, 100, 100}},
        {"t/green_centred", {-50, -50, 100, 100}},
        {"t/bar", {-100, -5, 200, 10}},
        {"t/sized_only", {0, 0, 30, 20}},
        {"t/missing", {0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        const Rect b = art->bounds(r.id);
        EXPECT_TRUE(b.x == r.expect.x && b.y == r.expect.y && b.w == r.expect.w && b.h == r.expect.h)
            << r.id << ": got " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
}

TEST_F(ArtCache, EachPictureIsRenderedOncePerScale) {
    ASSERT_TRUE(art->raster("t/red", 1, 1));
    ASSERT_TRUE(art->raster("t/red", 1, 1));
    EXPECT_EQ(art->stats().renders, 1u);
    const Raster twice = art->raster("t/red", 2, 2);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice.width, 200);
    EXPECT_EQ(art->stats().renders, 2u);
    // A window's own scale is taken exactly, not rounded to a nearby one.
    const Raster two_thirds = art->raster("t/red", 2.0 / 3, 2.0 / 3);
    // The width has to be whole pixels, 66.7 becoming 67, but the scale reported stays the one
    // asked for and is not worked back from 67/100.
    EXPECT_EQ(two_thirds.scale_x, 2.0 / 3);
    EXPECT_EQ(two_thirds.width, 67);
    EXPECT_EQ(art->stats().renders, 3u);
    EXPECT_EQ(art->stats().parses, 1u) << "the document was parsed again for a second scale";

    // Drawing the same screen again renders nothing new.
    add(*root, "a", "t/red", 0, 0);
    add(*root, "b", "t/blue", 100, 0);
    (void)screenshot();
    // Taken after the first screenshot, which may itself have to render pictures at the stage's
    // scale.
    const std::size_t after_first = art->stats().renders;
    (void)screenshot();
    (void)screenshot();
    EXPECT_EQ(art->stats().renders, after_first);
}

TEST_F(ArtCache, ANewWindowSizeLetsTheOldSizesRastersGo) {
    // The picture has two colours because a plain one is held as a single pixel, whose size would
    // not grow with the window.
    add(*root, "a", "t/two_tone", 0, 0);
    Painter painter(*art);
    (void)drawAt(painter, 960, 640);
    const std::size_t one_size = art->stats().cached_bytes;
    (void)drawAt(painter, 1920, 1280);
    // Twice the width and twice the height make four times the bytes; with the old raster still
    // held it would be five times.
    EXPECT_EQ(art->stats().cached_bytes, 4 * one_size) << "only the new size's raster should be left";
    const std::size_t renders = art->stats().renders;
    (void)drawAt(painter, 1920, 1280);
    EXPECT_EQ(art->stats().renders, renders) << "the current size's raster was dropped";
}

TEST_F(ArtCache, PicturesOfArtNoLongerHeldGoButThisFramesAndHitMasksStay) {
    add(*root, "kept", "t/two_tone", 0, 0);
    add(*root, "kept_big", "t/two_tone", 300, 0).setScale(2);  // the held art at a second scale
    Clip& left = add(*root, "left", "t/red", 0, 300);
    Painter painter(*art);
    (void)drawAt(painter, 960, 640);
    EXPECT_TRUE(art->contains("t/blue", 50, 50)) << "a hit mask of art never drawn";
    root->removeChild(&left);
    rt->disposeRetired();
    add(*root, "now", "t/green_centred", 600, 300);  // held by no one below, but drawn this frame
    (void)drawAt(painter, 960, 640);
    const std::size_t before = art->stats().cached_entries;
    art->dropRastersNotShown([](std::string_view id) { return id == "t/two_tone"; });
    EXPECT_EQ(art->stats().cached_entries, before - 1) << "only the picture of the clip that left goes";

    const std::size_t renders = art->stats().renders;
    (void)drawAt(painter, 960, 640);
    EXPECT_TRUE(art->contains("t/blue", 50, 50));
    EXPECT_EQ(art->stats().renders, renders) << "the held art at both scales, this frame's picture and the hit mask stayed";
}

TEST_F(ArtCache, ATweenedScaleReusesAFewRasters) {
    Clip& c = add(*root, "grow", "t/red", 0, 0);
    Painter painter(*art);
    for (int step = 0; step <= 30; ++step) {
        // Runs from 0.5 to 1.0 in 31 steps, so nearby scales must share a raster to stay within
        // six renders.
        c.setScale(0.5 + step / 60.0);
        (void)drawAt(painter, 960, 640);
    }
    EXPECT_LE(art->stats().renders, 6u) << "one raster per animation frame";
}

TEST_F(ArtCache, MissingOrBrokenArtIsLoggedOnceAndDrawsNothing) {
    svg("t/broken", "<svg this is not xml");
    struct Row {
        const char* id;
    };
    for (const Row r : {Row{"t/missing"}, Row{"t/broken"}, Row{"../escape"}}) {
        // Clears the previous row's clip, so that only this row's id is looked up and drawn.
        root->removeAllChildren();
        rt->disposeRetired();
        add(*root, "bad", r.id, 0, 0);
        for (int i = 0; i < 3; ++i) {
            const Image img = screenshot();
            EXPECT_EQ(img.litIn(0, 0, 960, 640), 0) << r.id;
        }
        EXPECT_FALSE(art->contains(r.id, 1, 1)) << r.id;
        EXPECT_FALSE(art->available(r.id)) << r.id;
        // Checked last, so the three drawings and both queries above together may have logged only
        // one line.
        EXPECT_EQ(logLinesMentioning(r.id), 1) << r.id << ": logged more or less than once";
    }
}

// A plain picture (a fade's veil) is held as its one pixel, yet draws, hits
// and covers as its full raster would.
TEST_F(ArtCache, APlainPictureIsHeldAsOnePixelAndDrawsAsAFullOne) {
    // The same square with one dark pixel in its far corner is held in full.
    svg("t/red_dotted", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                        "<rect width='100' height='100' fill='#ff0000'/><rect x='99' y='99' width='1' "
                        "height='1' fill='#000000'/></svg>");
    const Raster plain = art->raster("t/red", 1.5, 1.5), dotted = art->raster("t/red_dotted", 1.5, 1.5);
    ASSERT_TRUE(plain && dotted);
    EXPECT_TRUE(plain.uniform);
    EXPECT_FALSE(dotted.uniform);
    EXPECT_EQ(plain.width, dotted.width);
    EXPECT_EQ(plain.height, dotted.height);
    // The surface is 1 pixel wide while the raster still reports its full width, so callers must
    // take sizes from the raster and not from the surface.
    EXPECT_EQ(cairo_image_surface_get_width(plain.surface.get()), 1);

    struct Row {
        double x, y, scale, alpha;
    };
    // The rows cover whole and fractional positions, enlarging, shrinking with half alpha, and a
    // square partly off the stage.
    const Row rows[] = {{10, 20, 1, 1}, {10.4, 20.6, 1, 1}, {33, 7, 1.5, 1}, {50.3, 50.8, 0.37, 0.5}, {-60, -40, 2, 1}};
    for (const Row& r : rows) {
        const std::string at = std::to_string(r.x) + "," + std::to_string(r.y) + " x" + std::to_string(r.scale);
        Image shots[2];
        for (int i = 0; i < 2; ++i) {
            root->removeAllChildren();
            rt->disposeRetired();
            Clip& c = add(*root, "sq", i == 0 ? "t/red" : "t/red_dotted", r.x, r.y);
            c.setScale(r.scale);
            c.setAlpha(r.alpha);
            shots[i] = screenshot();
        }
        // Only around the dot may they differ, and along the square's edges
        // when it is drawn resampled (the full raster's edge is blurred
        // there, the plain one's cut at its exact extent).
        const double dot_x = r.x + 99.5 * r.scale, dot_y = r.y + 99.5 * r.scale;
        const double x0 = r.x, y0 = r.y, x1 = r.x + 100 * r.scale, y1 = r.y + 100 * r.scale;
        // True for pixels whose centre is within 2 of one of the square's four sides. The range
        // test on the other axis keeps the side from being extended across the whole stage.
        const auto onEdge = [&](int x, int y) {
            const double cx = x + 0.5, cy = y + 0.5;
            const bool in_x = cx > x0 - 2 && cx < x1 + 2, in_y = cy > y0 - 2 && cy < y1 + 2;
            return (in_y && (std::abs(cx - x0) < 2 || std::abs(cx - x1) < 2)) ||
                   (in_x && (std::abs(cy - y0) < 2 || std::abs(cy - y1) < 2));
        };
        // At scale 1 the edges are compared as well, even at fractional positions; only the area
        // around the dot is left out.
        int differing = 0;
        for (int y = 0; y < shots[0].height(); ++y)
            for (int x = 0; x < shots[0].width(); ++x)
                if (!(std::abs(x - dot_x) < 3 && std::abs(y - dot_y) < 3) && !(r.scale != 1 && onEdge(x, y)) &&
                    !near(shots[0].at(x, y), shots[1].at(x, y), 2))
                    ++differing;
        EXPECT_EQ(differing, 0) << at;
        // Two blank images would also be equal, so something must have been drawn.
        EXPECT_GT(shots[0].litIn(0, 0, 960, 640), 0) << at;
    }

    // Hit-testing must go by the full 100 x 100 extent, although one pixel is held.
    EXPECT_TRUE(art->contains("t/red", 99.5, 0.5));
    EXPECT_FALSE(art->contains("t/red", 100.5, 50));
    // With no fill every pixel is the same, but being uniform must not make a picture solid.
    svg("t/clear", rectSvg(0, 0, 100, 100, "none"));
    EXPECT_FALSE(art->contains("t/clear", 50, 50)) << "a wholly transparent picture took a tap";
}

// The fade's veil covers the whole stage: held as a colour it costs next to nothing.
TEST_F(ArtCache, AFullStageVeilCostsNextToNothing) {
    // Held in full at scale 1 it would take 960 x 640 x 4 = 2 457 600 bytes.
    svg("t/veil", rectSvg(0, 0, 960, 640, "#000000"));
    add(*root, "veil", "t/veil", 0, 0).setAlpha(0.4);
    const std::size_t before = art->stats().cached_bytes;
    (void)screenshot();
    EXPECT_LT(art->stats().cached_bytes - before, 1024u);
}

class SmallArtCache : public RenderFixture {
public:
    // Room for two 100 x 100 rasters (40 000 bytes each).
    SmallArtCache() : RenderFixture(90'000) {}
};

TEST_F(SmallArtCache, StaysWithinItsByteBoundButKeepsWhatAFrameUses) {
    for (int i = 0; i < 8; ++i) {
        // Two colours again, so that each raster really takes up its 40 000 bytes.
        svg("t/sq" + std::to_string(i), twoToneSvg("#ff00ff"));
        // A frame for each picture lets the earlier ones be evicted: the third would bring the
        // total to 120 000, so the first has to go.
        art->beginFrame();
        ASSERT_TRUE(art->raster("t/sq" + std::to_string(i), 1, 1));
        EXPECT_LE(art->stats().cached_bytes, 90'000u) << "after picture " << i;
    }
    // The most recent is still there; the oldest had to go.
    const std::size_t renders = art->stats().renders;
    (void)art->raster("t/sq7", 1, 1);
    EXPECT_EQ(art->stats().renders, renders);
    (void)art->raster("t/sq0", 1, 1);
    EXPECT_EQ(art->stats().renders, renders + 1);

    // One frame needing more than the bound keeps all of it until the next frame.
    art->beginFrame();
    // Four rasters make 160 000 bytes, well over the bound, yet a second round within the same
    // frame must render nothing.
    for (int i = 0; i < 4; ++i) (void)art->raster("t/sq" + std::to_string(i), 1, 1);
    const std::size_t before = art->stats().renders;
    for (int i = 0; i < 4; ++i) (void)art->raster("t/sq" + std::to_string(i), 1, 1);
    EXPECT_EQ(art->stats().renders, before) << "a frame evicted its own pictures";
}

// A screen that needed more than the bound keeps it only while it is on show.
TEST_F(SmallArtCache, TheNextFrameLetsGoOfWhatAnOversizedScreenHeld) {
    const auto id = [](int i) { return "t/sq" + std::to_string(i); };
    for (int i = 0; i < 4; ++i) svg(id(i), twoToneSvg("#ff00ff"));
    art->beginFrame();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(art->raster(id(i), 1, 1));
    EXPECT_GT(art->stats().cached_bytes, 90'000u);
    // Starting a frame keeps what the frame just ended used, so all four survive here. Only one is
    // used before the next beginFrame, which can then drop the others.
    art->beginFrame();
    EXPECT_EQ(art->stats().cached_entries, 4u) << "the screen on show lost pictures";
    (void)art->raster(id(3), 1, 1);  // the player moved on: only one of them still shows
    art->beginFrame();
    EXPECT_LE(art->stats().cached_bytes, 90'000u);
    const std::size_t renders = art->stats().renders;
    (void)art->raster(id(3), 1, 1);
    EXPECT_EQ(art->stats().renders, renders) << "the picture still on show was let go";
}

// A smaller bound takes effect at once, least recently used first, and keeps
// what the frame on screen uses; a larger one keeps everything and lets more in.
TEST_F(SmallArtCache, ANewBoundEvictsTheOldestButNeverTheCurrentFrame) {
    const auto id = [](int i) { return "t/sq" + std::to_string(i); };
    for (int i = 0; i < 4; ++i) svg(id(i), twoToneSvg("#ff00ff"));
    art->setCacheBytes(200'000);  // room for all four
    for (int i = 0; i < 4; ++i) {
        art->beginFrame();
        ASSERT_TRUE(art->raster(id(i), 1, 1));
    }
    EXPECT_EQ(art->stats().cached_entries, 4u);
    (void)art->raster(id(1), 1, 1);  // this frame: 3 and 1; least recent: 0, then 2

    // Room for one raster only, but 3 and 1 were both used in this frame, so 80 000 bytes stay.
    art->setCacheBytes(50'000);
    EXPECT_EQ(art->cacheBytes(), 50'000u);
    EXPECT_EQ(art->stats().cached_entries, 2u) << "only this frame's two should be left, over the bound";
    // The current frame's pictures are asked for first; rendering 0 and 2 afterwards shows that
    // those two were the ones evicted.
    const std::size_t renders = art->stats().renders;
    (void)art->raster(id(3), 1, 1);
    (void)art->raster(id(1), 1, 1);
    EXPECT_EQ(art->stats().renders, renders) << "the current frame lost a picture";
    (void)art->raster(id(0), 1, 1);
    (void)art->raster(id(2), 1, 1);
    EXPECT_EQ(art->stats().renders, renders + 2) << "the least recently used should have gone";

    svg(id(4), twoToneSvg("#ff00ff"));
    // The four older pictures no longer belong to the current frame, so putting in a fifth can
    // push them all out.
    art->beginFrame();
    (void)art->raster(id(4), 1, 1);
    EXPECT_EQ(art->stats().cached_entries, 1u) << "the next picture in must honour the new bound";
    EXPECT_LE(art->stats().cached_bytes, 50'000u);

    art->setCacheBytes(200'000);
    // Five rasters of 40 000 bytes fill the bound exactly, which must not count as exceeding it.
    for (int i = 0; i < 5; ++i) {
        art->beginFrame();
        (void)art->raster(id(i), 1, 1);
    }
    EXPECT_EQ(art->stats().cached_entries, 5u) << "a larger bound should let them all stay";
}

TEST(ArtCacheBound, AWindowKeepsAboutThreeFullStagePicturesWithinLimits) {
    struct Row {
        int w, h;
        std::size_t bytes;
    };
    const Row rows[] = {
        {960, 640, 960u * 640 * 12},    // 7.0 MB
        {1200, 800, 1200u * 800 * 12},  // 11.0 MB
        {1920, 1080, 1620u * 1080 * 12},  // 20.0 MB: the bars at the sides hold no picture
        {960, 1200, 960u * 640 * 12},   // bars above and below
        {1000, 700, 1000u * 666 * 12},  // a stage edge mid-pixel: only whole pixels count
        {480, 320, 4u << 20},           // too small a bound would thrash: raised to the floor
        {0, 0, 4u << 20},
        {-5, 640, 4u << 20},
        {2560, 1440, 24u << 20},        // capped: the bound without a window
        {7680, 4320, 24u << 20},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ArtLibrary::cacheBytesForWindow(r.w, r.h), r.bytes) << r.w << " x " << r.h;
    EXPECT_EQ(ArtLibrary::kMaxWindowCacheBytes, ArtLibrary::kDefaultCacheBytes);
}

TEST_F(ArtCache, HitTestingKeepsOnlyASmallMask) {
    svg("t/full", rectSvg(0, 0, 960, 640, "#336699"));
    // Nothing is drawn in this test, so the bytes counted below come from hit-testing alone.
    EXPECT_TRUE(art->contains("t/full", 500, 500));
    EXPECT_LT(art->stats().cached_bytes, 100'000u) << "a full-size raster was kept for hit-testing";
}

}  // namespace
}  // namespace et::test
