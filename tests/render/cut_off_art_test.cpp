// A picture whose drawing runs on past the edge of its box is cut off there:
// the player sees a straight edge through a rounded case, a door leaf sliced
// off, an outline missing on one side. Each picture is drawn with room around
// its box, and a side fails where the drawing crosses it.
//
// A side of the box that lies on the stage's edge (a screen, a strip as wide
// as the stage) may be crossed: nothing is beyond it.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <librsvg/rsvg.h>

#include "render/asset_paths.h"
#include "render_fixture.h"

namespace et::test {
namespace {

enum Side : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

// The art folders whose pictures the player sees placed on a screen.
const char* const kFolders[] = {"shell", "framework", "ads", "slot1", "slot2", "slot3"};

// A pixel at least this opaque is drawn; fainter ones are the smoothing of a
// shape's edge, or a glow meant to fade out.
constexpr unsigned kDrawnAlpha = 0x80;

// How many pixels on each side of the box are drawn on its outermost row or
// column and on the two just past it: the picture is painted with room around
// its box, so what the box cuts away shows.
struct EdgeCounts {
    int left = 0, top = 0, right = 0, bottom = 0;
    unsigned sides() const {
        return (left ? kLeft : 0u) | (top ? kTop : 0u) | (right ? kRight : 0u) | (bottom ? kBottom : 0u);
    }
};

constexpr int kRoom = 4;  // pixels painted around the box

std::optional<EdgeCounts> edgeCounts(const std::filesystem::path& file, const Rect& box) {
    GError* err = nullptr;
    GObjectPtr<RsvgHandle> doc(rsvg_handle_new_from_file(file.c_str(), &err));
    if (!doc) {
        if (err) g_error_free(err);
        return std::nullopt;
    }
    // The outermost element clips nothing, but be sure of it.
    const char* css = "svg { overflow: visible !important; }";
    rsvg_handle_set_stylesheet(doc.get(), reinterpret_cast<const guint8*>(css), std::strlen(css), nullptr);
    const int w = static_cast<int>(box.w + 1e-6), h = static_cast<int>(box.h + 1e-6);
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w + 2 * kRoom, h + 2 * kRoom));
    {
        CairoContext cr(surface.get());
        cairo_translate(cr, kRoom - box.x, kRoom - box.y);
        const RsvgRectangle viewport{box.x, box.y, box.w, box.h};
        if (!rsvg_handle_render_document(doc.get(), cr, &viewport, &err)) {
            if (err) g_error_free(err);
            return std::nullopt;
        }
    }
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // (x, y) in the box's pixels; outside it within kRoom.
    auto drawn = [&](int x, int y) {
        const auto px = reinterpret_cast<const std::uint32_t*>(data + (y + kRoom) * stride)[x + kRoom];
        return (px >> 24) >= kDrawnAlpha;
    };
    EdgeCounts c;
    for (int y = 0; y < h; ++y) {
        c.left += drawn(0, y) && drawn(-1, y) && drawn(-2, y);
        c.right += drawn(w - 1, y) && drawn(w, y) && drawn(w + 1, y);
    }
    for (int x = 0; x < w; ++x) {
        c.top += drawn(x, 0) && drawn(x, -1) && drawn(x, -2);
        c.bottom += drawn(x, h - 1) && drawn(x, h) && drawn(x, h + 1);
    }
    return c;
}

std::string sideNames(unsigned sides) {
    std::string s;
    for (const auto& [bit, name] : {std::pair{kLeft, "left"}, {kTop, "top"}, {kRight, "right"}, {kBottom, "bottom"}})
        if (sides & bit) s += (s.empty() ? "" : ", ") + std::string(name);
    return s;
}

struct CutOffArt : ::testing::Test {
    Log log;
    std::filesystem::path root = findAssetsRoot();
    ArtLibrary art{log, root};

