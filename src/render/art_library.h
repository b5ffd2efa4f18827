#pragma once
// The art: SVG files under the assets folder, looked up by id
// ("shell/title_bg" -> assets/shell/title_bg.svg), rasterised once per device
// scale and kept in a cache bounded in bytes. It also answers the runtime's
// shape questions (bounds, hit shape, pixel overlap) from the same pictures.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/art_shapes.h"
#include "platform/log.h"
#include "render/cairo_ptr.h"
#include "render/text_layouts.h"

typedef struct _RsvgHandle RsvgHandle;

namespace et {

class Painter;

// A picture rasterised at one scale.
struct Raster {
    CairoSurface surface;  // ARGB32, premultiplied; pixel (0,0) is the bounds' top-left corner
    Rect bounds;           // the art's viewBox, in its own coordinates
    double scale_x = 1, scale_y = 1;  // pixels per art unit
    int width = 0, height = 0;  // the pixels the picture touches
    // Every whole pixel (see wholeWidth) fully painted: nothing under them shows.
    bool opaque = false;
    // Every whole pixel the same (a fade's veil, a plain backing): the surface
    // then holds that one pixel, to be repeated over the picture's extent,
    // instead of a full-window copy of it.
    bool uniform = false;
    // The picture's extent in pixels, and the pixels it covers whole: at a
    // scale that puts its edge mid-pixel, the last column or row is partly painted.
    double exactWidth() const { return bounds.w * scale_x; }
    double exactHeight() const { return bounds.h * scale_y; }
    int wholeWidth() const { return static_cast<int>(exactWidth() + 1e-6); }
    int wholeHeight() const { return static_cast<int>(exactHeight() + 1e-6); }
    explicit operator bool() const { return bool(surface); }
    // Whether every pixel of columns [x0, x1) and rows [y0, y1) is fully
    // painted. Answered from each row's longest fully painted run, found the
    // first time a picture that is not opaque all over is asked.
    bool opaqueOver(int x0, int y0, int x1, int y1) const;
    struct OpaqueRuns {
        bool found = false;
        std::vector<std::pair<int, int>> rows;  // [first, end) of each row's run
    };
    std::shared_ptr<OpaqueRuns> runs;  // shared by the copies of one picture
    // Reads the premultiplied ARGB of pixel (x, y), 0 <= x < width, 0 <= y < height.
    struct Pixels {
        const unsigned char* data;
        std::ptrdiff_t stride;  // 0 for a uniform picture: its one pixel stands for all
        int step;
        std::uint32_t at(int x, int y) const {
            return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x * step];
        }
    };
    Pixels pixels() const {
        cairo_surface_t* s = surface.get();
        return Pixels{cairo_image_surface_get_data(s), uniform ? 0 : cairo_image_surface_get_stride(s), uniform ? 0 : 1};
    }
};

struct ArtLibraryStats {
    std::size_t renders = 0;        // SVG rasterisations so far
    std::size_t parses = 0;         // SVG documents parsed so far
    std::size_t rendered_pixels = 0;  // pixels those rasterisations covered
    std::size_t cached_bytes = 0;   // rasters and hit masks held now
    std::size_t cached_entries = 0;
};

class ArtLibrary final : public ArtShapes {
public:
    // A full-screen picture at 960 x 640 is 2.4 MB; this keeps a screen's
    // worth at a large window plus the screens next to it. Runs without a
    // window keep it; a window sets cacheBytesForWindow() instead.
    static constexpr std::size_t kDefaultCacheBytes = 24u << 20;
    static constexpr std::size_t kMinWindowCacheBytes = 4u << 20;
    static constexpr std::size_t kMaxWindowCacheBytes = 24u << 20;
    // About three full-stage pictures at the window's scale (a screen's background and a close-up
    // or the pieces over it, and one picture more: the screen just left, or
    // an animation's other frames), within [kMinWindowCacheBytes,
    // kMaxWindowCacheBytes]. Screens passed earlier are drawn afresh if the
    // player comes back: a first raster of a screen is within a frame's time.
    static std::size_t cacheBytesForWindow(int width_px, int height_px);
    // Scales are taken as they come (the painter rounds a scaled clip's to a
    // few levels itself), down to this least one.
    static constexpr double kMinScale = 1.0 / 64;
    // Above this a raster is made at a lower scale and drawn enlarged.
    static constexpr std::size_t kMaxRasterPixels = 4u << 20;

