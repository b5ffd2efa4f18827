/*
 * Builds the bar's clip tree from the game's layout and pages its item layer behind a fixed
 * window. A timeline is composed first, with markers and items inside the `content` layer and two
 * arrows beside it; the bar's frame script then arms the arrows. A press or tap starts a tween of
 * `content`, with the document's input locked and `paging_` set until it completes. The document
 * finds the placed clips by name, so the names given here must match its lookups.
 */
#include "framework/inventory_bar.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "platform/runtime.h"

namespace et {

namespace {
const Glow kSelectedGlow{.rgb = 0xffe08a, .size = 10};
}  // namespace

ItemClip::ItemClip(const ItemRow& row) : Clip(Timeline{.frames = 2, .art = {{1, row.art}}, .placements = row.parts}) {
    id = row.id;
    // The whole slot answers a tap, also where the item's picture leaves it empty (a ring).
    setHitArea(Rect{0, 0, InventoryBar::kSlotSize, InventoryBar::kSlotSize});
    // The frame scripts keep the glow in step with selection: prev and the press handler only
    // change the frame.
    setFrameScript(1, [this] {
        stop();
        setGlow(std::nullopt);
    });
    setFrameScript(2, [this] { setGlow(kSelectedGlow); });
}

std::optional<nlohmann::json> ItemClip::field(std::string_view name) const {
    if (name == "id") return id;
    if (name == "free") return free;
    return Clip::field(name);
}

namespace {

// The item layer: it shows only the bar's window, wherever it has moved to.
class BarLayer : public Clip {
public:
    // Called by hand once, as no move has set the mask yet.
    BarLayer(Timeline tl, Rect window) : Clip(std::move(tl)), window_(window) { onMoved(); }

protected:
    // The mask is in the layer's own coordinates, so the layer's position is taken off: window y
    // 100 with the layer at -380 gives mask y 480, which still shows at 100 on the bar.
    void onMoved() override { setMask(Rect{window_.x - x(), window_.y - y(), window_.w, window_.h}); }

private:
    Rect window_;
};

Timeline barTimeline(GameDocument& doc) {
    const GameLayout& L = doc.layout();
    const BarRow& bar = L.content.bar;
    Timeline content;
    for (std::size_t a = 0; a < bar.slots.size(); ++a) {
        content.placements.push_back(Placement{
            .name = "nn" + std::to_string(a),
            .make = [] { return framesClip({"framework/slot", "framework/slot_lit"}); },
            .x = bar.slots[a].x,
            .y = bar.slots[a].y});
    }
    for (int n = 1; n <= L.total; ++n) {
        // May be null. The make function keeps this pointer, so the layout's row must still exist
        // when the clip is made.
        const ItemRow* row = L.content.item(n);
        content.placements.push_back(Placement{
            .name = "md" + std::to_string(n),
            .make = [row, n]() -> std::unique_ptr<Clip> {
                // An item without a row of its own is never given: it has no picture.
                return std::make_unique<ItemClip>(row ? *row : ItemRow{.id = n});
            },
            .x = row ? row->park_x : -500,
            .y = row ? row->park_y : 0});
    }
    Timeline tl;
    if (!bar.art.empty()) tl.art[1] = bar.art;
    tl.placements.push_back(Placement{.name = "content", .make = [content, w = bar.window] {
                                          return std::make_unique<BarLayer>(content, w);
                                      }});
    const bool upright = doc.style() == Style::Instant;
    const Rect& w = bar.window;
    if (upright) {
        tl.placements.push_back(placeArt({.name = "Up_Arr", .art = "framework/page_up", .x = w.x + w.w / 2 - 24, .y = w.y - 52}));
        tl.placements.push_back(placeArt({.name = "Down_Arr", .art = "framework/page_down", .x = w.x + w.w / 2 - 24, .y = w.y + w.h + 4}));
    } else {
        // `mov_dwn` stands left of the window and moves the layer right; `mov_up1` stands right of
        // it and moves the layer left.
        tl.placements.push_back(placeArt({.name = "mov_dwn", .art = "framework/page_left", .x = w.x - 52, .y = w.y + w.h / 2 - 24}));
        tl.placements.push_back(placeArt({.name = "mov_up1", .art = "framework/page_right", .x = w.x + w.w + 4, .y = w.y + w.h / 2 - 24}));
    }
    return tl;
}

}  // namespace

InventoryBar::InventoryBar(GameDocument& doc) : Clip(barTimeline(doc)), doc_(doc) {
    setFrameScript(1, [this] {
        stop();
        armArrows();
    });
}

void InventoryBar::armArrows() {
    Clip* c = content();
    if (!c) return;
    if (doc_.style() == Style::Instant) {
        // Starting from 0, pages stand at -380, -760 and so on to -1900. At -1520 one more step is
        // allowed, as that is above -1560; at -1900 the arrow is not armed.
        if (Clip* up = child("Up_Arr"); up && c->y() > kUpLimitY) {
            up->handCursor = true;
            up->focusable = false;
            up->on(EventType::Press, *this, "Up_Arr", [this](const Event&) { pageVertical(-kPageY); });
        }
        if (Clip* down = child("Down_Arr"); down && c->y() <= kDownLimitY) {
            down->handCursor = true;
            down->focusable = false;
            down->on(EventType::Tap, *this, "Down_Arr", [this](const Event&) { pageVertical(kPageY); });
        }
        return;
    }
    // These arrows stay armed at both ends; pageHorizontal checks the range on each press.
    if (Clip* up = child("mov_up1")) {
        up->handCursor = true;
        up->focusable = false;
        up->on(EventType::Press, *this, "mov_up1", [this](const Event&) { pageHorizontal(-kPageX); });
    }
    if (Clip* down = child("mov_dwn")) {
        down->handCursor = true;
        down->focusable = false;
        down->on(EventType::Press, *this, "mov_dwn", [this](const Event&) { pageHorizontal(kPageX); });
    }
}

void InventoryBar::pageVertical(double step) {
    Clip* c = content();
    if (!c || paging_) return;
    const bool up = step < 0;
    if (up ? !(c->y() > kUpLimitY) : !(c->y() < kDownLimitY)) return;
    // The arrow is armed again when the move has ended.
    if (Clip* arrow = child(up ? "Up_Arr" : "Down_Arr"))
        arrow->off(up ? EventType::Press : EventType::Tap, *this, up ? "Up_Arr" : "Down_Arr");
    // Paging drops the selection here; the sliding bar keeps it.
    doc_.prev();
    doc_.DisabledFunc();
    paging_ = true;
    // Arming waits for the end of the move, since armArrows decides by the layer's new y.
    runtime()->tweens.start(*c, TweenDef{.y = c->y() + step, .duration_ms = kPageYMs, .onComplete = [this] {
                                             paging_ = false;
                                             doc_.EnabledFunc();
                                             armArrows();
                                         }});
}

void InventoryBar::pageHorizontal(double step) {
    Clip* c = content();
    if (!c || paging_) return;
    const bool up = step < 0;
    // Starting from 0, pages stand at -320.5 and -641. Moving left, -320.5 passes the -640 limit
    // and -641 does not; moving back, -320.5 passes the -320 limit and 0 does not.
    if (up ? !(c->x() >= kUpLimitX) : !(c->x() <= kDownLimitX)) return;
    doc_.DisabledFunc();
    paging_ = true;
    runtime()->tweens.start(*c, TweenDef{.x = c->x() + step, .duration_ms = kPageXMs, .onComplete = [this] {
                                             paging_ = false;
                                             doc_.EnabledFunc();
                                         }});
}

}  // namespace et
