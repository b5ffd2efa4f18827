#include <cstdlib>

#include "render/asset_paths.h"
#include "render_fixture.h"

namespace et::test {
namespace {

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
        EXPECT_EQ(f ? f->string() : std::string(), r.file) << "id \"" << r.id << "\"";
    }
}

TEST(AssetPaths, EnvironmentFolderComesFirstThenTheSourceTree) {
    const char* before = std::getenv("ET_ASSETS");
    const std::string saved = before ? before : "";
    TempFolder dir;
    ::setenv("ET_ASSETS", dir.path().c_str(), 1);
    EXPECT_EQ(findAssetsRoot(), dir.path());
    const auto candidates = assetRootCandidates();
    ASSERT_GE(candidates.size(), 4u);
    EXPECT_EQ(candidates[0], dir.path());
    EXPECT_TRUE(std::filesystem::is_directory(candidates[1] / "shell")) << candidates[1] << " is not the source art";
    EXPECT_EQ(candidates.back().filename(), "assets");
    EXPECT_EQ(candidates.back().parent_path().filename(), "escape-trio");
    // A folder that does not exist is passed over.
    ::setenv("ET_ASSETS", (dir.path() / "nowhere").c_str(), 1);
    EXPECT_NE(findAssetsRoot(), dir.path() / "nowhere");
    if (before) ::setenv("ET_ASSETS", saved.c_str(), 1);
    else ::unsetenv("ET_ASSETS");
}

class ArtCache : public RenderFixture {};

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
    ASSERT_TRUE(art->raster("t/red", 1.001, 1.0));  // the same after rounding to 1/64
    EXPECT_EQ(art->stats().renders, 1u);
    const Raster twice = art->raster("t/red", 2, 2);
    ASSERT_TRUE(twice);
    EXPECT_EQ(cairo_image_surface_get_width(twice.surface.get()), 200);
    EXPECT_EQ(art->stats().renders, 2u);
    EXPECT_EQ(art->stats().parses, 1u) << "the document was parsed again for a second scale";

    // Drawing the same screen again renders nothing new.
    add(*root, "a", "t/red", 0, 0);
    add(*root, "b", "t/blue", 100, 0);
    (void)screenshot();
    const std::size_t after_first = art->stats().renders;
    (void)screenshot();
    (void)screenshot();
    EXPECT_EQ(art->stats().renders, after_first);
}

TEST_F(ArtCache, ANewWindowSizeLetsTheOldSizesRastersGo) {
    add(*root, "a", "t/red", 0, 0);
    Painter painter(*art);
    (void)drawAt(painter, 960, 640);
    const std::size_t one_size = art->stats().cached_bytes;
    (void)drawAt(painter, 1920, 1280);
    EXPECT_EQ(art->stats().cached_bytes, 4 * one_size) << "only the new size's raster should be left";
    const std::size_t renders = art->stats().renders;
    (void)drawAt(painter, 1920, 1280);
    EXPECT_EQ(art->stats().renders, renders) << "the current size's raster was dropped";
}

TEST_F(ArtCache, ATweenedScaleReusesAFewRasters) {
    Clip& c = add(*root, "grow", "t/red", 0, 0);
    Painter painter(*art);
    for (int step = 0; step <= 30; ++step) {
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
        root->removeAllChildren();
        rt->disposeRetired();
        add(*root, "bad", r.id, 0, 0);
        for (int i = 0; i < 3; ++i) {
            const Image img = screenshot();
            EXPECT_EQ(img.litIn(0, 0, 960, 640), 0) << r.id;
        }
        EXPECT_FALSE(art->contains(r.id, 1, 1)) << r.id;
        EXPECT_FALSE(art->available(r.id)) << r.id;
        EXPECT_EQ(logLinesMentioning(r.id), 1) << r.id << ": logged more or less than once";
    }
}

class SmallArtCache : public RenderFixture {
public:
    // Room for two 100 x 100 rasters (40 000 bytes each).
    SmallArtCache() : RenderFixture(90'000) {}
};

TEST_F(SmallArtCache, StaysWithinItsByteBoundButKeepsWhatAFrameUses) {
    for (int i = 0; i < 8; ++i) {
        svg("t/sq" + std::to_string(i), rectSvg(0, 0, 100, 100, "#ff00ff"));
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
    for (int i = 0; i < 4; ++i) (void)art->raster("t/sq" + std::to_string(i), 1, 1);
    const std::size_t before = art->stats().renders;
    for (int i = 0; i < 4; ++i) (void)art->raster("t/sq" + std::to_string(i), 1, 1);
    EXPECT_EQ(art->stats().renders, before) << "a frame evicted its own pictures";
}

// A smaller bound takes effect at once, least recently used first, and keeps
// what the frame on screen uses; a larger one keeps everything and lets more in.
TEST_F(SmallArtCache, ANewBoundEvictsTheOldestButNeverTheCurrentFrame) {
    const auto id = [](int i) { return "t/sq" + std::to_string(i); };
    for (int i = 0; i < 4; ++i) svg(id(i), rectSvg(0, 0, 100, 100, "#ff00ff"));
    art->setCacheBytes(200'000);  // room for all four
    for (int i = 0; i < 4; ++i) {
        art->beginFrame();
        ASSERT_TRUE(art->raster(id(i), 1, 1));
    }
    EXPECT_EQ(art->stats().cached_entries, 4u);
    (void)art->raster(id(1), 1, 1);  // this frame: 3 and 1; least recent: 0, then 2

    art->setCacheBytes(50'000);
    EXPECT_EQ(art->cacheBytes(), 50'000u);
    EXPECT_EQ(art->stats().cached_entries, 2u) << "only this frame's two should be left, over the bound";
    const std::size_t renders = art->stats().renders;
    (void)art->raster(id(3), 1, 1);
    (void)art->raster(id(1), 1, 1);
    EXPECT_EQ(art->stats().renders, renders) << "the current frame lost a picture";
    (void)art->raster(id(0), 1, 1);
    (void)art->raster(id(2), 1, 1);
    EXPECT_EQ(art->stats().renders, renders + 2) << "the least recently used should have gone";

    svg(id(4), rectSvg(0, 0, 100, 100, "#ff00ff"));
    art->beginFrame();
    (void)art->raster(id(4), 1, 1);
    EXPECT_EQ(art->stats().cached_entries, 1u) << "the next picture in must honour the new bound";
    EXPECT_LE(art->stats().cached_bytes, 50'000u);

    art->setCacheBytes(200'000);
    for (int i = 0; i < 5; ++i) {
        art->beginFrame();
        (void)art->raster(id(i), 1, 1);
    }
    EXPECT_EQ(art->stats().cached_entries, 5u) << "a larger bound should let them all stay";
}

TEST(ArtCacheBound, AWindowKeepsAboutThreeFullWindowPicturesWithinLimits) {
    struct Row {
        int w, h;
        std::size_t bytes;
    };
    const Row rows[] = {
        {960, 640, 960u * 640 * 12},    // 7.0 MB
        {1200, 800, 1200u * 800 * 12},  // 11.0 MB
        {1920, 1080, 1920u * 1080 * 12},  // 23.7 MB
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
    EXPECT_TRUE(art->contains("t/full", 500, 500));
    EXPECT_LT(art->stats().cached_bytes, 100'000u) << "a full-size raster was kept for hit-testing";
}

}  // namespace
}  // namespace et::test
