// The script command `item N`: page the inventory bar with its own arrows
// until item N shows, then tap it, as a player would.
#include <algorithm>
#include <limits>

#include "app/script_runner.h"
#include "app/script_taps.h"
#include "framework/game_document.h"
#include "framework/inventory_bar.h"
#include "platform/runtime.h"

namespace et {

namespace {
// Longer than either bar's page move, so each move has ended before the next.
constexpr TimeMs kPageSettleMs = 1100;
constexpr int kMostPageMoves = 8;
}  // namespace

Status ScriptRunner::tapItem(long long wanted, const std::string& written) {
    auto* doc = dynamic_cast<GameDocument*>(host_.gameDocument());
    if (!doc) return Error{"item: no game is hosted"};
    InventoryBar* bar = doc->pannals();
    if (!bar || !bar->content()) return Error{"item: the game shows no inventory bar now"};
    // Checked before narrowing, so that a large number cannot wrap onto a real item.
    const bool fits = wanted >= 1 && wanted <= std::numeric_limits<int>::max();
    const int n = fits ? static_cast<int>(wanted) : 0;
    Clip* item = fits ? doc->itemClip(n) : nullptr;
    if (!item) return Error{"item: the game has no item " + written};
    const std::vector<int>& order = doc->order();
    if (std::find(order.begin(), order.end(), n) == order.end())
        return Error{"item: the player does not hold item " + std::to_string(n)};
    const bool upright = doc->layout().bar_motion == BarMotion::Page;
    const Rect window = doc->layout().content.bar.window;
    for (int moves = 0;; ++moves) {
        // Where the item lies relative to the bar's window, along the paging axis.
        Clip* content = bar->content();
        const double at = upright ? item->y() + content->y() : item->x() + content->x();
        const double lo = upright ? window.y : window.x;
        const double hi = lo + (upright ? window.h : window.w);
        const char* arrow = nullptr;
        if (at < lo) arrow = upright ? "Down_Arr" : "mov_dwn";
        else if (at >= hi) arrow = upright ? "Up_Arr" : "mov_up1";
        else break;
        if (moves == kMostPageMoves) return Error{"item: paging the bar never brought item " + std::to_string(n) + " into view"};
        Clip* button = bar->child(arrow);
        if (!button) return Error{std::string("item: the bar has no ") + arrow};
        if (Status s = tapClip(rt(), *button); !s) return s;
        if (Status s = waitMs(kPageSettleMs); !s) return s;
    }
    return tapClip(rt(), *item);
}

}  // namespace et
