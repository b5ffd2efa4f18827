// Escape on the desktop: it closes the topmost open thing as that thing's own
// close or "no" control would, or, with nothing open in a game, opens the
// leave dialog through the game's menu button. Elsewhere (title, intro, level
// menu, loading) it does nothing. The control is used as a click would use
// it, so Escape can do nothing a player could not: a locked, hidden or absent
// control leaves Escape without effect.
#include <algorithm>
#include <vector>

#include "platform/runtime.h"
#include "shell/ads.h"
#include "shell/shell_settings.h"

namespace et {

namespace {

struct Closable {
    // The thing while it is open, else none.
    Clip* (*open)(const Ads& shell);
    // Its own close or "no" control.
    const char* control;
    // For a thing that has no such control in some games: how it closes then.
    void (*without_control)(Ads& shell) = nullptr;
};

// Each thing that Escape closes. A new dialog joins with one row.
const Closable kClosables[] = {
    // The sound panel, shown or on its way down.
    {[](const Ads& s) -> Clip* {
         Clip* p = s.child("mute_bg");
         return p && s.currentSWF && p->y() > settings::kSoundPanelParkedY ? p : nullptr;
     },
     "cls"},
    // The leave-game dialog.
    {[](const Ads& s) -> Clip* {
         Clip* d = s.child("HomeMc");
         return d && d->visible() ? d : nullptr;
     },
     "hmeno_Btn"},
    // The question before a new game replaces a saved one: Escape keeps the game.
    {[](const Ads& s) -> Clip* {
         Clip* d = s.currentSWF ? s.currentSWF->child("restart_ask") : nullptr;
         return d && d->visible() ? d : nullptr;
     },
     "restart_no"},
    // The step tip's dialog: Escape closes it, as its "Got it" does.
    {[](const Ads& s) -> Clip* {
         Clip* d = s.currentSWF ? s.currentSWF->child("tip_dialog") : nullptr;
         return d && d->visible() ? d : nullptr;
     },
     "tip_close"},
    // The walkthrough-hint dialog: Escape declines, as its "no" does.
    {[](const Ads& s) -> Clip* {
         Clip* d = s.child("watch_vid");
         return d && d->visible() ? d : nullptr;
     },
     "vidNo_Btn"},
    // The game's close-up panel: by its close button, or where a game has
    // none (its places close it), as a place closes it.
    {[](const Ads& s) -> Clip* { return s.currentSWF && s.currentSWF->panelOpen() ? s.currentSWF->panel() : nullptr; },
     "btn",
     [](Ads& s) {
         if (s.runtime()->stage.takesInput(*s.currentSWF)) s.currentSWF->panel_close();
     }},
};

// Every clip under the root in the order they are painted.
void paintOrder(Clip& c, std::vector<const Clip*>& out) {
    out.push_back(&c);
    for (const auto& k : c.children()) paintOrder(*k, out);
}

}  // namespace

bool Ads::escapeKey() {
    Runtime* rt = runtime();
    if (!rt) return false;
    std::vector<const Clip*> order;
    paintOrder(*this, order);
    auto depth = [&order](const Clip* c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
    const Closable* top = nullptr;
    Clip* top_thing = nullptr;
    for (const Closable& row : kClosables) {
        Clip* thing = row.open(*this);
        if (thing && (!top_thing || depth(thing) > depth(top_thing))) {
            top = &row;
            top_thing = thing;
        }
    }
    if (top) {
        if (Clip* control = top_thing->child(top->control)) return rt->stage.activate(*control);
        if (!top->without_control) return false;
        top->without_control(*this);
        return true;
    }
    // Nothing open: in a game, the leave dialog, as the menu button opens it.
    Clip* menu = currentSWF ? currentSWF->child("hm_btn") : nullptr;
    return menu && rt->stage.activate(*menu);
}

}  // namespace et
