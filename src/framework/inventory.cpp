/*
 * Moves items into, around and out of the bar, keeping the clips in step with the document's
 * order, which is the list of held items. Index a in that list belongs on slot marker a, so each
 * change edits the order first and then calls layOut or settleOnSlots to move the clips. Neither
 * touches an item outside the order, so a removed item stays where it was parked. A tap goes
 * through itemTapped, which records the item, selects it and opens its close-up; give checks the
 * item and then runs the arrival that suits the bar's motion.
 */
#include "framework/inventory.h"

#include <algorithm>

#include "framework/close_up_panel.h"
#include "framework/game_document.h"
#include "framework/inventory_bar.h"
#include "framework/saved_game.h"
#include "framework/try_feedback.h"
#include "platform/runtime.h"
#include "platform/sound.h"

namespace et {

namespace {
// Parking positions, in the coordinates of the bar's item layer.
constexpr double kFlightParkX = -100;    // a new item while `called` flies (paged bar)
constexpr double kSlideStartX = 30;      // a new item before it slides in (sliding bar)
constexpr double kTakenAwayX = -500;     // taken away
constexpr double kUsedX = 1500, kUsedY = 1000;  // used up (paged bar)
constexpr double kTakenOutY = 1500;      // used up or taken out (sliding bar)
constexpr double kPickUpParkX = -500;
}  // namespace

InventoryBar* Inventory::bar() const { return doc_.childAs<InventoryBar>("pannals"); }

// Items count from 1 (md1) and slots from 0 (nn0). The result is null while the bar or its content
// is absent, so callers test it.
Clip* Inventory::itemClip(int n) const {
    InventoryBar* b = bar();
    Clip* content = b ? b->content() : nullptr;
    return content ? content->child("md" + std::to_string(n)) : nullptr;
}

Clip* Inventory::slotMarker(int a) const {
    InventoryBar* b = bar();
    Clip* content = b ? b->content() : nullptr;
    return content ? content->child("nn" + std::to_string(a)) : nullptr;
}

Clip* Inventory::pickUpPicture() const { return doc_.child("called"); }

bool Inventory::isSelected(int n) const {
    Clip* item = itemClip(n);
    return item && item->currentFrame() == 2;
}

void Inventory::forgetTap() {
    tapped_ = 0;
    selection_shown_ = false;
}

// Puts held items on their slots at once, without a tween. An order of {4, 2} puts md4 on nn0 and
// md2 on nn1. The bar is refreshed last because its page count depends on how many items are held.
void Inventory::layOut() {
    // An item shaking in the bar is put back first, so the layout's place is where it stays.
    doc_.feedback().settle();
    const std::vector<int>& items = doc_.order();
    for (std::size_t a = 0; a < items.size(); ++a) {
        Clip* item = itemClip(items[a]);
        Clip* marker = slotMarker(static_cast<int>(a));
        if (!item) continue;
        if (!marker) {
            // More held items than slots: the game's layout is short of markers.
            if (doc_.runtime()) doc_.runtime()->log.line("inventory: no slot marker nn" + std::to_string(a));
            continue;
        }
        item->setPosition(marker->x(), marker->y());
    }
    if (InventoryBar* b = bar()) b->refresh();
}

void Inventory::unlightSlots() {
    for (std::size_t a = 0; a < doc_.order().size(); ++a)
        if (Clip* marker = slotMarker(static_cast<int>(a))) marker->gotoAndStop(1);
}

// Resets what the bar shows but leaves tapped_ alone, so the item tapped last can still be used up
// afterwards.
void Inventory::deselectAll() {
    for (int n = 1; n <= doc_.total; ++n)
        if (Clip* item = itemClip(n)) item->gotoAndStop(1);
    unlightSlots();
}

void Inventory::armItems() {
    const bool paged = doc_.layout().bar_motion == BarMotion::Page;
    for (int n = 1; n <= doc_.total; ++n) {
        auto* item = dynamic_cast<ItemClip*>(itemClip(n));
        if (!item) continue;
        item->focusable = false;
        item->free = 0;
        if (paged) item->handCursor = true;
        item->on(EventType::Press, doc_, "pannalscontentclicks", [this, item](const Event&) { itemTapped(*item); });
    }
}

// The id alone is not enough: the clip found under that number must be this very object, otherwise
// the result is 0 and the tap is ignored.
int Inventory::numberOf(const ItemClip& item) const {
    return item.id >= 1 && item.id <= doc_.total && itemClip(item.id) == &item ? item.id : 0;
}

void Inventory::itemTapped(ItemClip& item) {
    const int n = numberOf(item);
    if (n == 0) return;
    // The selected item tapped again lets go of it, so a player can always get
    // back to holding nothing; unless that tap opens its close-up, which is
    // then what the player asked for.
    const bool lets_go = item.currentFrame() == 2 && !doc_.closeUp().wouldShowAnotherFrame(n);
    // The tap is recorded before the early return below, so an item that is let go still counts as
    // the one tapped last.
    doc_.ans = n;
    tapped_ = n;
    item.setAlpha(1);
    const Point touch = doc_.runtime() ? doc_.runtime()->stage.pointer() : Point{};
    doc_.valx = touch.x;
    doc_.valy = touch.y;
    if (lets_go) {
        deselectAll();
        return;
    }
    if (doc_.layout().bar_motion == BarMotion::Page) selectOnPagedBar(item, n);
    else selectOnSlidingBar(item);
    doc_.onItemSelected();
    doc_.closeUp().openFor(n);
}

void Inventory::selectOnPagedBar(ItemClip& item, int n) {
    // `called` shows the item selected, and its slot lights up.
    selection_shown_ = true;
    if (Clip* c = pickUpPicture()) c->gotoAndStop(n);
    // This must come before the item goes to frame 2, since it sends every item back to frame 1.
    deselectAll();
    item.gotoAndStop(2);
    const std::vector<int>& items = doc_.order();
    if (auto it = std::find(items.begin(), items.end(), n); it != items.end())
        if (Clip* marker = slotMarker(static_cast<int>(it - items.begin()))) marker->gotoAndStop(2);
}

void Inventory::selectOnSlidingBar(ItemClip& item) {
    for (int k = 1; k <= doc_.total; ++k)
        if (Clip* other = itemClip(k)) other->gotoAndStop(1);
    item.gotoAndStop(2);
}

// All checks come before the sound and before any change, so a refused item leaves the order and
// the screen as they were.
void Inventory::give(int n) {
    Clip* item = itemClip(n);
    InventoryBar* b = bar();
    Clip* content = b ? b->content() : nullptr;
    if (n < 1 || n > doc_.total || !item || !content || !pickUpPicture()) {
        if (doc_.runtime()) doc_.runtime()->log.line("subtakeInv: no item " + std::to_string(n) + " in this game");
        return;
    }
    // Held once at most: a second copy in the bar would be saved as such.
    std::vector<int>& order = doc_.order();
    if (std::find(order.begin(), order.end(), n) != order.end()) {
        if (doc_.runtime()) doc_.runtime()->log.line("subtakeInv: item " + std::to_string(n) + " is already in the bar");
        return;
    }
    doc_.playSound("object");
    if (doc_.layout().bar_motion == BarMotion::Page) flyToCorner(n);
    else zoomAndSlideIn(n);
}

void Inventory::flyToCorner(int n) {
    Runtime& rt = *doc_.runtime();
    const Point touch = rt.stage.pointer();
    Clip* pickup = pickUpPicture();
    doc_.DisabledFunc();
    // The newest item goes in front and the others move one slot along: giving 2 to {3, 5} makes
    // {2, 3, 5}, and md3 goes from nn0 to nn1.
    doc_.order().insert(doc_.order().begin(), n);
    deselectAll();
    layOut();
    pickup->setPosition(touch.x, touch.y);
    pickup->setAlpha(1);
    pickup->setScale(1);
    pickup->gotoAndStop(n);
    // Parked only after layOut, which would otherwise have left it on the first slot already. It
    // waits here until settleOnSlots runs at the end of the flight.
    itemClip(n)->setX(kFlightParkX);
    if (doc_.layout().save_at_pick_up) doc_.savedGame().write();
    // Brings the layer back to its first page, where the new item's slot is, well before the 400
    // ms flight ends.
    rt.tweens.start(*bar()->content(), TweenDef{.y = 0, .duration_ms = 100});
    rt.tweens.start(*pickup, TweenDef{.x = 40, .y = 80, .duration_ms = 400, .onComplete = [this] {
                                          doc_.EnabledFunc();
                                          settleOnSlots();
                                          if (Clip* c = pickUpPicture()) c->setX(kPickUpParkX);
                                      }});
}

void Inventory::zoomAndSlideIn(int n) {
    Runtime& rt = *doc_.runtime();
    const Point touch = rt.stage.pointer();
    Clip* pickup = pickUpPicture();
    doc_.order().insert(doc_.order().begin(), n);
    itemClip(n)->setX(kSlideStartX);
    pickup->setAlpha(1);
    pickup->gotoAndStop(n);
    pickup->setPosition(touch.x, touch.y);
    doc_.DisabledFunc();
    // On disk at once, and the whole record: flags and order of one moment.
    if (doc_.layout().save_at_pick_up) doc_.savedGame().write();
    // Two chains run side by side. The picture grows for 500 ms, shrinks for 300 ms and is then
    // parked; the bar slides to its start and, after a pause, calls settleOnSlots, which also
    // calls EnabledFunc. Each callback looks the picture up again, since it may be gone by then.
    rt.tweens.start(*pickup, TweenDef{.x = 450, .y = 217, .scale = 3, .duration_ms = 500, .onComplete = [this] {
                                          Clip* c = pickUpPicture();
                                          if (!c) return;
                                          doc_.runtime()->tweens.start(*c, TweenDef{.scale = 1, .duration_ms = 300, .onComplete = [this] {
                                                                                        if (Clip* c2 = pickUpPicture()) c2->setX(kPickUpParkX);
                                                                                    }});
                                      }});
    rt.tweens.start(*bar()->content(), TweenDef{.x = 0, .duration_ms = 400, .ease = Ease::SineIn, .onComplete = [this] {
                                                    doc_.after(200, [this] { settleOnSlots(); });
                                                }});
}

// Also ends the DisabledFunc state, so arrivals and removals that finish here need no EnabledFunc
// of their own. The paged bar jumps items into place; the sliding bar sets y at once and tweens
// only x, which is how a new item glides in from kSlideStartX.
void Inventory::settleOnSlots() {
    doc_.EnabledFunc();
    const bool paged = doc_.layout().bar_motion == BarMotion::Page;
    const std::vector<int>& items = doc_.order();
    for (std::size_t a = 0; a < items.size(); ++a) {
        Clip* item = itemClip(items[a]);
        Clip* marker = slotMarker(static_cast<int>(a));
        if (!item || !marker) continue;
        if (paged) {
            item->setGlow(std::nullopt);
            item->setPosition(marker->x(), marker->y());
            marker->gotoAndStop(1);
        } else {
            item->setY(marker->y());
            doc_.runtime()->tweens.start(*item, TweenDef{.x = marker->x(), .duration_ms = 300});
        }
    }
    if (InventoryBar* b = bar()) b->refresh();
}

void Inventory::showPickUpPicture(int n) {
    doc_.playSound("object");
    if (Clip* pickup = pickUpPicture()) {
        pickup->setAlpha(1);
        // The inner max keeps the upper bound from falling below 1, which std::clamp requires.
        // With a total of 12, item 15 shows frame 12 and item 0 shows frame 1.
        pickup->gotoAndStop(std::clamp(n, 1, std::max(doc_.total, 1)));
    }
    deselectAll();
    doc_.EnabledFunc();
}

// Calls DisabledFunc with no EnabledFunc to match, and the tween has no completion step, so a
// later step has to call it.
void Inventory::vanish(Clip& pickup) {
    doc_.DisabledFunc();
    pickup.handCursor = false;
    if (doc_.runtime()) doc_.runtime()->tweens.start(pickup, TweenDef{.scale = 0, .alpha = 0, .duration_ms = 300});
}

void Inventory::useUpTapped() {
    Clip* item = tappedItem();
    if (!item) return;
    item->gotoAndStop(1);
    const bool paged = doc_.layout().bar_motion == BarMotion::Page;
    // Done before the erase because unlightSlots covers only as many slots as there are held
    // items. With three held and nn2 lit, a pass after the erase would stop at nn1 and leave nn2
    // lit.
    if (paged) unlightSlots();
    std::erase(doc_.order(), tapped_);
    if (paged) {
        deselectAll();
        item->setPosition(kUsedX, kUsedY);
    } else {
        item->setY(kTakenOutY);
    }
    settleOnSlots();
}

// Closes the gap at once through layOut and does not call EnabledFunc, unlike takeOut. An item
// that is not held leaves the order unchanged.
void Inventory::takeAway(int n) {
    if (Clip* item = itemClip(n)) item->setX(kTakenAwayX);
    std::erase(doc_.order(), n);
    deselectAll();
    layOut();
}

// Finishes through settleOnSlots, so on a sliding bar the remaining items glide together, and
// EnabledFunc is called.
void Inventory::takeOut(int n) {
    if (Clip* item = itemClip(n)) item->setY(kTakenOutY);
    std::erase(doc_.order(), n);
    settleOnSlots();
}

}  // namespace et
