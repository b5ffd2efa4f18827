// ArtLibrary::overlap: whether two shown clips share a painted pixel, tested
// on their rasterised shapes at stage scale.
#include <cmath>

#include "render/art_library.h"
#include "render/painter.h"

namespace et {

namespace {

// Alpha above ~10% counts as painted, as for hit-testing.
constexpr unsigned kPaintedAlpha = 25;

// Stops at the parent because deviceBounds applies the clip's own placement itself; a clip without
// a parent gets the identity.
Affine parentToStage(const Clip& c) { return c.parent() ? Stage::toStage(*c.parent()) : Affine{}; }

}  // namespace

bool ArtLibrary::overlap(const Clip& a, const Clip& b) {
    if (!a.shownOnStage() || !b.shownOnStage()) return false;
    // Boxes in stage units, tested before any shape is drawn. They leave out the ancestors' masks,
    // which only the silhouettes below apply.
    const auto ba = deviceBounds(*this, a, parentToStage(a));
    const auto bb = deviceBounds(*this, b, parentToStage(b));
    if (!ba || !bb) return false;
    // Rounded outwards so that edge pixels painted in part still count: x spans 10.4 to 20.2 and
    // 18.7 to 30 share columns 18 to 20, so w is 3.
    const int x0 = static_cast<int>(std::floor(std::max(ba->x, bb->x)));
    const int y0 = static_cast<int>(std::floor(std::max(ba->y, bb->y)));
    const int x1 = static_cast<int>(std::ceil(std::min(ba->x + ba->w, bb->x + bb->w)));
    const int y1 = static_cast<int>(std::ceil(std::min(ba->y + ba->h, bb->y + bb->h)));
    if (x1 <= x0 || y1 <= y0) return false;
    const int w = x1 - x0, h = y1 - y0;
    if (!silhouettes_) silhouettes_ = std::make_unique<Painter>(*this);
    // Both shapes over the common box only, one byte of coverage a pixel.
    const Affine to_box{1, 0, 0, 1, -static_cast<double>(x0), -static_cast<double>(y0)};
    CairoSurface ma(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    CairoSurface mb(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    if (cairo_surface_status(ma.get()) || cairo_surface_status(mb.get())) return false;
    {
        CairoContext cr(ma.get());
        // Takes the map from the stage, not from the parent, since paintSilhouette walks the
        // ancestors itself. It ignores clip alpha, so fading does not shrink the shape.
        silhouettes_->paintSilhouette(cr, a, to_box);
    }
    {
        CairoContext cr(mb.get());
        silhouettes_->paintSilhouette(cr, b, to_box);
    }
    // Cairo must finish pending drawing before the bytes are read directly.
    cairo_surface_flush(ma.get());
    cairo_surface_flush(mb.get());
    // One stride serves both surfaces, as they share format and width.
    const int stride = cairo_image_surface_get_stride(ma.get());
    const unsigned char* pa = cairo_image_surface_get_data(ma.get());
    const unsigned char* pb = cairo_image_surface_get_data(mb.get());
    for (int y = 0; y < h; ++y) {
        const unsigned char* ra = pa + static_cast<std::ptrdiff_t>(y) * stride;
        const unsigned char* rb = pb + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < w; ++x)
            if (ra[x] > kPaintedAlpha && rb[x] > kPaintedAlpha) return true;
    }
    return false;
}

}  // namespace et
