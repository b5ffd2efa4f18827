// The inventory: giving, selecting, using up and taking away items, and
// laying the held items out on the bar's slots, newest first.
#include <algorithm>

#include "framework/game_document.h"
#include "framework/inventory_bar.h"
#include "framework/try_feedback.h"
#include "platform/runtime.h"
#include "platform/sound.h"

namespace et {

namespace {
// Parking positions, in the coordinates of the bar's item layer.
constexpr double kFlightParkX = -100;    // a new item while `called` flies (instant)
constexpr double kSlideStartX = 30;      // a new item before it slides in (faded)
constexpr double kSplicedX = -500;       // taken away by PanelSpliceFun
constexpr double kUsedX = 1500, kUsedY = 1000;  // used up (instant)
constexpr double kTakenOutY = 1500;      // used up or taken out (faded)
constexpr double kCalledParkX = -500;
}  // namespace

InventoryBar* GameDocument::pannals() const { return childAs<InventoryBar>("pannals"); }

Clip* GameDocument::itemClip(int n) const {
    InventoryBar* bar = pannals();
    Clip* content = bar ? bar->content() : nullptr;
    return content ? content->child("md" + std::to_string(n)) : nullptr;
}

Clip* GameDocument::slotMarker(int a) const {
    InventoryBar* bar = pannals();
    Clip* content = bar ? bar->content() : nullptr;
    return content ? content->child("nn" + std::to_string(a)) : nullptr;
}

Clip* GameDocument::called() const { return child("called"); }

bool GameDocument::isSelected(int n) const {
    Clip* item = itemClip(n);
    return item && item->currentFrame() == 2;
}

void GameDocument::layOut() {
    // An item shaking in the bar is put back first, so the layout's place is where it stays.
    feedback_->settle();
    const std::vector<int>& items = order();
    for (std::size_t a = 0; a < items.size(); ++a) {
        Clip* item = itemClip(items[a]);
        Clip* marker = slotMarker(static_cast<int>(a));
        if (!item) continue;
        if (!marker) {
            // More held items than slots: the game's layout is short of markers.
            if (runtime()) runtime()->log.line("inventory: no slot marker nn" + std::to_string(a));
            continue;
        }
        item->setPosition(marker->x(), marker->y());
    }
    if (InventoryBar* bar = pannals()) bar->refresh();
}

void GameDocument::prev() {
    for (int n = 1; n <= total; ++n)
        if (Clip* item = itemClip(n)) item->gotoAndStop(1);
    for (std::size_t a = 0; a < order().size(); ++a)
        if (Clip* marker = slotMarker(static_cast<int>(a))) marker->gotoAndStop(1);
}

void GameDocument::inventrys() {
    for (int n = 1; n <= total; ++n) {
        auto* item = dynamic_cast<ItemClip*>(itemClip(n));
        if (!item) continue;
        item->focusable = false;
        item->id = n;
        item->free = 0;
        if (style() == Style::Instant) item->handCursor = true;
        item->on(EventType::Press, *this, "pannalscontentclicks", [this, item](const Event&) { pannalscontentclicks(*item); });
    }
    if (layout_.panel_close_button)
        if (Clip* p = panel())
            if (Clip* btn = p->child("btn")) {
                btn->handCursor = true;
                btn->focusable = false;
                btn->on(EventType::Press, *this, "btncloserfuns", [this](const Event&) { btncloserfuns(); });
            }
    // The veil over the scene takes the taps meant for the scene (Back among them): a player
    // tapping there means to leave the close-up, so it closes as its own button does.
    if (layout_.panel_closes_from_scene)
        if (Clip* cover = child("panel_cover")) {
            cover->handCursor = true;
            cover->on(EventType::Tap, *this, "btncloserfuns", [this](const Event&) { btncloserfuns(); });
        }
}

void GameDocument::pannalscontentclicks(Clip& item) {
    // 1. The item number follows the two-letter prefix of its name.
    const std::string& name = item.name();
    int n = 0;
    try {
        n = name.size() > 2 ? std::stoi(name.substr(2)) : 0;
    } catch (...) {
        n = 0;
    }
    if (n < 1 || n > total) return;
    // The selected item tapped again lets go of it, so a player can always get
    // back to holding nothing; unless that tap opens its close-up, which is
    // then what the player asked for.
    const CloseUpRow* opens = closeUpRowFor(n);
    const bool opens_other_frame = opens && panel() && panel()->currentFrame() != opens->frame;
    const bool lets_go = item.currentFrame() == 2 && !opens_other_frame;
    ans = n;
    anothermov_ = n;
    item.setAlpha(1);
    const Point touch = runtime() ? runtime()->stage.pointer() : Point{};
    if (lets_go) {
        valx = touch.x;
        valy = touch.y;
        prev();
        return;
    }
    if (style() == Style::Instant) {
        // 2.
        dummymovieclip_ = true;
        if (Clip* c = called()) c->gotoAndStop(n);
        // 3.
        valx = touch.x;
        valy = touch.y;
        // 4., 5.
        prev();
        item.gotoAndStop(2);
        const std::vector<int>& items = order();
        if (auto it = std::find(items.begin(), items.end(), n); it != items.end())
            if (Clip* marker = slotMarker(static_cast<int>(it - items.begin()))) marker->gotoAndStop(2);
    } else {
        valx = touch.x;
        valy = touch.y;
        for (int k = 1; k <= total; ++k)
            if (Clip* other = itemClip(k)) other->gotoAndStop(1);
        item.gotoAndStop(2);
        onItemSelected();
    }
    // 6.
    closeUpRule(n);
}

void GameDocument::subtakeInv(int n) {
    Clip* item = itemClip(n);
    InventoryBar* bar = pannals();
    Clip* content = bar ? bar->content() : nullptr;
    Clip* pickup = called();
    if (n < 1 || n > total || !item || !content || !pickup) {
        if (runtime()) runtime()->log.line("subtakeInv: no item " + std::to_string(n) + " in this game");
        return;
    }
    // Held once at most: a second copy in the bar would be saved as such.
    if (std::find(order().begin(), order().end(), n) != order().end()) {
        if (runtime()) runtime()->log.line("subtakeInv: item " + std::to_string(n) + " is already in the bar");
        return;
    }
    const Point touch = runtime()->stage.pointer();
    playSound("object");
    if (style() == Style::Instant) {
        DisabledFunc();
        order().insert(order().begin(), n);
        prev();
        layOut();
        pickup->setPosition(touch.x, touch.y);
        pickup->setAlpha(1);
        pickup->setScale(1);
        pickup->gotoAndStop(n);
        item->setX(kFlightParkX);
        runtime()->tweens.start(*content, TweenDef{.y = 0, .duration_ms = 100});
        runtime()->tweens.start(*pickup, TweenDef{.x = 40, .y = 80, .duration_ms = 400, .onComplete = [this] {
                                                     EnabledFunc();
                                                     funloop();
                                                     if (Clip* c = called()) c->setX(kCalledParkX);
                                                 }});
        return;
    }
    order().insert(order().begin(), n);
    item->setX(kSlideStartX);
    pickup->setAlpha(1);
    pickup->gotoAndStop(n);
    pickup->setPosition(touch.x, touch.y);
    DisabledFunc();
    // On disk at once, and the whole record: flags and order of one moment.
    writeRecord();
    runtime()->tweens.start(*pickup, TweenDef{.x = 450, .y = 217, .scale = 3, .duration_ms = 500, .onComplete = [this] {
                                                 Clip* c = called();
                                                 if (!c) return;
                                                 runtime()->tweens.start(*c, TweenDef{.scale = 1, .duration_ms = 300, .onComplete = [this] {
                                                                                          if (Clip* c2 = called()) c2->setX(kCalledParkX);
                                                                                      }});
                                             }});
    runtime()->tweens.start(*content, TweenDef{.x = 0, .duration_ms = 400, .ease = Ease::SineIn, .onComplete = [this] {
                                                  after(200, [this] { funloop(); });
                                              }});
}

void GameDocument::funloop() {
    EnabledFunc();
    const std::vector<int>& items = order();
    for (std::size_t a = 0; a < items.size(); ++a) {
        Clip* item = itemClip(items[a]);
        Clip* marker = slotMarker(static_cast<int>(a));
        if (!item || !marker) continue;
        if (style() == Style::Instant) {
            item->setGlow(std::nullopt);
            item->setPosition(marker->x(), marker->y());
            marker->gotoAndStop(1);
        } else {
            item->setY(marker->y());
            runtime()->tweens.start(*item, TweenDef{.x = marker->x(), .duration_ms = 300});
        }
    }
    if (InventoryBar* bar = pannals()) bar->refresh();
}

void GameDocument::funloops() { EnabledFunc(); }

void GameDocument::subtakeInv1(int n) {
    playSound("object");
    DisabledFunc();
    if (Clip* pickup = called()) {
        pickup->setAlpha(1);
        pickup->gotoAndStop(std::clamp(n, 1, std::max(total, 1)));
    }
    prev();
    funloops();
}

void GameDocument::eff(Clip& pickup) {
    DisabledFunc();
    pickup.handCursor = false;
    if (runtime()) runtime()->tweens.start(pickup, TweenDef{.scale = 0, .alpha = 0, .duration_ms = 300});
}

void GameDocument::coomonremo() {
    Clip* item = anothermov();
    if (!item) return;
    item->gotoAndStop(1);
    if (style() == Style::Instant)
        for (std::size_t a = 0; a < order().size(); ++a)
            if (Clip* marker = slotMarker(static_cast<int>(a))) marker->gotoAndStop(1);
    std::erase(order(), anothermov_);
    if (style() == Style::Instant) {
        prev();
        item->setPosition(kUsedX, kUsedY);
    } else {
        item->setY(kTakenOutY);
    }
    funloop();
}

void GameDocument::PanelSpliceFun(int n) {
    if (Clip* item = itemClip(n)) item->setX(kSplicedX);
    std::erase(order(), n);
    prev();
    layOut();
}

void GameDocument::takeOut(int n) {
    if (Clip* item = itemClip(n)) item->setY(kTakenOutY);
    std::erase(order(), n);
    funloop();
}

}  // namespace et
