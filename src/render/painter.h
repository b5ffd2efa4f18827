#pragma once
// Draws the clip tree into a cairo context: each shown clip in display order
// with its transform, mask rectangle, alpha, glow, art and text. Art that
// cannot show (off the target, or under an opaque picture covering the whole
// stage) is skipped before it is rasterised, so it costs no memory.
#include <optional>
#include <vector>

#include <cairo.h>

#include "platform/affine.h"
#include "platform/stage.h"
#include "render/art_library.h"
#include "render/stage_fit.h"

namespace et {

// How a clip's art, text and shown children cover the target, as device-space bounds.
std::optional<Rect> deviceBounds(ArtLibrary& art, const Clip& c, const Affine& parent_to_device);

// A box of whole target pixels.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

class Painter {
public:
    explicit Painter(ArtLibrary& art) : art_(art) {}

    // The whole stage fitted into a width x height target: one uniform
    // scale, centred, black bars on the free sides (StageFit). Clears the
    // target's current clip region to black first and draws nothing on the
    // bars. The control under the pointer gets the engine's hover or pressed
    // look (Stage::pointerLook). When the size differs from the last call's,
    // the rasters of the old size are let go once this frame is drawn.
    // With `only`, nothing outside those boxes is touched: the rest of the
    // target keeps the previous frame.
    void paintStage(cairo_t* cr, const Stage& stage, int width, int height,
                    const std::vector<PixelBox>* only = nullptr);
    // The stage's damage (stage boxes) in whole pixels of a width x height
    // target: each box grown to whole pixels and one more (art is snapped to
    // pixels), then to all of a glowing clip whose halo it touches (a halo is
    // drawn from everything the clip holds), and cut to the target.
    std::vector<PixelBox> damageOnTarget(const Stage& stage, const std::vector<Rect>& stage_boxes, int width,
                                         int height);
    // One clip and what it holds, in colour; `parent_to_device` maps its
    // parent's coordinates to the target's pixels.
    void paintClip(cairo_t* cr, const Clip& clip, const Affine& parent_to_device);
    // The clip's shape only (opaque, no alpha or glow), cut by its own and
    // its ancestors' masks, with `stage_to_device` mapping stage to target.
    // Used for pixel-exact overlap tests.
    void paintSilhouette(cairo_t* cr, const Clip& clip, const Affine& stage_to_device);

    // Stage units to the pixels of a width x height target.
    static Affine stageToDevice(int width, int height) { return StageFit::of(width, height).stageToWindow(); }

private:
    struct Pass {
        bool silhouette = false;
        double device_sx = 1, device_sy = 1;  // stage-to-device scale
        Stage::PointerLook look;
    };
    void draw(cairo_t* cr, const Clip& c, const Affine& parent, const Pass& pass);
    void drawOwn(cairo_t* cr, const Clip& c, const Affine& m, const Pass& pass, double alpha);
    void drawArt(cairo_t* cr, const std::string& art_id, const Affine& m, const Pass& pass, double alpha);
    void drawText(cairo_t* cr, const Clip& c, const Pass& pass, double alpha);
    void drawGlowAndGroup(cairo_t* cr, cairo_pattern_t* group, const Clip& c, const Pass& pass, bool looked);
    // The last-drawn clip whose opaque art covers all of `area` (device
    // pixels) as it is drawn: everything drawn before it is hidden by it.
    const Clip* topCover(const Clip& c, const Affine& parent, const Pass& pass, const Rect& area);
    // Adds to `boxes` the whole group of every glowing clip (Stage::glowing)
    // whose group touches one of them.
    void growToGlows(const Stage& stage, const Affine& dev, double device_scale, std::vector<PixelBox>& boxes);
    // Whether the clip (mapped by m to the target) or anything it holds may
    // paint inside `area`, or inside one of the boxes being repainted when no
    // area is given (always, when the whole target is repainted).
    bool mayPaint(const Clip& c, const Affine& m, const Pass& pass, const Rect* area = nullptr);
    // The cover or one of its ancestors: what draw() must look into while covered.
    bool holdsCover(const Clip& c) const;

    ArtLibrary& art_;
    int last_width_ = 0, last_height_ = 0;  // of the previous paintStage()
    static constexpr int kSizesBeforeFontsForgotten = 32;
    int sizes_since_fonts_forgotten_ = 0;
    // While drawing the stage: what is drawn before cover_ is not drawn at
    // all (neither rasterised nor kept), as it could not be seen.
    const Clip* cover_ = nullptr;
    bool covered_ = false;
    std::vector<const Clip*> cover_path_;  // the cover and its ancestors
    // While repainting some boxes of the stage: those boxes, in target pixels.
    std::vector<Rect> repainting_;
};

}  // namespace et
