#include "render/text_layouts.h"

#include <iterator>

namespace et {

namespace {
constexpr std::size_t kKeptLayouts = 256;
}

TextLayouts::TextLayouts() {
    context_ = GObjectPtr<PangoContext>(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Lay out in stage units with no hinting of metrics or positions, so that
    // line breaks and widths are the same at every window size.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_.get(), opts);
    cairo_font_options_destroy(opts);
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

PangoLayout* TextLayouts::layout(const std::string& text, const TextStyle& style) {
    const Key key{text, style.size, style.bold, style.serif, static_cast<int>(style.align), style.width};
    auto it = layouts_.find(key);
    if (it != layouts_.end()) {
        it->second.frame = frame_;
        return it->second.layout.get();
    }
    if (PangoLayout* again = reuse(key)) return again;
    GObjectPtr<PangoLayout> l(pango_layout_new(context_.get()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.serif ? "DejaVu Serif" : "DejaVu Sans");
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(l.get(), font);
    pango_font_description_free(font);
    if (style.width > 0) {
        pango_layout_set_width(l.get(), static_cast<int>(style.width * PANGO_SCALE));
        pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD_CHAR);
    }
    const PangoAlignment align = style.align == TextStyle::Align::Centre  ? PANGO_ALIGN_CENTER
                                 : style.align == TextStyle::Align::Right ? PANGO_ALIGN_RIGHT
                                                                          : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(l.get(), align);
    setText(l.get(), text);
    PangoLayout* raw = l.get();
    layouts_.emplace(key, Entry{std::move(l), frame_});
    return raw;
}

PangoLayout* TextLayouts::reuse(const Key& key) {
    // A text that changes (a countdown's digits) takes over the layout of
    // its last text in the same style, not drawn this frame: the font and
    // settings stay, only the text is set, and no stale layout piles up.
    auto sameStyle = [&](const Key& k) {
        return std::get<1>(k) == std::get<1>(key) && std::get<2>(k) == std::get<2>(key) &&
               std::get<3>(k) == std::get<3>(key) && std::get<4>(k) == std::get<4>(key) &&
               std::get<5>(k) == std::get<5>(key);
    };
    auto best = layouts_.end();
    for (auto it = layouts_.begin(); it != layouts_.end(); ++it)
        if (it->second.frame < frame_ && sameStyle(it->first) &&
            (best == layouts_.end() || it->second.frame > best->second.frame))
            best = it;
    if (best == layouts_.end()) return nullptr;
    auto node = layouts_.extract(best);
    node.key() = key;
    node.mapped().frame = frame_;
    PangoLayout* l = node.mapped().layout.get();
    setText(l, std::get<0>(key));
    layouts_.insert(std::move(node));
    return l;
}

void TextLayouts::setText(PangoLayout* l, const std::string& text) {
    // Invalid UTF-8 from content would make Pango complain each frame; show it as far as it is valid.
    const char* end = nullptr;
    g_utf8_validate(text.data(), static_cast<gssize>(text.size()), &end);
    pango_layout_set_text(l, text.data(), static_cast<int>(end - text.data()));
}

TextLayouts::Placed TextLayouts::place(const std::string& text, const TextStyle& style, const Rect& box) {
    PangoLayout* l = layout(text, style);
    PangoRectangle ink, logical;
    pango_layout_get_extents(l, &ink, &logical);
    Placed out{l, box.x, box.y, {}};
    if (style.width <= 0) {
        const double w = logical.width / static_cast<double>(PANGO_SCALE);
        if (style.align == TextStyle::Align::Centre) out.x += (box.w - w) / 2;
        else if (style.align == TextStyle::Align::Right) out.x += box.w - w;
    }
    const double s = PANGO_SCALE;
    out.painted = Rect{out.x + ink.x / s, out.y + ink.y / s, ink.width / s, ink.height / s};
    return out;
}

void TextLayouts::beginFrame() {
    if (layouts_.size() > kKeptLayouts) {
        for (auto it = layouts_.begin(); it != layouts_.end();)
            it = it->second.frame == frame_ ? std::next(it) : layouts_.erase(it);
    }
    ++frame_;
}

}  // namespace et

// Fontconfig keeps its font lists for the life of the process and never frees
// them, and libdbus (which SDL's video opens) keeps one buffer the same way,
// so a leak-checked build would fail every run that draws. Only sanitizer
// builds carry this; it lives here because every program that draws links
// this file (a hook in an otherwise unused object would not be linked).
#if defined(__SANITIZE_ADDRESS__)
#define ET_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ET_LEAK_CHECKED 1
#endif
#endif
#ifdef ET_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif
