#include "framework/pick_up.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/inventory_bar.h"

namespace et {

Flag takenFlagOf(const PickUpRow& row) { return row.flag.none() ? takenFlag(row.item) : row.flag; }

PickUp::PickUp(PickUpRow row, std::string art)
    : Clip(Timeline{.art = {{1, std::move(art)}}}), row_(std::move(row)), flag_(takenFlagOf(row_)) {
    // Taken anywhere in the item's box, as in the bar.
    setHitArea(Rect{0, 0, InventoryBar::kSlotSize, InventoryBar::kSlotSize});
    setFrameScript(1, [this] {
        stop();
        refresh();
    });
}

EventType PickUp::takenBy() const {
    const GameDocument* doc = hostedGame(*this);
    const PickUpWay way = doc ? doc->layout().pick_up : PickUpWay{};
    return row_.counting ? way.counted : way.plain;
}

void PickUp::disarm() {
    handCursor = false;
    off(EventType::Tap, *this, "take");
    off(EventType::Press, *this, "take");
}

void PickUp::refresh() {
    if (taken()) {
        disarm();
        setVisible(false);
        return;
    }
    setVisible(true);
    makeButton(*this);
    on(takenBy(), *this, "take", [this](const Event&) { take(); });
}

void PickUp::take() {
    GameDocument* doc = hostedGame(*this);
    // A second tap before the picture is gone gives nothing more.
    if (!doc || taken()) return;
    const PickUpWay& way = doc->layout().pick_up;
    setFlag(*this, flag_);
    if (way.leaves_zoom && !row_.keeps_zoom) doc->TopCount() = 0;
    bool first_counted = false;
    if (row_.counting) {
        double* count = way.count.in(doc->state());
        first_counted = !count || *count <= 0;
        if (count) *count += 1;
    }
    if (way.shrinks) doc->eff(*this);
    setVisible(false);
    disarm();
    if (row_.before) row_.before(*this);
    if (row_.counting) {
        if (way.show_count) way.show_count(*doc);
        // The first held brings the item into the bar; a later one only raises its count.
        if (first_counted) doc->subtakeInv(row_.item);
        else if (way.later_counted_fly) doc->showPickUpPicture(row_.item);
    } else {
        doc->subtakeInv(row_.item);
    }
    if (row_.then) row_.then(*this);
}

Placement pickUpAt(const GameArt& art, std::string name, const std::string& key, PickUpRow row, int first, int last) {
    if (art.pick_ups_at_picture_size) {
        const Rect b = art.box(key);
        return Placement{.name = std::move(name),
                         .make = [row = std::move(row), b, pic = art.item(row.item)]() -> std::unique_ptr<Clip> {
                             auto p = std::make_unique<PickUp>(row, pic);
                             // The placement draws the item's 80-unit picture at its own size from
                             // the box's corner; a press lands anywhere as tall as the box's shape.
                             p->setHitArea(Rect{0, 0, 80, b.w > 0 ? 80 * b.h / b.w : 80});
                             return p;
                         },
                         .first = first,
                         .last = last,
                         .x = b.x,
                         .y = b.y};
    }
    return art.placeAt(
        std::move(name), key, [row, pic = art.item(row.item)] { return std::make_unique<PickUp>(row, pic); }, first,
        last);
}

}  // namespace et
