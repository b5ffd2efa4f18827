#include "render/art_library.h"

#include "render/stage_fit.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <malloc.h>

#include <librsvg/rsvg.h>

#include "platform/desktop/posix_file_system.h"
#include "render/asset_paths.h"
#include "render/painter.h"

namespace et {

namespace {

// 16 MiB. The size is checked once the file has been read, before it is parsed.
constexpr std::size_t kMaxSvgBytes = 16u << 20;
constexpr std::size_t kKeptDocuments = 6;
// Alpha above ~10% counts as painted for hit-testing.
constexpr std::uint32_t kHitAlpha = 25;

// Exact scales: a picture at rest is rasterised at the very scale it is
// drawn at, so it is copied pixel for pixel at any window size.
// The scales go in as their bits: the key is made for every picture a
// repaint draws, and printing two doubles cost more than the look-up.
std::string rasterKey(const std::string& id, double sx, double sy) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    key.reserve(id.size() + 34);
    auto add = [&key](char separator, double v) {
        key += separator;
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int shift = 60; shift >= 0; shift -= 4) key += kHex[(bits >> shift) & 0xf];
    };
    key += id;
    add('@', sx);
    add('x', sy);
    return key;
}

// The pixels a raster needs for an extent of this many device pixels: an edge
// mid-pixel takes the pixel it falls in.
int pixelsAcross(double extent) { return std::max(1, static_cast<int>(std::ceil(extent - 1e-6))); }

// Over the w x h whole pixels at the top left: a picture whose edge falls
// mid-pixel leaves a partly painted last column or row, which says nothing
// about what the picture covers.
bool allOpaque(cairo_surface_t* s, int w, int h) {
    // With no whole pixel to look at nothing can be claimed, so the picture counts as not opaque.
    if (w <= 0 || h <= 0) return false;
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

// A copy of the one pixel the w x h whole pixels share, or nothing when they differ.
CairoSurface onePixelIfUniform(cairo_surface_t* s, int w, int h) {
    // This also guards the read of the first pixel below, which needs at least one.
    if (w <= 0 || h <= 0) return CairoSurface();
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const std::uint32_t first = *reinterpret_cast<const std::uint32_t*>(data);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] != first) return CairoSurface();
    }
    CairoSurface one(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    if (cairo_surface_status(one.get()) != CAIRO_STATUS_SUCCESS) return CairoSurface();
    // Cairo needs a flush before its pixels are written directly and mark_dirty afterwards, or it
    // may go on using stale contents.
    cairo_surface_flush(one.get());
    *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(one.get())) = first;
    cairo_surface_mark_dirty(one.get());
    return one;
}

}  // namespace

bool Raster::opaqueOver(int x0, int y0, int x1, int y1) const {
    if (x0 < 0 || y0 < 0 || x1 > wholeWidth() || y1 > wholeHeight() || x1 <= x0 || y1 <= y0) return false;
    if (opaque) return true;
    if (uniform || !runs) return false;  // a uniform picture that is not opaque is so everywhere
    if (!runs->found) {
        const Pixels px = pixels();
        runs->rows.assign(static_cast<std::size_t>(wholeHeight()), {0, 0});
        for (int y = 0; y < wholeHeight(); ++y) {
            auto& best = runs->rows[static_cast<std::size_t>(y)];
            for (int x = 0, start = 0; x <= wholeWidth(); ++x) {
                if (x < wholeWidth() && (px.at(x, y) >> 24) == 0xff) continue;
                if (x - start > best.second - best.first) best = {start, x};
                start = x + 1;
            }
        }
        runs->found = true;
    }
    for (int y = y0; y < y1; ++y) {
        const auto& run = runs->rows[static_cast<std::size_t>(y)];
        if (run.first > x0 || run.second < x1) return false;
    }
    return true;
}

ArtLibrary::ArtLibrary(Log& log) : ArtLibrary(log, findAssetsRoot()) {}

ArtLibrary::ArtLibrary(Log& log, std::filesystem::path root, std::size_t cache_bytes)
    : log_(log), root_(std::move(root)), budget_(cache_bytes) {}

ArtLibrary::~ArtLibrary() = default;