    // Art under the folder findAssetsRoot() picks.
    explicit ArtLibrary(Log& log);
    ArtLibrary(Log& log, std::filesystem::path root, std::size_t cache_bytes = kDefaultCacheBytes);
    ~ArtLibrary() override;
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Whether the id names a readable SVG (a failure is logged once per id).
    bool available(const std::string& art_id);
    // The picture at this many device pixels per art unit; empty when
    // the art is missing or broken.
    Raster raster(const std::string& art_id, double scale_x, double scale_y);

    // Rasters used from now on stay cached until the next frame begins, even
    // over the byte bound, so one screen never evicts its own pictures. A new
    // frame first lets go of what took the cache over its bound, sparing the
    // frame before (the screen on show), so a screen that needed more than
    // the bound does not keep it once the player has moved on.
    void beginFrame();
    // Changes the byte bound. A smaller one lets the least recently used
    // pictures go at once, but never what the current frame uses.
    void setCacheBytes(std::size_t bytes);
    std::size_t cacheBytes() const { return budget_; }
    ArtLibraryStats stats() const;
    // Forgets every raster and hit mask (bounds and parsed-file facts stay).
    void dropCache();
    // Forgets the rasters this frame did not use (hit masks stay): after the
    // window changed size the old scale's pictures are dead weight.
    void dropRastersUnusedThisFrame();
    // Forgets the pictures (at any scale) of art that `shown` says nothing
    // shows any more, but none this frame used: screens left behind.
    void dropRastersNotShown(const std::function<bool(std::string_view art_id)>& shown);

    // The texts' layouts, shared by the painter and textBounds().
    TextLayouts& texts() { return texts_; }

    // ---- ArtShapes
    Rect bounds(const std::string& art_id) override;
    Rect textBounds(const Clip& c) override;
    bool contains(const std::string& art_id, double x, double y) override;
    bool overlap(const Clip& a, const Clip& b) override;

private:
    struct Info {
        bool ok = false;
        Rect bounds;
    };
    struct Entry {
        std::string key;
        Raster raster;                 // a picture, or
        std::vector<std::uint8_t> bits;  // a hit mask tile: one bit per 1x pixel, rows padded to bytes
        bool opaque = false;           // a hit mask tile with every bit set (kept without bits)
        int mask_w = 0, mask_h = 0;
        std::size_t bytes = 0;
        std::uint64_t frame = 0;
    };
    using Lru = std::list<Entry>;

    const Info& info(const std::string& art_id);
    RsvgHandle* document(const std::string& art_id);  // parsed, from a small cache
    Raster render(const std::string& art_id, const Info& inf, double scale_x, double scale_y);
    // The w x h device pixels from (left, top) of the art drawn at the scale.
    CairoSurface renderArea(const std::string& art_id, const Info& inf, double scale_x, double scale_y, int left, int top,
                            int w, int h);
    Entry* find(const std::string& key);
    Entry& insert(Entry e);
    // Drops least recently used entries until within the bound or only the
    // current frame's are left; returns the bytes let go.
    std::size_t evictOverBudget();
    // Hit masks are made a square of 1x pixels at a time, as taps ask for them.
    static constexpr int kHitTile = 64;
    static constexpr double kMaxHitSide = 32767;  // the largest image side cairo makes
    const Entry* hitTile(const std::string& art_id, const Info& inf, int tile_x, int tile_y);
    // Logs a problem with an id the first time only: a broken picture shown
    // every frame must not flood the log.
    void complain(const std::string& art_id, const std::string& why);

    Log& log_;
    std::filesystem::path root_;
    std::size_t budget_;
    // Asked for every clip a repaint passes: hashed, as the ids share long prefixes.
    std::unordered_map<std::string, Info> info_;
    std::set<std::string> complained_;
    // Parsed documents are big next to their facts: keep only the last few,
    // which covers re-rasterising a screen's pictures after a resize.
    std::list<std::pair<std::string, GObjectPtr<RsvgHandle>>> documents_;
    Lru lru_;  // most recently used first
    std::unordered_map<std::string, Lru::iterator> index_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::size_t renders_ = 0, parses_ = 0, rendered_pixels_ = 0;
    TextLayouts texts_;
    std::unique_ptr<Painter> silhouettes_;  // draws clips' shapes for overlap(), made on first use
};

}  // namespace et
