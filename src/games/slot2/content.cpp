#include "games/slot2/content.h"

namespace et {

GameContent slot2Content() {
    GameContent c;
    // Scene, right arrow's target, left arrow's target ("" = none).
    c.scenes = {
        {.label = "main", .right = "f1", .left = ""},
        {.label = "f1", .right = "f2", .left = "main"},
        {.label = "f2", .right = "f3", .left = "f1"},
        {.label = "f3", .right = "f4", .left = "f2"},
        {.label = "f4", .right = "f5", .left = "f3"},
        {.label = "f5", .right = "", .left = "f4"},
    };
    c.bar = verticalBar(6, 84, 4, 6);
    // Frame 1 is the closed panel, the others the item close-ups.
    c.panel.art = {"", "", "", "", "", "", ""};
    // The close-up rule: item, the frame it opens, the frames that block it.
    c.close_ups = {
        {.items = {11}, .frame = 2, .blocked_by = {3, 4, 5, 6, 7}},
        {.items = {13}, .frame = 3, .blocked_by = {2, 4, 5, 6, 7}},
        {.items = {23}, .frame = 4, .blocked_by = {2, 3, 5, 6, 7}},
        {.items = {25}, .frame = 5, .blocked_by = {2, 3, 4, 5, 6, 7}},
        {.items = {22}, .frame = 6, .blocked_by = {2, 3, 4, 5, 7}},
        {.items = {3}, .frame = 7, .blocked_by = {2, 3, 4, 5, 6}},
    };
    return c;
}

}  // namespace et
