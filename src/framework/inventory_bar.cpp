/*
 * Builds the bar as a tree of clips from the game's layout and moves it a page at a time. Slot
 * markers and items share one layer, which slides behind a fixed window, with arrows and a page
 * label beside it. No page number is stored: the page shown is worked out from the layer's
 * position and the page count from the document's order, so refresh has to run after either
 * changes. A tap on an arrow goes to page, which holds off further moves until its tween ends.
 */
#include "framework/inventory_bar.h"

#include <algorithm>
#include <cmath>

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "platform/clip_fields.h"
#include "platform/runtime.h"

namespace et {

namespace {
const Glow kSelectedGlow{.rgb = 0xffe08a, .size = 10};
constexpr std::uint32_t kIndicatorRgb = 0xf3cd72;
// The magnifier of an item that opens a close-up sits in its slot's bottom right corner.
constexpr double kLookBadgeAt = InventoryBar::kSlotSize - 30;
}  // namespace

// Frame 1 is the plain item and frame 2 the selected one, so selecting is just a matter of sending
// the clip to a frame. The glow follows from the frame scripts.
ItemClip::ItemClip(const ItemRow& row) : Clip(Timeline{.frames = 2, .art = {{1, row.art}}, .placements = row.parts}) {
    id = row.id;
    // The whole slot answers a tap, also where the item's picture leaves it empty (a ring).
    setHitArea(Rect{0, 0, InventoryBar::kSlotSize, InventoryBar::kSlotSize});
    setFrameScript(1, [this] {
        stop();
        setGlow(std::nullopt);
    });
    setFrameScript(2, [this] { setGlow(kSelectedGlow); });
}

std::unique_ptr<Clip> lookBadgeClip() {
    auto badge = artClip("framework/look_badge");
    // A mark, not a control: a tap on it is the item's.
    badge->setInputLocked(true);
    return badge;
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
    // The first mask is set here, once window_ has its value; a layer that never moved would
    // otherwise have none.
    BarLayer(Timeline tl, Rect window) : Clip(std::move(tl)), window_(window) { onMoved(); }

protected:
    // The mask is in the layer's own coordinates, so it shifts against the layer's movement to
    // stay put on the bar. With the window at x 100 and the layer at x -50, the mask starts at
    // 150.
    void onMoved() override { setMask(Rect{window_.x - x(), window_.y - y(), window_.w, window_.h}); }

private:
    Rect window_;
};

// The child names given here are the ones Inventory and the bar look clips up by (nn0 onwards, md1
// onwards, content, page_txt and the arrows), so a rename has to be made in both places.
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
        // The maker below keeps this pointer, so the row must outlive the timeline. It copies the
        // row before adding the badge, which leaves the layout's own row unchanged.
        const ItemRow* row = L.content.item(n);
        content.placements.push_back(Placement{
            .name = "md" + std::to_string(n),
            .make = [row, n, looked_at = L.content.opensCloseUp(n)]() -> std::unique_ptr<Clip> {
                // An item without a row of its own is never given: it has no picture.
                ItemRow shown = row ? *row : ItemRow{.id = n};
                if (looked_at)
                    shown.parts.push_back(Placement{.name = "look_badge", .make = lookBadgeClip,
                                                    .x = kLookBadgeAt, .y = kLookBadgeAt});
                return std::make_unique<ItemClip>(shown);
            },
            .x = row ? row->park_x : -500,
            .y = row ? row->park_y : 0});
    }
    Timeline tl;
    if (!bar.art.empty()) tl.art[1] = bar.art;
    tl.placements.push_back(Placement{.name = "content", .make = [content, w = bar.window] {
                                          return std::make_unique<BarLayer>(content, w);
                                      }});
    const bool upright = L.bar_motion == BarMotion::Page;
    const Rect& w = bar.window;
    // Frame 1 is the active picture and frame 2 the \"_off\" one, the order refresh relies on.
    auto arrow = [](const char* name, const char* art, double x, double y) {
        const std::string a = std::string("framework/") + art;
        return Placement{.name = name, .make = [a] { return framesClip({a, a + "_off"}); }, .x = x, .y = y};
    };
    const TextStyle indicator{.size = 18, .rgb = kIndicatorRgb, .bold = true, .align = TextStyle::Align::Centre};
    if (upright) {
        // Back above the window, on below it: the list reads top to bottom.
        tl.placements.push_back(arrow("Down_Arr", "page_up", w.x - 6, w.y - 52));
        tl.placements.push_back(arrow("Up_Arr", "page_down", w.x - 6, w.y + w.h + 4));
        tl.placements.push_back(Placement{.name = "page_txt", .make = [w, indicator] {
                                              TextStyle s = indicator;
                                              s.width = 46;
                                              return textClip(Rect{w.x + 42, w.y - 44, 46, 32}, s);
                                          }});
    } else {
        tl.placements.push_back(arrow("mov_dwn", "page_left", w.x - 52, w.y));
        tl.placements.push_back(arrow("mov_up1", "page_right", w.x + w.w + 4, w.y));
        tl.placements.push_back(Placement{.name = "page_txt", .make = [w, indicator] {
                                              TextStyle s = indicator;
                                              s.width = 56;
                                              return textClip(Rect{w.x + w.w, w.y + 50, 56, 30}, s);
                                          }});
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

bool InventoryBar::upright() const { return doc_.layout().bar_motion == BarMotion::Page; }

void InventoryBar::armArrows() {
    // Each arrow stays armed; whether it moves is asked at the tap, so an
    // arrow answers the first tap whatever happened before it.
    struct Arm {
        const char* name;
        EventType type;
        bool on;
    };
    // Lists the arrows of both bar motions; a bar has only its own pair, and the names it lacks
    // are skipped. The flag is true for paging on and false for paging back.
    const Arm arms[] = {{"Up_Arr", EventType::Press, true},
                        {"Down_Arr", EventType::Tap, false},
                        {"mov_up1", EventType::Press, true},
                        {"mov_dwn", EventType::Press, false}};
    for (const Arm& a : arms) {
        Clip* arrow = child(a.name);
        if (!arrow) continue;
        arrow->focusable = false;
        arrow->on(a.type, *this, a.name, [this, on = a.on](const Event&) { page(on); });
    }
    refresh();
}

// Counts the slots whose position lies within one page step of the window's start, the far edge
// excluded. If the window starts at 100 and a step is 300, slots at 100, 200 and 300 count, while
// one at 400 belongs to the next page. The result is at least 1 because pagesInUse divides by it.
int InventoryBar::slotsPerPage() const {
    const BarRow& bar = doc_.layout().content.bar;
    const double lo = upright() ? bar.window.y : bar.window.x;
    const double size = upright() ? kPageY : kPageX;
    int n = 0;
    for (const Point& p : bar.slots) {
        const double at = upright() ? p.y : p.x;
        if (at >= lo && at < lo + size) ++n;
    }
    return std::max(n, 1);
}

int InventoryBar::pagesInUse() const {
    const int held = static_cast<int>(doc_.order().size());
    const int per = slotsPerPage();
    // Division rounded up: 7 items at 3 a page give 9 / 3 = 3 pages. An empty bar still has one
    // page.
    return std::max(1, (held + per - 1) / per);
}

int InventoryBar::pageShown() const {
    Clip* c = content();
    if (!c) return 0;
    // The layer moves towards negative coordinates as the bar pages on, so two steps along reads
    // as page 2, counted from 0. Rounding gives the nearest page while a tween is between two.
    const double at = upright() ? -c->y() / kPageY : -c->x() / kPageX;
    return std::max(0, static_cast<int>(std::lround(at)));
}

bool InventoryBar::canPageOn() const {
    Clip* c = content();
    // Refusing while a move runs matters because page works out its target from the layer's
    // current position; a second tap halfway would stop the bar between pages.
    if (!c || paging_ || pageShown() + 1 >= pagesInUse()) return false;
    return upright() ? c->y() > kUpLimitY : c->x() >= kUpLimitX;
}

bool InventoryBar::canPageBack() const {
    Clip* c = content();
    if (!c || paging_) return false;
    return upright() ? c->y() < kDownLimitY : c->x() <= kDownLimitX;
}

void InventoryBar::refresh() {
    Clip* c = content();
    if (!c) return;
    const int pages = pagesInUse();
    // Pulls the layer back when the list has shrunk. With 3 a page, going from 4 items to 3 while
    // the second page shows leaves pageShown at 1 and pages at 1, so the layer returns to 0. A
    // running tween is left to finish first.
    if (!paging_ && pageShown() >= pages) {
        if (upright()) c->setY(-(pages - 1) * kPageY);
        else c->setX(-(pages - 1) * kPageX);
    }
    auto look = [this](const char* name, bool active) {
        if (Clip* arrow = child(name)) {
            arrow->gotoAndStop(active ? 1 : 2);
            arrow->handCursor = active;
        }
    };
    look(upright() ? "Up_Arr" : "mov_up1", canPageOn());
    look(upright() ? "Down_Arr" : "mov_dwn", canPageBack());
    if (Clip* txt = child("page_txt"))
        txt->setText(std::to_string(std::min(pageShown(), pages - 1) + 1) + " / " + std::to_string(pages));
}

void InventoryBar::page(bool on) {
    Clip* c = content();
    if (!c || !(on ? canPageOn() : canPageBack())) return;
    if (upright()) doc_.deselectItems();
    doc_.DisabledFunc();
    // Set before refresh so that both arrows look inactive during the move, and cleared in the
    // callback before the refresh there, which would otherwise leave them so.
    paging_ = true;
    refresh();
    const double sign = on ? -1 : 1;
    TweenDef move{.duration_ms = upright() ? kPageYMs : kPageXMs, .onComplete = [this] {
                      paging_ = false;
                      doc_.EnabledFunc();
                      refresh();
                  }};
    // The target is relative to where the layer is now: paging on subtracts one step and paging
    // back adds one. Only the axis of the bar's motion is given to the tween.
    if (upright()) move.y = c->y() + sign * kPageY;
    else move.x = c->x() + sign * kPageX;
    runtime()->tweens.start(*c, move);
}

}  // namespace et
