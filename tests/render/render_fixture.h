#pragma once
// A runtime whose art comes from SVG files written to a fresh folder, and
// helpers to draw the stage and read its pixels back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/testing/temp_dir.h"
#include "render/art_library.h"
#include "render/painter.h"
#include "render/screenshot.h"

namespace et::test {

// A temporary folder of the render tests' own.
class TempFolder : public et::testing::TempDir {
public:
    TempFolder() : et::testing::TempDir("et-render") {}
};

// An RGB image read back from a drawing, with pixels as 0xRRGGBB.
struct Image {
    CairoSurface surface;
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }
    std::uint32_t at(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xffffff;
    }
    // Pixels in [x0,x1) x [y0,y1) that are not black.
    int litIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y) != 0;
        return n;
    }
};

inline std::string hex(std::uint32_t rgb) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06x", rgb);
    return buf;
}

// Whether two colours differ by at most `tol` in every channel.
inline bool near(std::uint32_t a, std::uint32_t b, int tol = 6) {
    for (int shift : {0, 8, 16}) {
        const int ca = static_cast<int>((a >> shift) & 0xff), cb = static_cast<int>((b >> shift) & 0xff);
        if (std::abs(ca - cb) > tol) return false;
    }
    return true;
}

inline std::string rectSvg(double x, double y, double w, double h, const char* fill) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' viewBox='" + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(w) + " " + std::to_string(h) + "'><rect x='" + std::to_string(x) + "' y='" +
           std::to_string(y) + "' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
           "' fill='" + fill + "'/></svg>";
}

// A 100 x 100 square of two colours: unlike a plain one, its raster is held pixel for pixel.
inline std::string twoToneSvg(const char* fill) {
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>") +
           "<rect width='100' height='100' fill='" + fill + "'/><rect width='50' height='100' fill='#808080'/></svg>";
}

struct RenderFixture : ::testing::Test {
    TempFolder assets;
    Log log;
    std::unique_ptr<ArtLibrary> art;
    std::unique_ptr<Runtime> rt;
    Clip* root = nullptr;

    explicit RenderFixture(std::size_t cache_bytes = ArtLibrary::kDefaultCacheBytes) {
        log.setCapture(true);
        art = std::make_unique<ArtLibrary>(log, assets.path(), cache_bytes);
        rt = std::make_unique<Runtime>(log, Services{.shapes = art.get()});
        root = &rt->stage.setRoot(std::make_unique<Clip>());
        root->setName("root");
        // Plain shapes of the tests: squares in their corner's and their centre's coordinates, a ring, a bar.
        svg("t/red", rectSvg(0, 0, 100, 100, "#ff0000"));
        svg("t/blue", rectSvg(0, 0, 100, 100, "#0000ff"));
        svg("t/two_tone", twoToneSvg("#ff0000"));
        svg("t/green_centred", rectSvg(-50, -50, 100, 100, "#00ff00"));
        svg("t/bar", rectSvg(-100, -5, 200, 10, "#ffffff"));
        svg("t/ring",
            "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='-50 -50 100 100'>"
            "<circle cx='0' cy='0' r='37.5' fill='none' stroke='#ffffff' stroke-width='25'/></svg>");
    }

    void svg(const std::string& id, const std::string& text) {
        const auto file = assets.path() / (id + ".svg");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    Clip& add(Clip& parent, const std::string& name, const std::string& art_id, double x = 0, double y = 0) {
        auto c = std::make_unique<Clip>();
        c->setName(name);
        if (!art_id.empty()) c->setArt(art_id);
        c->setPosition(x, y);
        return parent.addChild(std::move(c));
    }

    // The stage as the screenshot writes it.
    Image screenshot() {
        const std::string png = (assets.path() / "shot.png").string();
        const Status st = writeScreenshot(rt->stage, *art, png);
        EXPECT_TRUE(st.ok()) << (st.ok() ? "" : st.error());
        return Image{CairoSurface(cairo_image_surface_create_from_png(png.c_str()))};
    }

    // The stage drawn at another target size.
    Image drawAt(Painter& painter, int w, int h) {
        CairoSurface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
        CairoContext cr(s.get());
        painter.paintStage(cr, rt->stage, w, h);
        cairo_surface_flush(s.get());
        return Image{s};
    }

    int logLinesMentioning(const std::string& what) const {
        int n = 0;
        for (const auto& l : log.captured()) n += l.find(what) != std::string::npos;
        return n;
    }
};

}  // namespace et::test
