/*
 * Shares three helpers among the study's close-ups: spending an item at a place, building a part
 * that holds input off while it plays in, and deriving a pick-up's names from its item number.
 */
#include "games/slot1/pieces.h"

#include "framework/game_document.h"
#include "games/slot1/places.h"

namespace et::slot1 {

void useUp(const Clip& place, int item, const Flag& flag) {
    // Without a document nothing is done at all, so the flag is not set for an item that was not
    // used up.
    GameDocument* doc = hostedGame(place);
    if (!doc) return;
    setFlag(place, flag);
    if (Clip* c = doc->itemClip(item)) c->setAlpha(0);
    doc->useUpTappedItem();
}

std::unique_ptr<Clip> partAnimation(Timeline tl, int input_on) {
    const int last = tl.frames;
    auto c = std::make_unique<Clip>(std::move(tl));
    Clip* raw = c.get();
    raw->setFrameScript(1, [raw] { raw->stop(); });
    raw->setFrameScript(2, [raw] {
        if (GameDocument* doc = hostedGame(*raw)) doc->DisabledFunc();
    });
    const auto on = [raw] {
        if (GameDocument* doc = hostedGame(*raw)) doc->EnabledFunc();
    };
    // One script does both jobs when input returns on the last frame, as with 30 frames and
    // input_on 30.
    if (input_on == last) {
        raw->setFrameScript(last, [raw, on] {
            raw->stop();
            on();
        });
    } else {
        raw->setFrameScript(input_on, on);
        raw->setFrameScript(last, [raw] { raw->stop(); });
    }
    return c;
}

Placement pickUp(int item, const std::string& place_prefix, int frame, std::function<void(PickUp&)> then) {
    const std::string name = "obj" + std::to_string(item) + "_0";
    return pickUpAt(gameArt(), name, place_prefix + "." + name, {.item = item, .then = std::move(then)}, frame, frame);
}

}  // namespace et::slot1
