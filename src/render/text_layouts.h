#pragma once
// Pango layouts of the clips' texts, kept between frames: shaping a string is
// the costly part of drawing it, and most texts do not change.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <pango/pangocairo.h>

#include "platform/clip.h"
#include "render/cairo_ptr.h"

namespace et {

class TextLayouts {
public:
    TextLayouts();
    TextLayouts(const TextLayouts&) = delete;
    TextLayouts& operator=(const TextLayouts&) = delete;

    // A layout in stage units (1 unit = 1 pixel at 960 x 640): DejaVu Sans or
    // Serif, wrapped at style.width when that is set. Valid until the next
    // beginFrame().
    PangoLayout* layout(const std::string& text, const TextStyle& style);
    // Where a clip's text is drawn: its layout's top-left corner in the
    // clip's own coordinates (unwrapped text is aligned within the box) and
    // the box its ink takes there.
    struct Placed {
        PangoLayout* layout = nullptr;
        double x = 0, y = 0;
        Rect painted;
    };
    Placed place(const std::string& text, const TextStyle& style, const Rect& box);
    // Layouts unused in the last frame are dropped once there are many.
    void beginFrame();
    // Drops every layout (and the fonts they hold).
    void clear() { layouts_.clear(); }
    std::size_t size() const { return layouts_.size(); }

private:
    using Key = std::tuple<std::string, double, bool, bool, int, double>;
    struct Entry {
        GObjectPtr<PangoLayout> layout;
        std::uint64_t frame = 0;
    };
    // The layout of another text in the key's style, unused this frame, given the key's text.
    PangoLayout* reuse(const Key& key);
    static void setText(PangoLayout* l, const std::string& text);
    GObjectPtr<PangoContext> context_;
    std::map<Key, Entry> layouts_;
    std::uint64_t frame_ = 1;
};

}  // namespace et