const ArtLibrary::Info& ArtLibrary::info(const std::string& art_id) {
    if (auto it = info_.find(art_id); it != info_.end()) return it->second;
    // Stored before loading, so a failure is remembered as well and later calls return it without
    // reading the file again.
    Info& inf = info_[art_id];
    RsvgHandle* doc = document(art_id);
    if (!doc) return inf;
    gboolean has_viewbox = FALSE;
    RsvgRectangle vb{};
    rsvg_handle_get_intrinsic_dimensions(doc, nullptr, nullptr, nullptr, nullptr, &has_viewbox, &vb);
    double w = 0, h = 0;
    // The viewBox wins because it can start away from 0,0. Without one, the size in pixels is
    // taken with its origin at 0,0.
    if (has_viewbox) {
        inf.bounds = Rect{vb.x, vb.y, vb.width, vb.height};
    } else if (rsvg_handle_get_intrinsic_size_in_pixels(doc, &w, &h)) {
        inf.bounds = Rect{0, 0, w, h};
    }
    if (inf.bounds.empty()) {
        complain(art_id, "no viewBox or size");
        return inf;
    }
    inf.ok = true;
    return inf;
}

RsvgHandle* ArtLibrary::document(const std::string& art_id) {
    for (auto it = documents_.begin(); it != documents_.end(); ++it) {
        if (it->first != art_id) continue;
        documents_.splice(documents_.begin(), documents_, it);
        return documents_.front().second.get();
    }
    auto fail = [&](const std::string& why) -> RsvgHandle* {
        complain(art_id, why);
        return nullptr;
    };
    const auto file = artFile(root_, art_id);
    if (!file) return fail("not a valid art id");
    // Read as the stores read: close-on-exec, never a pipe or device, and
    // stopped at the cap rather than after it.
    PosixFileSystem disk;
    Result<FileRead> read = disk.readFile(*file, kMaxSvgBytes);
    if (!read) return fail(read.error());
    if (read.value().kind != FileRead::Kind::file) return fail("cannot read " + file->string() + ": not a file");
    const std::string& bytes = read.value().bytes;
    // From memory and without a base address: the art may refer to nothing outside itself.
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &err);
    if (!h) {
        const std::string why = err ? err->message : "unknown error";
        if (err) g_error_free(err);
        return fail("cannot parse " + file->string() + ": " + why);
    }
    ++parses_;
    documents_.emplace_front(art_id, GObjectPtr<RsvgHandle>(h));
    if (documents_.size() > kKeptDocuments) documents_.pop_back();
    return h;
}

void ArtLibrary::complain(const std::string& art_id, const std::string& why) {
    // insert() reports true only for a new id, so each picture is logged once, with the first
    // reason found.
    if (complained_.insert(art_id).second) log_.line("art " + art_id + ": " + why + ", drawn as nothing");
}

bool ArtLibrary::available(const std::string& art_id) { return info(art_id).ok; }

Rect ArtLibrary::bounds(const std::string& art_id) {
    const Info& inf = info(art_id);
    return inf.ok ? inf.bounds : Rect{};
}

Rect ArtLibrary::textBounds(const Clip& c) {
    if (c.text().empty()) return {};
    return texts_.place(c.text(), c.textStyle(), c.textBox()).painted;
}

CairoSurface ArtLibrary::renderArea(const std::string& art_id, const Info& inf, double sx, double sy, int left, int top,
                                    int w, int h) {
    RsvgHandle* doc = document(art_id);
    if (!doc) return CairoSurface();
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        complain(art_id, "cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " raster");
        return CairoSurface();
    }
    {
        CairoContext cr(surface.get());
        cairo_translate(cr, -left, -top);
        cairo_scale(cr, sx, sy);
        cairo_translate(cr, -inf.bounds.x, -inf.bounds.y);
        const RsvgRectangle viewport{inf.bounds.x, inf.bounds.y, inf.bounds.w, inf.bounds.h};
        GError* err = nullptr;
        if (!rsvg_handle_render_document(doc, cr, &viewport, &err)) {
            complain(art_id, std::string("cannot render: ") + (err ? err->message : "unknown error"));
            if (err) g_error_free(err);
        }
    }
    cairo_surface_flush(surface.get());
    ++renders_;
    rendered_pixels_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    return surface;
}

Raster ArtLibrary::render(const std::string& art_id, const Info& inf, double sx, double sy) {
    const int w = pixelsAcross(inf.bounds.w * sx), h = pixelsAcross(inf.bounds.h * sy);
    CairoSurface surface = renderArea(art_id, inf, sx, sy, 0, 0, w, h);
    if (!surface) return {};
    Raster out{.surface = std::move(surface), .bounds = inf.bounds, .scale_x = sx, .scale_y = sy, .width = w, .height = h};
    const int whole_w = out.wholeWidth(), whole_h = out.wholeHeight();
    out.opaque = allOpaque(out.surface.get(), whole_w, whole_h);
    if (CairoSurface one = onePixelIfUniform(out.surface.get(), whole_w, whole_h)) {
        out.surface = std::move(one);
        out.uniform = true;
    }
    if (!out.opaque && !out.uniform) out.runs = std::make_shared<Raster::OpaqueRuns>();
    return out;
}

