// The game's pictures that fill the stage are painted to the last pixel at
// every scale a window gives them, so the painter leaves out whatever lies
// beneath (and the art cache need not hold it). Abutting shapes leave faint
// seams where nothing solid lies under them, and the seams move with the scale.
#include <algorithm>
#include <set>

#include "render/asset_paths.h"
#include "render/stage_fit.h"
#include "render_fixture.h"

namespace et::test {
namespace {

// Full-stage pictures drawn over another picture, meant to be seen through.
const std::set<std::string> kSeeThrough = {
    "ads/rating_panel",  "ads/veil",           "shell/hint_dialog",
    "shell/home_dialog", "shell/popup_offline", "shell/sound_panel", "shell/restart_dialog", "shell/tip_dialog",
    "slot1/close_main_m2_hands_part", "slot1/close_main_m2_pendulum_part",
    "slot1/escape_1",    "slot1/escape_2",     "slot1/escape_3",
};

// The scales of window sizes a player meets (the default, small, phone-shaped)
// and one more: seams fall elsewhere at each. Larger windows cost more to
// rasterise than this check is worth once the small ones pass.
struct WindowScale {
    const char* name;
    double scale;
};
const WindowScale kScales[] = {
    {"Default", StageFit::of(960, 640).scale},
    {"Small", StageFit::of(640, 480).scale},
    {"Phone", StageFit::of(360, 770).scale},
    {"Half", 0.5},
};
void PrintTo(const WindowScale& w, std::ostream* os) { *os << w.name << " window, scale " << w.scale; }

// How many pixels are not fully painted, for the message.
long unpainted(const Raster& r) {
    const Raster::Pixels px = r.pixels();
    long n = 0;
    for (int y = 0; y < r.wholeHeight(); ++y)
        for (int x = 0; x < r.wholeWidth(); ++x) n += (px.at(x, y) >> 24) != 0xff;
    return n;
}

struct FullStageArt : ::testing::Test {
    Log log;
    std::filesystem::path root = findAssetsRoot();
    ArtLibrary art{log, root};

    // Art ids of every picture whose viewBox is the whole stage.
    std::vector<std::string> fullStageIds() {
        std::vector<std::string> ids;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".svg") continue;
            std::string id = std::filesystem::relative(entry.path(), root).replace_extension().string();
            const Rect b = art.bounds(id);
            if (b.x == 0 && b.y == 0 && b.w == Stage::kWidth && b.h == Stage::kHeight) ids.push_back(id);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(FullStageArt, TheSeeThroughListNamesSeeThroughFullStagePictures) {
    log.setCapture(true);
    const std::vector<std::string> ids = fullStageIds();
    for (const std::string& id : kSeeThrough) {
        EXPECT_TRUE(std::find(ids.begin(), ids.end(), id) != ids.end()) << id << " is no full-stage picture";
        // One that became opaque should be checked as a background.
        EXPECT_FALSE(art.raster(id, 1, 1).opaque) << id << " is opaque: take it off the see-through list";
    }
    // Every game's rooms and pages, the shell's screens, the close-ups.
    EXPECT_GT(ids.size() - kSeeThrough.size(), 100u) << "the full-stage pictures were not found under " << root;
}

struct FullStageArtAtScale : FullStageArt, ::testing::WithParamInterface<WindowScale> {};

TEST_P(FullStageArtAtScale, BackgroundsAreOpaque) {
    log.setCapture(true);
    const double s = GetParam().scale;
    for (const std::string& id : fullStageIds()) {
        if (kSeeThrough.count(id)) continue;
        const Raster r = art.raster(id, s, s);
        ASSERT_TRUE(r) << id;
        EXPECT_TRUE(r.opaque) << id << " at scale " << r.scale_x << ": " << unpainted(r)
                              << " pixels not fully painted (a backing in the wall colour under "
                                 "everything fills the seams; a picture meant to be seen through "
                                 "belongs on the see-through list)";
        art.dropCache();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowScales, FullStageArtAtScale, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

// The level menu stays on stage under a game: the room over it hides it whole,
// so none of the menu's pictures is rasterised. (Window sizes whose scale the
// art is rasterised at exactly: at others the room is drawn resampled, and its
// blended edges hide nothing.)
TEST_F(FullStageArt, AGameRoomHidesTheLevelMenuBeneath) {
    Runtime rt(log, Services{.shapes = &art});
    Clip& stage = rt.stage.setRoot(std::make_unique<Clip>());
    auto add = [](Clip& parent, const std::string& art_id, double x, double y) -> Clip& {
        auto c = std::make_unique<Clip>();
        c->setArt(art_id);
        c->setPosition(x, y);
        return parent.addChild(std::move(c));
    };
    add(stage, "shell/menu_bg", 0, 0);
    for (const auto& [id, x, y] : {std::tuple{"shell/slot1", 50, 110}, {"shell/slot2", 350, 110},
                                   {"shell/slot3", 650, 110}, {"shell/slot_soon", 150, 440}})
        add(stage, id, x, y);
    add(add(stage, "", 0, 0), "slot1/room_main", 0, 0);
    Painter painter(art);
    for (const auto& [w, h] : {std::pair{960, 640}, {480, 320}, {1280, 800}, {1920, 1080}}) {
        art.dropCache();
        const std::size_t before = art.stats().renders;
        CairoSurface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
        {
            CairoContext cr(s.get());
            painter.paintStage(cr, rt.stage, w, h);
        }
        EXPECT_EQ(art.stats().renders - before, 1u) << "in a " << w << "x" << h << " window";
    }
}

}  // namespace
}  // namespace et::test
