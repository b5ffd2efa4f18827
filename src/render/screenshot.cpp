/*
 * Paints one frame of the stage into an in-memory cairo image and writes that as a PNG, returning
 * an Error when the image or the file cannot be made.
 */
#include "render/screenshot.h"

#include "render/painter.h"

namespace et {

Status writeScreenshot(const Stage& stage, ArtLibrary& art, const std::string& png_path) {
    const int w = static_cast<int>(Stage::kWidth), h = static_cast<int>(Stage::kHeight);
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    // Cairo reports a failed creation through the surface's status, not by a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Error{"screenshot: cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " image"};
    {
        // The inner scope ends the drawing context before the surface is written out.
        CairoContext cr(surface.get());
        Painter(art).paintStage(cr, stage, w, h);
    }
    const cairo_status_t st = cairo_surface_write_to_png(surface.get(), png_path.c_str());
    if (st != CAIRO_STATUS_SUCCESS)
        return Error{"screenshot: cannot write " + png_path + ": " + cairo_status_to_string(st)};
    return Status::success();
}

}  // namespace et
