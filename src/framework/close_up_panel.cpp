#include "framework/close_up_panel.h"

#include <algorithm>

#include "framework/game_document.h"
#include "framework/inventory.h"
#include "framework/scene_navigation.h"
#include "platform/runtime.h"

namespace et {

namespace {
// Where the panel waits while closed, when it waits off stage.
constexpr double kClosedX = 1000, kClosedY = 0;
}  // namespace

Clip* CloseUpPanel::panel() const { return doc_.child("panel"); }
Clip* CloseUpPanel::panel1() const { return doc_.child("panel1"); }

bool CloseUpPanel::saved() const { return doc_.layout().panel_persistence == PanelPersistence::Saved; }

bool CloseUpPanel::isOpen() const { return saved() ? *doc_.state().DragClip() : doc_.DragClip; }

void CloseUpPanel::setOpen(bool open, int frame) {
    if (saved()) {
        *doc_.state().DragClip() = open;
        *doc_.state().panelFrame() = frame;
    } else {
        doc_.DragClip = open;
    }
}

const CloseUpRow* CloseUpPanel::rowFor(int item) const {
    Clip* p = panel();
    if (!p) return nullptr;
    // Item close-ups open only while the second panel shows nothing.
    if (Clip* second = panel1(); second && second->currentFrame() != 1) return nullptr;
    const int shown = p->currentFrame();
    for (const CloseUpRow& row : doc_.layout().content.close_ups) {
        if (std::find(row.items.begin(), row.items.end(), item) == row.items.end()) continue;
        if (std::find(row.blocked_by.begin(), row.blocked_by.end(), shown) != row.blocked_by.end()) continue;
        if (holds(doc_, row.unless_any)) continue;
        return &row;
    }
    return nullptr;
}

bool CloseUpPanel::wouldShowAnotherFrame(int item) const {
    const CloseUpRow* row = rowFor(item);
    return row && panel() && panel()->currentFrame() != row->frame;
}

void CloseUpPanel::openFor(int item) {
    if (const CloseUpRow* row = rowFor(item)) open(*row, item);
}

void CloseUpPanel::open(const CloseUpRow& row, int item) {
    Clip* p = panel();
    if (saved()) {
        *doc_.state().DragClip() = true;
        p->setPosition(0, 0);
    }
    // On the paged bar the item stays selected for use on its own close-up.
    if (doc_.layout().bar_motion == BarMotion::Slide)
        if (Clip* c = doc_.inventory().itemClip(item)) c->gotoAndStop(1);
    if (row.on_open) row.on_open(doc_);
    setOpen(true, row.frame);
    p->gotoAndStop(row.frame);
}

void CloseUpPanel::armCloseControls() {
    if (doc_.layout().panel_close_button)
        if (Clip* p = panel())
            if (Clip* btn = p->child("btn")) {
                btn->handCursor = true;
                btn->focusable = false;
                btn->on(EventType::Press, doc_, "btncloserfuns", [this](const Event&) { closeByButton(); });
            }
    // The veil over the scene takes the taps meant for the scene (Back among them): a player
    // tapping there means to leave the close-up, so it closes as its own button does.
    if (doc_.layout().panel_closes_from_scene)
        if (Clip* cover = doc_.child("panel_cover")) {
            cover->handCursor = true;
            cover->on(EventType::Tap, doc_, "btncloserfuns", [this](const Event&) { closeByButton(); });
        }
}

void CloseUpPanel::reopenSaved() {
    if (!saved()) return;
    const double frame = *doc_.state().panelFrame();
    if (frame > 1 && *doc_.state().DragClip()) {
        // A frame the panel does not have (a damaged record) stays closed.
        if (Clip* p = panel(); p && frame <= p->totalFrames()) {
            p->setPosition(0, 0);
            p->gotoAndStop(static_cast<int>(frame));
        }
    }
}

void CloseUpPanel::closeByButton() {
    Clip* p = panel();
    if (!p) return;
    doc_.onPanelClosing(p->currentFrame());
    setOpen(false, 1);
    if (saved()) p->setPosition(kClosedX, kClosedY);
    p->gotoAndStop(1);
}

void CloseUpPanel::closeAfterWait() {
    doc_.DisabledFunc();
    doc_.after(doc_.layout().panel_close_wait_ms, [this] { closeNow(); });
}

void CloseUpPanel::closeNow() {
    setOpen(false, 1);
    if (Clip* p = panel()) {
        p->setPosition(kClosedX, kClosedY);
        p->gotoAndStop(1);
    }
    if (doc_.layout().bar_motion == BarMotion::Page) doc_.inventory().deselectAll();
    doc_.EnabledFunc();
}

}  // namespace et
