// The close-up panel: the close-up rule (which item opens which frame,
// unless a blocking frame is open), closing it by its button or from a place.
#include <algorithm>

#include "framework/game_document.h"
#include "platform/runtime.h"

namespace et {

namespace {
constexpr double kClosedX = 1000, kClosedY = 0;
}  // namespace

Clip* GameDocument::panel() const { return child("panel"); }
Clip* GameDocument::panel1() const { return child("panel1"); }

bool GameDocument::panelOpen() const { return style() == Style::Faded ? *layout_.state.DragClip : DragClip; }

void GameDocument::setPanelOpen(bool open, int frame) {
    if (style() == Style::Faded) {
        *layout_.state.DragClip = open;
        *layout_.state.panelFrame = frame;
    } else {
        DragClip = open;
    }
}

const CloseUpRow* GameDocument::closeUpRowFor(int item) const {
    Clip* p = panel();
    if (!p) return nullptr;
    if (style() == Style::Instant) {
        Clip* second = panel1();
        if (second && second->currentFrame() != 1) return nullptr;
    }
    const int shown = p->currentFrame();
    for (const CloseUpRow& row : layout_.content.close_ups) {
        if (std::find(row.items.begin(), row.items.end(), item) == row.items.end()) continue;
        if (std::find(row.blocked_by.begin(), row.blocked_by.end(), shown) != row.blocked_by.end()) continue;
        if (holds(*this, row.unless_any)) continue;
        return &row;
    }
    return nullptr;
}

void GameDocument::closeUpRule(int item) {
    if (const CloseUpRow* row = closeUpRowFor(item)) openPanel(*row, item);
}

void GameDocument::openPanel(const CloseUpRow& row, int item) {
    Clip* p = panel();
    if (style() == Style::Instant) {
        // The item stays selected for use on its own close-up.
        setPanelOpen(true, row.frame);
        p->gotoAndStop(row.frame);
        return;
    }
    *layout_.state.DragClip = true;
    p->setPosition(0, 0);
    if (Clip* c = itemClip(item)) c->gotoAndStop(1);
    if (row.on_open) row.on_open(*this);
    setPanelOpen(true, row.frame);
    p->gotoAndStop(row.frame);
}

void GameDocument::btncloserfuns() {
    Clip* p = panel();
    if (!p) return;
    onPanelClosing(p->currentFrame());
    setPanelOpen(false, 1);
    if (style() == Style::Faded) p->setPosition(kClosedX, kClosedY);
    p->gotoAndStop(1);
}

void GameDocument::panel_close() {
    DisabledFunc();
    after(layout_.panel_close_wait_ms, [this] { reset_close(); });
}

void GameDocument::reset_close() {
    setPanelOpen(false, 1);
    if (Clip* p = panel()) {
        p->setPosition(kClosedX, kClosedY);
        p->gotoAndStop(1);
    }
    if (style() == Style::Instant) prev();
    EnabledFunc();
}

}  // namespace et
