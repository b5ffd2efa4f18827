/*
 * Places a close-up's own zoom-out button and locks or unlocks the one in the view three parents
 * up.
 */
#include "framework/puzzle_face.h"

#include "framework/art_clip.h"

namespace et {

Placement faceDownButton(int first, int last) {
    return placeArt(
        {.name = "Down_btn", .art = "framework/zoom_out", .first = first, .last = last, .x = 820, .y = 496});
}

void setViewDownInput(const Clip& closeup, bool on) {
    const Clip* spot = closeup.parent();
    const Clip* group = spot ? spot->parent() : nullptr;
    const Clip* view = group ? group->parent() : nullptr;
    // A missing ancestor or button makes this a no-op.
    if (Clip* d = view ? view->child("Down_btn") : nullptr) d->setInputLocked(!on);
}

}  // namespace et