Raster ArtLibrary::raster(const std::string& art_id, double scale_x, double scale_y) {
    // Written as !(x > 0) so that NaN is refused along with zero and negative scales.
    if (!(scale_x > 0) || !(scale_y > 0) || !std::isfinite(scale_x) || !std::isfinite(scale_y)) return {};
    const Info& inf = info(art_id);
    if (!inf.ok) return {};
    // A huge zoom gets a raster of bounded size, drawn enlarged.
    const double pixels = inf.bounds.w * scale_x * inf.bounds.h * scale_y;
    if (pixels > static_cast<double>(kMaxRasterPixels)) {
        // The square root shares the cut between both axes and keeps the proportions: at four
        // times the limit f is 0.5, which halves each side and quarters the area.
        const double f = std::sqrt(static_cast<double>(kMaxRasterPixels) / pixels);
        scale_x *= f;
        scale_y *= f;
    }
    // Done before the key is built, so all scales below the minimum share one cached raster.
    scale_x = std::max(scale_x, kMinScale);
    scale_y = std::max(scale_y, kMinScale);
    const std::string key = rasterKey(art_id, scale_x, scale_y);
    if (Entry* e = find(key)) return e->raster;
    Raster r = render(art_id, inf, scale_x, scale_y);
    // A failed render is not cached, so the next request tries again.
    if (!r) return r;
    const auto* s = r.surface.get();
    Entry e{.key = key, .raster = r};
    // Measured on the surface itself, so a uniform picture counts as one pixel, 4 bytes, whatever
    // size it is drawn at.
    e.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(const_cast<cairo_surface_t*>(s))) *
              static_cast<std::size_t>(cairo_image_surface_get_height(const_cast<cairo_surface_t*>(s)));
    insert(std::move(e));
    return r;
}

const ArtLibrary::Entry* ArtLibrary::hitTile(const std::string& art_id, const Info& inf, int tile_x, int tile_y) {
    const std::string key = art_id + "#hit" + std::to_string(tile_x) + "," + std::to_string(tile_y);
    if (Entry* e = find(key)) return e;
    const int art_w = pixelsAcross(inf.bounds.w), art_h = pixelsAcross(inf.bounds.h);
    const int left = tile_x * kHitTile, top = tile_y * kHitTile;
    const int w = std::min(kHitTile, art_w - left), h = std::min(kHitTile, art_h - top);
    if (w <= 0 || h <= 0) return nullptr;
    // Cut from the 1x picture if it is cached anyway; otherwise draw just
    // this tile: a tap asks about one pixel, and a whole backdrop costs tens
    // of ms to draw, a tile of it about one.
    Raster whole;
    if (Entry* e = find(rasterKey(art_id, 1, 1))) whole = e->raster;
    CairoSurface tile;
    if (!whole) {
        tile = renderArea(art_id, inf, 1, 1, left, top, w, h);
        if (!tile) return nullptr;
    }
    const Raster::Pixels px = whole ? whole.pixels()
                                    : Raster::Pixels{cairo_image_surface_get_data(tile.get()),
                                                     cairo_image_surface_get_stride(tile.get()), 1};
    const int from_x = whole ? left : 0, from_y = whole ? top : 0;
    const int row_bytes = (w + 7) / 8;
    Entry e{.key = key, .mask_w = w, .mask_h = h};
    e.bits.assign(static_cast<std::size_t>(row_bytes) * static_cast<std::size_t>(h), 0);
    bool all = true;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if ((px.at(from_x + x, from_y + y) >> 24) > kHitAlpha)
                e.bits[static_cast<std::size_t>(y * row_bytes + x / 8)] |= 1u << (x % 8);
            else
                all = false;
        }
    }
    if (all) {
        e.opaque = true;
        e.bits.clear();
        e.bits.shrink_to_fit();
    }
    e.bytes = e.bits.size() + sizeof(Entry);
    return &insert(std::move(e));
}

bool ArtLibrary::contains(const std::string& art_id, double x, double y) {
    const Info& inf = info(art_id);
    if (!inf.ok || !inf.bounds.contains(x, y)) return false;
    // A mask is made at 1x, where a picture wider or taller than an image can
    // be has no pixels to test (nor pixel numbers that fit an int): it takes no tap.
    if (inf.bounds.w > kMaxHitSide || inf.bounds.h > kMaxHitSide) return false;
    const int px = static_cast<int>(std::floor(x - inf.bounds.x));
    const int py = static_cast<int>(std::floor(y - inf.bounds.y));
    if (px < 0 || py < 0) return false;
    const Entry* m = hitTile(art_id, inf, px / kHitTile, py / kHitTile);
    if (!m) return false;
    if (m->opaque) return true;
    const int tx = px % kHitTile, ty = py % kHitTile;
    if (tx >= m->mask_w || ty >= m->mask_h) return false;
    const int row_bytes = (m->mask_w + 7) / 8;
    return (m->bits[static_cast<std::size_t>(ty * row_bytes + tx / 8)] >> (tx % 8)) & 1u;
}

