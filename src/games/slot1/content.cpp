#include "games/slot1/content.h"

namespace et {

GameContent slot1Content() {
    GameContent c;
    // Scene, right arrow's target, left arrow's target ("" = none).
    c.scenes = {
        {.label = "main", .right = "f1", .left = ""},
        {.label = "f1", .right = "f2", .left = "main"},
        {.label = "f2", .right = "f3", .left = "f1"},
        {.label = "f3", .right = "", .left = "f2"},
    };
    c.bar = verticalBar(6, 100, 4, 6);
    // Frame 1 is the closed panel, the others the item close-ups.
    c.panel.art = {"", "", "", "", "", "", "", ""};
    return c;
}

}  // namespace et
