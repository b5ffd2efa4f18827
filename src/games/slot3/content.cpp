#include "games/slot3/content.h"

namespace et {

GameContent slot3Content() {
    GameContent c;
    // Scene, right arrow's target, left arrow's target ("" = none).
    c.scenes = {
        {.label = "main", .right = "f1", .left = ""},
        {.label = "f1", .right = "f2", .left = "main"},
        {.label = "f2", .right = "", .left = "f1"},
    };
    // Above the advert banner's strip along the bottom (50 units), out of its way.
    c.bar = horizontalBar(260, 490, 4, 3);
    // Frame 1 is the closed panel, the others the item close-ups.
    c.panel.art = {"", "", "", ""};
    return c;
}

}  // namespace et