// Looking an entry up also counts as using it: it moves to the front and gets the current frame,
// which protects it from eviction. splice() keeps list iterators valid, so index_ needs no update.
ArtLibrary::Entry* ArtLibrary::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->frame = frame_;
    return &*it->second;
}

// The key must not be in the cache yet, which both callers make sure of by calling find() first. A
// second entry with the same key would leave the older one in lru_ and in bytes_ but out of reach
// of index_.
ArtLibrary::Entry& ArtLibrary::insert(Entry e) {
    // Stamped before eviction runs, so the new entry cannot be evicted here and the reference
    // returned below is valid, even if it alone exceeds the budget.
    e.frame = frame_;
    bytes_ += e.bytes;
    lru_.push_front(std::move(e));
    index_[lru_.front().key] = lru_.begin();
    // A picture just rendered took tens of ms; handing the evicted ones'
    // space back costs far less, and freed rasters otherwise stay resident.
    if (evictOverBudget() > 0) malloc_trim(0);
    return lru_.front();
}

void ArtLibrary::beginFrame() {
    // Evicting before the frame number moves on spares what the frame just finished used, which
    // the next one is likely to need again.
    if (evictOverBudget() > 0) malloc_trim(0);
    ++frame_;
}

// Stopping at the first entry from this frame is enough, because find() and insert() put entries
// at the front and everything ahead of it is just as recent. The cache can therefore stay over
// budget while one frame needs more. Returns the bytes freed, so callers trim the heap only when
// something went.
std::size_t ArtLibrary::evictOverBudget() {
    std::size_t freed = 0;
    // Least recently used go first; what this frame uses stays.
    while (bytes_ > budget_ && !lru_.empty() && lru_.back().frame != frame_) {
        freed += lru_.back().bytes;
        bytes_ -= lru_.back().bytes;
        // The key lives in the entry, so index_ must be updated before the entry is destroyed.
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return freed;
}

void ArtLibrary::setCacheBytes(std::size_t bytes) {
    budget_ = bytes;
    // As after a resize: big rasters freed into the heap stay resident until handed back.
    if (evictOverBudget() > 0) malloc_trim(0);
}

std::size_t ArtLibrary::cacheBytesForWindow(int width_px, int height_px) {
    constexpr double kPictures = 3, kBytesPerPixel = 4;
    // No picture is larger than the stage as the window shows it: the bars
    // on the free sides hold none.
    const double scale = width_px > 0 && height_px > 0 ? StageFit::of(width_px, height_px).scale : 0;
    const double stage_pixels = std::floor(Stage::kWidth * scale) * std::floor(Stage::kHeight * scale);
    const auto bytes = static_cast<std::size_t>(stage_pixels * kBytesPerPixel * kPictures);
    return std::clamp(bytes, kMinWindowCacheBytes, kMaxWindowCacheBytes);
}

ArtLibraryStats ArtLibrary::stats() const {
    return ArtLibraryStats{.renders = renders_, .parses = parses_, .rendered_pixels = rendered_pixels_, .cached_bytes = bytes_,
                           .cached_entries = lru_.size()};
}

void ArtLibrary::dropRastersNotShown(const std::function<bool(std::string_view art_id)>& shown) {
    std::size_t freed = 0;
    for (auto it = lru_.begin(); it != lru_.end();) {
        const std::string_view key = it->key;
        if (it->frame == frame_ || !it->raster || shown(key.substr(0, key.rfind('@')))) {
            ++it;
            continue;
        }
        freed += it->bytes;
        bytes_ -= it->bytes;
        index_.erase(it->key);
        it = lru_.erase(it);
    }
    if (freed > 0) malloc_trim(0);
}

void ArtLibrary::dropRastersUnusedThisFrame() {
    for (auto it = lru_.begin(); it != lru_.end();) {
        // Hit masks have no raster and are kept whatever their age, since they do not depend on
        // the window's scale.
        if (it->frame == frame_ || !it->raster) {
            ++it;
            continue;
        }
        bytes_ -= it->bytes;
        index_.erase(it->key);
        it = lru_.erase(it);
    }
    // Big rasters come back to the heap rather than the system once the
    // allocator has raised its mmap threshold; hand the space back.
    malloc_trim(0);
}

// info_ and complained_ are kept, so bounds stay known and old complaints are not logged again.
// The next raster() has to read and parse its file anew.
void ArtLibrary::dropCache() {
    lru_.clear();
    index_.clear();
    bytes_ = 0;
    documents_.clear();
}

}  // namespace et