    // Ids of the pictures smaller than the stage, in the folders above.
    std::vector<std::string> placedPictureIds() {
        std::vector<std::string> ids;
        for (const char* folder : kFolders) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
                if (entry.path().extension() != ".svg") continue;
                std::string id = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
                const Rect b = art.bounds(id);
                if (b.w >= Stage::kWidth && b.h >= Stage::kHeight) continue;  // a screen: it meets the stage's edges
                ids.push_back(id);
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The sides the picture may cross: those on the stage's edge.
    unsigned allowedSides(const std::string& id) {
        const Rect b = art.bounds(id);
        unsigned sides = 0;
        if (b.w >= Stage::kWidth) sides |= kLeft | kRight;
        if (b.h >= Stage::kHeight) sides |= kTop | kBottom;
        return sides;
    }

    std::optional<EdgeCounts> counts(const std::string& id) { return edgeCounts(*artFile(root, id), art.bounds(id)); }
};

// The check itself, on small pictures of known faults.
TEST(CutOffCheck, FindsTheSidesADrawingCrosses) {
    struct Case {
        const char* what;
        const char* view_box;
        const char* body;
        unsigned sides;
    };
    const Case cases[] = {
        {"inside with a margin", "0 0 100 80", R"svg(<rect x="4" y="4" width="92" height="72" stroke="#000" stroke-width="3"/>)svg", 0},
        {"outline just inside", "0 0 100 80", R"svg(<rect x="1.5" y="1.5" width="97" height="77" fill="none" stroke="#000" stroke-width="3"/>)svg", 0},
        {"outline on the box", "0 0 100 80", R"svg(<rect x="0" y="0" width="100" height="80" fill="none" stroke="#000" stroke-width="4"/>)svg",
         kLeft | kTop | kRight | kBottom},
        {"drawn too large", "0 0 100 80", R"svg(<g transform="scale(1.2)"><rect x="4" y="4" width="92" height="72"/></g>)svg",
         kRight | kBottom},
        {"door swung past the left", "0 0 100 80", R"svg(<polygon points="10,10 -20,0 -20,80 10,70"/>)svg", kLeft},
        {"the same, its box grown", "-24 -4 124 88", R"svg(<polygon points="10,10 -20,0 -20,80 10,70"/>)svg", 0},
        {"a faint glow past the edge", "0 0 100 80", R"svg(<rect x="50" y="10" width="80" height="60" fill-opacity="0.2"/>)svg", 0},
        {"a hairline across the edge", "0 0 100 80", R"svg(<path d="M50 40 H120" stroke="#000" stroke-width="0.5"/>)svg", 0},
    };
    TempFolder dir;
    int n = 0;
    for (const Case& c : cases) {
        const std::filesystem::path file = dir.path() / ("case" + std::to_string(n++) + ".svg");
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" << c.view_box << R"(">)" << c.body
                            << "</svg>";
        double x, y, w, h;
        std::istringstream(c.view_box) >> x >> y >> w >> h;
        const std::optional<EdgeCounts> counts = edgeCounts(file, Rect{x, y, w, h});
        ASSERT_TRUE(counts) << c.what;
        EXPECT_EQ(sideNames(counts->sides()), sideNames(c.sides)) << c.what;
    }
}

TEST_F(CutOffArt, NoPictureIsCutOffAtItsEdge) {
    log.setCapture(true);
    std::ostringstream found;
    int cut = 0;
    const std::vector<std::string> ids = placedPictureIds();
    ASSERT_GT(ids.size(), 300u) << "the pictures were not found under " << root;
    for (const std::string& id : ids) {
        const std::optional<EdgeCounts> c = counts(id);
        ASSERT_TRUE(c) << id << " cannot be drawn";
        if (const unsigned sides = c->sides() & ~allowedSides(id)) {
            ++cut;
            found << "\n  " << id << ": drawn past its " << sideNames(sides) << " edge (pixels crossing: left " << c->left
                  << ", top " << c->top << ", right " << c->right << ", bottom " << c->bottom << ")";
        }
    }
    EXPECT_EQ(cut, 0) << cut << " pictures are cut off at the edge of their box (grow the box to take the "
                                "drawing in, or draw it within):"
                      << found.str();
}

}  // namespace
}  // namespace et::test
