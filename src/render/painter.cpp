#include "render/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/boxes.h"
#include "render/scaled_fonts.h"

namespace et {

namespace {

cairo_matrix_t toCairo(const Affine& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.e, m.f);
    return cm;
}


// A clip's own size relative to the stage, rounded up to a quarter octave:
// a clip being scaled by a tween then reuses a handful of rasters instead of
// making one per frame. Close to 1 counts as 1, so resting art is exact.
double rasterLevel(double relative) {
    if (!(relative > 0)) return 1;
    if (std::abs(relative - 1) < 0.01) return 1;
    return std::exp2(std::ceil(std::log2(relative) * 4 - 1e-6) / 4);
}

// The engine's look of the control under the pointer, the same for every
// control: lighter when hovered; darker and lowered a little when pressed.
constexpr double kHoverLighten = 0.18;
constexpr double kPressedDarken = 0.22;
constexpr double kPressedDrop = 2;  // stage units

void setRgb(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                          alpha);
}

}  // namespace

std::optional<Rect> deviceBounds(ArtLibrary& art, const Clip& c, const Affine& parent_to_device) {
    if (!c.visible()) return std::nullopt;
    const Affine m = c.toParent().then(parent_to_device);
    std::optional<Rect> out;
    auto grow = [&out](const Rect& r) { out = out ? unite(*out, r) : r; };
    const std::string& id = c.art();
    if (!id.empty()) {
        const Rect b = art.bounds(id);
        if (!b.empty()) grow(boxAround(m, b));
    }
    if (!c.text().empty() && !c.textBox().empty()) grow(boxAround(m, c.textBox()));
    for (const auto& k : c.children())
        if (auto r = deviceBounds(art, *k, m)) grow(*r);
    if (out && c.mask()) {
        // The mask cuts everything the clip holds.
        const Rect mb = boxAround(m, *c.mask());
        const double x0 = std::max(out->x, mb.x), y0 = std::max(out->y, mb.y);
        const double x1 = std::min(out->x + out->w, mb.x + mb.w), y1 = std::min(out->y + out->h, mb.y + mb.h);
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
        out = Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return out;
}

namespace {

bool touches(const PixelBox& a, const PixelBox& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whole pixels around a device box, `pad` more on every side, cut to the target.
std::optional<PixelBox> pixelsAround(const Rect& r, int pad, int width, int height) {
    const int x0 = std::max(0, static_cast<int>(std::floor(r.x)) - pad);
    const int y0 = std::max(0, static_cast<int>(std::floor(r.y)) - pad);
    const int x1 = std::min(width, static_cast<int>(std::ceil(r.x + r.w)) + pad);
    const int y1 = std::min(height, static_cast<int>(std::ceil(r.y + r.h)) + pad);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return PixelBox{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<PixelBox> Painter::damageOnTarget(const Stage& stage, const std::vector<Rect>& stage_boxes, int width,
                                              int height) {
    const Affine dev = stageToDevice(width, height);
    std::vector<PixelBox> out;
    for (const Rect& r : stage_boxes)
        if (auto b = pixelsAround(boxAround(dev, r), 1, width, height)) out.push_back(*b);
    if (out.empty()) return out;
    growToGlows(stage, dev, std::max(dev.a, dev.d), out);
    for (PixelBox& b : out) {
        // growToGlows() may have reached past the target.
        if (auto cut = pixelsAround(Rect{double(b.x), double(b.y), double(b.w), double(b.h)}, 0, width, height))
            b = *cut;
    }
    return out;
}

namespace {

// Where a glowing clip's parent lies on the target, if the clip paints at all
// (it and every ancestor shown and not see-through, none scaled to nothing,
// under one of the stage's layers).
std::optional<Affine> shownParentToDevice(const Stage& stage, const Clip& c, const Affine& dev) {
    const Clip* top = &c;
    for (const Clip* p = &c; p; p = p->parent()) {
        if (!p->visible() || p->alpha() <= 0) return std::nullopt;
        top = p;
    }
    if (top != stage.root() && top != stage.platformLayerIfAny() && top != stage.indicatorLayerIfAny())
        return std::nullopt;
    const Affine parent = c.parent() ? Stage::toStage(*c.parent()).then(dev) : dev;
    if (!c.toParent().then(parent).invertible()) return std::nullopt;
    return parent;
}

}  // namespace

void Painter::growToGlows(const Stage& stage, const Affine& dev, double device_scale, std::vector<PixelBox>& boxes) {
    // A halo's group added may touch another glowing clip: go round until
    // none is added (each is added once at most).
    struct Halo {
        PixelBox group;
        bool added = false;
    };
    std::vector<Halo> halos;
    for (const Clip* c : stage.glowing()) {
        const auto parent = shownParentToDevice(stage, *c, dev);
        if (!parent) continue;
        // As draw() bounds the glow's group, and one pixel more for the look's drop.
        const auto bounds = deviceBounds(art_, *c, *parent);
        if (!bounds) continue;
        const int margin = static_cast<int>(std::ceil(c->glow()->size * device_scale)) + 4;
        halos.push_back({PixelBox{static_cast<int>(std::floor(bounds->x)) - margin,
                                  static_cast<int>(std::floor(bounds->y)) - margin,
                                  static_cast<int>(std::ceil(bounds->w)) + 2 * margin + 2,
                                  static_cast<int>(std::ceil(bounds->h)) + 2 * margin + 2}});
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (Halo& h : halos) {
            if (h.added) continue;
            if (std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& b) { return touches(b, h.group); })) {
                boxes.push_back(h.group);
                h.added = grew = true;
            }
        }
    }
}

void Painter::paintStage(cairo_t* cr, const Stage& stage, int width, int height, const std::vector<PixelBox>* only) {
    art_.beginFrame();
    if ((width != last_width_ || height != last_height_) && last_width_ != 0 &&
        ++sizes_since_fonts_forgotten_ == kSizesBeforeFontsForgotten) {
        // The art's texts are drawn at each new scale, and the fonts matched for
        // every one of them would otherwise stay for good. Matching them afresh
        // takes longer than the frame itself, so that is done once every so many
        // sizes, not on each step of a dragged window edge.
        art_.texts().clear();
        forgetScaledFonts();
        sizes_since_fonts_forgotten_ = 0;
    }
    art_.texts().beginFrame();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    if (only) {
        for (const PixelBox& b : *only) {
            cairo_rectangle(cr, b.x, b.y, b.w, b.h);
            repainting_.push_back(Rect{double(b.x), double(b.y), double(b.w), double(b.h)});
        }
        cairo_clip(cr);
    }
    const Clip* root = stage.root();
    const Affine dev = stageToDevice(width, height);
    // Nothing of the stage spills onto the bars (parked clips, art wider than the stage).
    const double x0 = std::round(dev.e), y0 = std::round(dev.f);
    const double x1 = std::round(dev.e + Stage::kWidth * dev.a), y1 = std::round(dev.f + Stage::kHeight * dev.d);
    const Rect on_stage{x0, y0, x1 - x0, y1 - y0};
    const Pass pass{.device_sx = dev.a, .device_sy = dev.d, .look = root ? stage.pointerLook() : Stage::PointerLook{}};
    // A cover of what is repainted is enough: all of the stage's, or the boxes' when only they are.
    Rect area = on_stage;
    bool all_on_stage = false;
    if (only && !repainting_.empty()) {
        Rect around = repainting_.front();
        for (const Rect& r : repainting_) around = unite(around, r);
        area = intersect(on_stage, around);
        all_on_stage = area == around;
    }
    if (root && !area.empty()) {
        cover_ = topCover(*root, dev, pass, area);
        for (const Clip* p = cover_; p; p = p->parent()) cover_path_.push_back(p);
    }
    // The cover paints every pixel of the boxes in full: nothing to clear under it.
    if (!cover_ || !all_on_stage) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    if (root) {
        // (The layers over the stage are kept off the bars too.)
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_clip(cr);
        covered_ = cover_ != nullptr;
        if (!area.empty()) draw(cr, *root, dev, pass);
    }
    cover_ = nullptr;
    covered_ = false;
    cover_path_.clear();
    for (const Clip* layer : {stage.indicatorLayerIfAny(), stage.platformLayerIfAny()}) {
        if (layer) draw(cr, *layer, dev, Pass{.device_sx = dev.a, .device_sy = dev.d});
    }
    repainting_.clear();
    cairo_restore(cr);
    if ((width != last_width_ || height != last_height_) && last_width_ != 0) art_.dropRastersUnusedThisFrame();
    last_width_ = width;
    last_height_ = height;
}

const Clip* Painter::topCover(const Clip& c, const Affine& parent, const Pass& pass, const Rect& area) {
    // Only what draw() reaches and paints as it is: a clip seen through, in
    // a group, under the pointer's look, masked or turned is never a cover,
    // nor is anything inside it (so draw() always comes to the cover).
    if (!c.visible() || c.alpha() != 1 || c.mask() || c.glow() || pass.look.control == &c) return nullptr;
    const Affine m = c.toParent().then(parent);
    if (!m.invertible() || m.b != 0 || m.c != 0) return nullptr;
    // Nothing that paints outside the area can cover it.
    if (!mayPaint(c, m, pass, &area)) return nullptr;
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (const Clip* cover = topCover(**it, m, pass, area)) return cover;
    const std::string& id = c.art();
    if (id.empty()) return nullptr;
    // The box first: only art that could cover the area is rasterised here
    // (and it is drawn this frame anyway).
    const Rect box = boxAround(m, art_.bounds(id));
    if (box.empty() || box.x > area.x + 1 || box.y > area.y + 1 || box.x + box.w < area.x + area.w - 1 ||
        box.y + box.h < area.y + area.h - 1)
        return nullptr;
    const double want_x = pass.device_sx * rasterLevel(m.a / pass.device_sx);
    const double want_y = pass.device_sy * rasterLevel(m.d / pass.device_sy);
    const Raster r = art_.raster(id, want_x, want_y);
    if (!r) return nullptr;
    // Drawn pixel for pixel (as drawArt snaps it), the raster must paint
    // every pixel of the area fully; scaled, its pixels would be blended.
    if (std::abs(m.a / r.scale_x - 1) >= 1e-6 || std::abs(m.d / r.scale_y - 1) >= 1e-6) return nullptr;
    const double x0 = std::round(m.e + m.a * r.bounds.x), y0 = std::round(m.f + m.d * r.bounds.y);
    // (A picture see-through at its edges, a pill under a text, still covers a box inside it.)
    if (!r.opaqueOver(static_cast<int>(std::floor(area.x - x0)), static_cast<int>(std::floor(area.y - y0)),
                      static_cast<int>(std::ceil(area.x + area.w - x0)), static_cast<int>(std::ceil(area.y + area.h - y0))))
        return nullptr;
    return &c;
}

bool Painter::mayPaint(const Clip& c, const Affine& m, const Pass& pass, const Rect* area) {
    if (!area && repainting_.empty()) return true;
    const Clip::PaintExtent& e = c.paintExtent(art_);
    if (!e.box) return false;
    // Edge pixels (art snapped to whole pixels, smoothed edges), the glows'
    // rings and the groups' margins around them.
    constexpr double kEdgePixels = 3;
    const Rect b = grown(boxAround(m, *e.box), e.glow * std::max(pass.device_sx, pass.device_sy) + kEdgePixels);
    if (area) return !intersect(b, *area).empty();
    return std::any_of(repainting_.begin(), repainting_.end(), [&](const Rect& r) { return !intersect(b, r).empty(); });
}

bool Painter::holdsCover(const Clip& c) const {
    return std::find(cover_path_.begin(), cover_path_.end(), &c) != cover_path_.end();
}

void Painter::paintClip(cairo_t* cr, const Clip& clip, const Affine& parent_to_device) {
    cairo_save(cr);
    // Art is rasterised relative to the scale of the parent's coordinates on the target.
    const double sx = std::hypot(parent_to_device.a, parent_to_device.b);
    const double sy = std::hypot(parent_to_device.c, parent_to_device.d);
    draw(cr, clip, parent_to_device, Pass{.device_sx = sx, .device_sy = sy});
    cairo_restore(cr);
}

void Painter::paintSilhouette(cairo_t* cr, const Clip& clip, const Affine& stage_to_device) {
    std::vector<const Clip*> ancestors;
    for (const Clip* p = clip.parent(); p; p = p->parent()) ancestors.push_back(p);
    cairo_save(cr);
    Affine m = stage_to_device;
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        m = (*it)->toParent().then(m);
        if (const auto& mask = (*it)->mask()) {
            const cairo_matrix_t cm = toCairo(m);
            cairo_set_matrix(cr, &cm);
            cairo_rectangle(cr, mask->x, mask->y, mask->w, mask->h);
            cairo_clip(cr);
        }
    }
    const double sx = std::hypot(stage_to_device.a, stage_to_device.b);
    const double sy = std::hypot(stage_to_device.c, stage_to_device.d);
    draw(cr, clip, m, Pass{.silhouette = true, .device_sx = sx, .device_sy = sy});
    cairo_restore(cr);
}

void Painter::draw(cairo_t* cr, const Clip& c, const Affine& parent_in, const Pass& pass) {
    if (!c.visible()) return;
    const double alpha = pass.silhouette ? 1.0 : c.alpha();
    if (alpha <= 0) return;
    const bool looked = !pass.silhouette && pass.look.control == &c;
    Affine parent = parent_in;
    if (looked && pass.look.pressed) parent = parent.then(Affine{1, 0, 0, 1, 0, kPressedDrop * pass.device_sy});
    const Affine m = c.toParent().then(parent);
    if (!m.invertible()) return;  // scaled to nothing
    // What is drawn before the cover is hidden by it, and a branch that
    // paints none of the boxes being repainted changes nothing there.
    if (covered_ && !holdsCover(c)) return;
    if (!pass.silhouette && !mayPaint(c, m, pass)) {
        // (The cover paints all the boxes; should it be passed over all the
        // same, what follows it must not be taken as hidden.)
        if (holdsCover(c)) covered_ = false;
        return;
    }
    const cairo_matrix_t cm = toCairo(m);

    cairo_save(cr);
    cairo_set_matrix(cr, &cm);
    if (const auto& mask = c.mask()) {
        cairo_rectangle(cr, mask->x, mask->y, mask->w, mask->h);
        cairo_clip(cr);
    }
    const bool has_art = !c.art().empty(), has_text = !c.text().empty();
    const bool glow = !pass.silhouette && c.glow().has_value();
    // A see-through clip with several layers is flattened first, so its
    // children do not show through each other.
    const bool group = glow || looked || (alpha < 1 && (!c.children().empty() || (has_art && has_text)));
    if (group) {
        const auto bounds = deviceBounds(art_, c, parent);
        if (!bounds) {
            cairo_restore(cr);
            return;
        }
        // Keep the group as small as what it holds (plus the glow around it).
        const double margin = glow ? c.glow()->size * std::max(pass.device_sx, pass.device_sy) + 2 : 1;
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, std::floor(bounds->x - margin), std::floor(bounds->y - margin),
                        std::ceil(bounds->w + 2 * margin) + 1, std::ceil(bounds->h + 2 * margin) + 1);
        cairo_clip(cr);
        double x0, y0, x1, y1;
        cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
        if (x1 <= x0 || y1 <= y0) {
            cairo_restore(cr);
            return;
        }
        cairo_push_group(cr);
        cairo_set_matrix(cr, &cm);
    }
    if (&c == cover_) covered_ = false;
    if (!covered_) drawOwn(cr, c, m, pass, group ? 1.0 : alpha);
    for (const auto& k : c.children()) draw(cr, *k, m, pass);
    if (group) {
        cairo_pattern_t* pattern = cairo_pop_group(cr);
        drawGlowAndGroup(cr, pattern, c, pass, looked);
        cairo_pattern_destroy(pattern);
    }
    cairo_restore(cr);
}

void Painter::drawOwn(cairo_t* cr, const Clip& c, const Affine& m, const Pass& pass, double alpha) {
    const std::string& id = c.art();
    if (!id.empty()) drawArt(cr, id, m, pass, alpha);
    if (!c.text().empty()) drawText(cr, c, pass, alpha);
}

void Painter::drawArt(cairo_t* cr, const std::string& art_id, const Affine& m, const Pass& pass, double alpha) {
    // Art wholly outside what can show (a panel parked off the stage, a
    // picture under a mask) is neither rasterised nor kept.
    const Rect b = art_.bounds(art_id);
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    if (b.empty() || b.x >= cx1 || b.y >= cy1 || b.x + b.w <= cx0 || b.y + b.h <= cy0) return;
    // Rasterise at the clip's size on the target, so the art is crisp.
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    const double want_x = pass.device_sx * rasterLevel(sx / pass.device_sx);
    const double want_y = pass.device_sy * rasterLevel(sy / pass.device_sy);
    const Raster r = art_.raster(art_id, want_x, want_y);
    if (!r) return;
    cairo_save(cr);
    cairo_translate(cr, r.bounds.x, r.bounds.y);
    cairo_scale(cr, 1 / r.scale_x, 1 / r.scale_y);
    cairo_matrix_t dm;
    cairo_get_matrix(cr, &dm);
    const bool one_to_one = std::abs(dm.xx - 1) < 1e-6 && std::abs(dm.yy - 1) < 1e-6 && std::abs(dm.xy) < 1e-9 &&
                            std::abs(dm.yx) < 1e-9;
    if (one_to_one) {
        // Snap to whole pixels: a plain copy, sharp and the fastest path.
        dm.x0 = std::round(dm.x0);
        dm.y0 = std::round(dm.y0);
        cairo_set_matrix(cr, &dm);
    }
    cairo_set_source_surface(cr, r.surface.get(), 0, 0);
    if (r.uniform) {
        // Its one pixel repeated over the picture's own pixels.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, r.exactWidth(), r.exactHeight());
        cairo_clip(cr);
    } else {
        cairo_pattern_set_filter(cairo_get_source(cr), one_to_one ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    }
    if (pass.silhouette) {
        // Only the coverage matters: paint it opaque through the art's alpha.
        cairo_pattern_t* shape = cairo_pattern_reference(cairo_get_source(cr));
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
    } else if (alpha < 1) {
        cairo_paint_with_alpha(cr, alpha);
    } else {
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void Painter::drawText(cairo_t* cr, const Clip& c, const Pass& pass, double alpha) {
    const TextLayouts::Placed placed = art_.texts().place(c.text(), c.textStyle(), c.textBox());
    cairo_save(cr);
    if (pass.silhouette) cairo_set_source_rgb(cr, 0, 0, 0);
    else setRgb(cr, c.textStyle().rgb, alpha);
    cairo_move_to(cr, placed.x, placed.y);
    pango_cairo_show_layout(cr, placed.layout);
    cairo_restore(cr);
}

void Painter::drawGlowAndGroup(cairo_t* cr, cairo_pattern_t* group, const Clip& c, const Pass& pass, bool looked) {
    const double alpha = pass.silhouette ? 1.0 : c.alpha();
    cairo_identity_matrix(cr);  // the group's pattern is in device space
    if (c.glow() && !pass.silhouette) {
        // No blur: rings of tinted, offset copies of the clip's coverage,
        // fainter further out, read as a soft halo.
        const Glow& g = *c.glow();
        const double r = g.size * (pass.device_sx + pass.device_sy) / 2;
        struct Ring {
            double radius, alpha;
        };
        const Ring rings[] = {{1.0, 0.22}, {0.66, 0.30}, {0.33, 0.45}};
        for (const Ring& ring : rings) {
            setRgb(cr, g.rgb, ring.alpha * alpha);
            for (int k = 0; k < 8; ++k) {
                const double a = k * std::numbers::pi / 4;
                cairo_save(cr);
                // Whole-pixel offsets keep each copy a plain blend, not a filtered resample.
                cairo_translate(cr, std::round(std::cos(a) * r * ring.radius), std::round(std::sin(a) * r * ring.radius));
                cairo_mask(cr, group);
                cairo_restore(cr);
            }
        }
    }
    cairo_set_source(cr, group);
    if (alpha < 1) cairo_paint_with_alpha(cr, alpha);
    else cairo_paint(cr);
    if (looked) {
        // A tint through the control's own coverage: no art of its own needed.
        if (pass.look.pressed) cairo_set_source_rgba(cr, 0, 0, 0, kPressedDarken * alpha);
        else cairo_set_source_rgba(cr, 1, 1, 1, kHoverLighten * alpha);
        cairo_mask(cr, group);
    }
}

}  // namespace et
