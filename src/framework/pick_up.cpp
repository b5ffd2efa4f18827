#include "framework/pick_up.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/game_flags.h"
#include "framework/inventory_bar.h"

namespace et {

PickUp::PickUp(int item, std::string art, std::function<void(PickUp&)> then)
    : Clip(Timeline{.art = {{1, std::move(art)}}}), item_(item), then_(std::move(then)) {
    // Taken anywhere in the item's box, as in the bar.
    setHitArea(Rect{0, 0, InventoryBar::kSlotSize, InventoryBar::kSlotSize});
    setFrameScript(1, [this] {
        stop();
        refresh();
    });
}

void PickUp::refresh() {
    if (flagSet(*this, takenFlag(item_))) {
        handCursor = false;
        off(EventType::Tap, *this, "take");
        setVisible(false);
        return;
    }
    setVisible(true);
    makeButton(*this);
    on(EventType::Tap, *this, "take", [this](const Event&) { take(); });
}

void PickUp::take() {
    GameDocument* doc = hostedGame(*this);
    // A second tap before the picture is gone gives nothing more.
    if (!doc || flagSet(*this, takenFlag(item_))) return;
    setFlag(*this, takenFlag(item_));
    doc->eff(*this);
    doc->subtakeInv(item_);
    setVisible(false);
    off(EventType::Tap, *this, "take");
    if (then_) then_(*this);
}

}  // namespace et
