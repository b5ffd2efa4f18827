/*
 * Builds clips for pictures and text, and a Placement that makes its picture clip on demand
 * through a stored function.
 */
#include "framework/art_clip.h"

namespace et {

std::unique_ptr<Clip> artClip(const std::string& art_id) {
    return std::make_unique<Clip>(Timeline{.frames = 1, .art = {{1, art_id}}});
}

std::unique_ptr<Clip> framesClip(const std::vector<std::string>& frame_art) {
    Timeline tl{.frames = static_cast<int>(frame_art.size())};
    // Frames count from 1, so frame_art[0] lands on frame 1.
    for (std::size_t i = 0; i < frame_art.size(); ++i) tl.art[static_cast<int>(i) + 1] = frame_art[i];
    auto c = std::make_unique<Clip>(tl);
    Clip* raw = c.get();
    // Holds the clip on its first frame, so it does not run through its pictures unasked. The
    // script belongs to the clip itself, hence the plain pointer.
    raw->setFrameScript(1, [raw] { raw->stop(); });
    return c;
}

Placement placeArt(ArtPlacement p) {
    return Placement{.name = p.name,
                     .make = [art = p.art] { return artClip(art); },
                     .first = p.first,
                     .last = p.last,
                     .x = p.x,
                     .y = p.y,
                     .visible = p.visible};
}

std::unique_ptr<Clip> textClip(Rect box, TextStyle style, std::string text) {
    auto c = std::make_unique<Clip>();
    c->setTextBox(box);
    c->setTextStyle(style);
    c->setText(std::move(text));
    return c;
}

void makeButton(Clip& c) {
    c.handCursor = true;
}

}  // namespace et
