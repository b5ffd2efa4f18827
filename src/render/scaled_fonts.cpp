/*
 * Clears the default Pango font map's cache when Fontconfig backs it; other maps stay untouched.
 */
#include "render/scaled_fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace et {

void forgetScaledFonts() {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(map));
}

}  // namespace et
