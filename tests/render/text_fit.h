#pragma once
// How a clip's words lie on the picture they are drawn on, at the size they
// are drawn: how many rows they take, and what is left between the ink and the
// picture's ends (negative where the words run past them).
#include <pango/pango.h>

#include "platform/clip.h"
#include "render/text_layouts.h"

namespace et::test {

struct TextFit {
    int rows = 0;
    double left = 0, right = 0;  // from the face's left end to the ink, from the ink to its right end
    double below = 0;            // from the last row's foot to the face's bottom
};

// `label`'s text box is in the same units as `face`, the picture the words sit on.
inline TextFit textFit(TextLayouts& layouts, const Clip& label, const Rect& face) {
    PangoLayout* layout = layouts.layout(label.text(), label.textStyle());
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const double left = label.textBox().x + ink.x;
    return TextFit{.rows = pango_layout_get_line_count(layout),
                   .left = left - face.x,
                   .right = face.x + face.w - (left + ink.width),
                   .below = face.y + face.h - (label.textBox().y + logical.height)};
}

}  // namespace et::test
