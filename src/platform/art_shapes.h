#pragma once
// What the runtime needs to know of art to hit-test it: the drawing layer
// answers from the rasterised pictures, tests from plain rectangles.
#include <string>

#include "platform/clip.h"

namespace et {

class ArtShapes {
public:
    virtual ~ArtShapes() = default;
    // Bounds of a picture in its own coordinates (empty when unknown).
    virtual Rect bounds(const std::string& art_id) = 0;
    // Whether the picture is painted at this point of its own coordinates.
    virtual bool contains(const std::string& art_id, double x, double y) = 0;
    // The box a clip's text paints, in its own coordinates (text may spill
    // out of its text box); empty when it has no text.
    virtual Rect textBounds(const Clip& c) { return c.text().empty() ? Rect{} : c.textBox(); }
    // Whether two shown clips overlap in at least one painted pixel.
    virtual bool overlap(const Clip& a, const Clip& b) = 0;
};

}  // namespace et
