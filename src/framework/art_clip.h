#pragma once
// Placements of plain pictures and buttons: a clip whose frames show art.
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"

namespace et {

// A one-frame clip showing one picture ("shell/btn_play").
std::unique_ptr<Clip> artClip(const std::string& art_id);
// A clip with one picture per frame; "" shows nothing on that frame.
std::unique_ptr<Clip> framesClip(const std::vector<std::string>& frame_art);

struct ArtPlacement {
    std::string name;
    std::string art;
    int first = 1, last = 0;
    double x = 0, y = 0;
    bool visible = true;
};
Placement placeArt(ArtPlacement p);

// A text field: a clip that shows Pango text in a box.
std::unique_ptr<Clip> textClip(Rect box, TextStyle style, std::string text = {});

// Gives a control the hand cursor and takes it out of keyboard focus order.
void makeButton(Clip& c);

}  // namespace et
