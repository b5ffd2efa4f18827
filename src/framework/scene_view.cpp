/*
 * Builds a scene's view and runs the zoom into and out of its spots. A tap reaches spotTapped,
 * which marks the spot and hands zoomIn to the navigation's transition; a tap on `Down_btn`
 * reaches dfun, which goes through endFun and zoomOut to clipFuns1, where the taps are armed
 * again. `TopCount` holds the zoomed spot's number, 0 for none, and `HitClip` is set from the tap
 * until the zoom-out is complete. MoveFuns1 must run before clipFuns1, since it records the child
 * positions that zooming disturbs.
 */
#include "framework/scene_view.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/scene_navigation.h"
#include "platform/clip_fields.h"
#include "platform/runtime.h"

namespace et {

namespace {
constexpr double kDownX = 20, kDownY = 12;
}  // namespace

// ---------------------------------------------------------------- SpotClip

SpotClip::SpotClip(Timeline timeline) : Clip(std::move(timeline)) {
    setFrameScript(1, [this] { stop(); });
    // The close-up fills the view; every other look sits in the scene.
    setEveryFrameScript([this](int frame) {
        const Point at = frame == 2 ? closeup_at : scene_at;
        setPosition(at.x, at.y);
    });
}

std::optional<nlohmann::json> SpotClip::field(std::string_view name) const {
    if (name == "num") return num;
    if (name == "select") return select;
    if (name == "ind") return ind;
    return Clip::field(name);
}

std::unique_ptr<SpotClip> spotOfArt(const std::vector<std::string>& frame_art) {
    // At least two frames, so that gotoAndStop(2) has a close-up frame to go to: a single picture
    // gives frames 1 and 2, the second without art.
    Timeline tl{.frames = static_cast<int>(std::max<std::size_t>(frame_art.size(), 2))};
    for (std::size_t i = 0; i < frame_art.size(); ++i) tl.art[static_cast<int>(i) + 1] = frame_art[i];
    return std::make_unique<SpotClip>(std::move(tl));
}

// ---------------------------------------------------------------- SpotGroup

namespace {
// The makers keep references to the spot rows, not copies, so `row` must outlive the timeline. A
// maker may return null, hence the checks wherever a spot is looked up.
Timeline spotTimeline(const SceneRow& row) {
    Timeline tl;
    for (const SpotRow& s : row.spots) {
        tl.placements.push_back(Placement{
            .name = "m" + std::to_string(s.number),
            .make = [&s]() -> std::unique_ptr<Clip> {
                std::unique_ptr<SpotClip> c = s.make ? s.make() : spotOfArt(s.art);
                if (c) c->scene_at = {s.x, s.y};
                return c;
            },
            .x = s.x,
            .y = s.y});
    }
    return tl;
}
}  // namespace

SpotGroup::SpotGroup(GameDocument& doc, const SceneRow& row) : Clip(spotTimeline(row)), doc_(doc), row_(row) {
    setFrameScript(1, [this] {
        stop();
        MoveFuns1();
        clipFuns1();
    });
}

SpotClip* SpotGroup::spot(int k) const { return childAs<SpotClip>("m" + std::to_string(k)); }

Clip* SpotGroup::downButton() const { return parent() ? parent()->child("Down_btn") : nullptr; }

bool SpotGroup::closed(const SpotRow& row) const {
    // A spot with no closing flags stays offered: an empty AllOf would hold.
    return !row.closed_when.empty() && holds(doc_, row.closed_when);
}

void SpotGroup::MoveFuns1() {
    for (const SpotRow& r : row_.spots) {
        SpotClip* s = spot(r.number);
        if (!s) continue;
        s->select = false;
        s->num = r.number;
        s->focusable = false;
        // Taken before any spot is put on top; zoomOut puts the zoomed spot back at this index.
        s->ind = childIndex(s).value_or(0);
    }
}

// Either restores a zoom or arms the taps: with `TopCount` at 1 or more it returns before the
// loop, and zoomOut calls it again at 0 to arm them.
void SpotGroup::clipFuns1() {
    const int zoomed = doc_.TopCount();
    if (zoomed >= 1) {
        // A spot was zoomed when the scene was left or the game saved.
        if (Clip* l = doc_.child("Left_btn")) l->setVisible(false);
        if (Clip* r = doc_.child("Right_btn")) r->setVisible(false);
        if (Clip* down = downButton()) down->setVisible(true);
        doc_.HitClip() = true;
        if (SpotClip* s = spot(zoomed)) {
            s->select = true;
            s->gotoAndStop(2);
            putOnTop(s);
        }
        // Here the spot is already on frame 2, but zoomIn calls on_zoom before that frame change,
        // so a handler can't count on the frame.
        if (row_.on_zoom && parent()) row_.on_zoom(*parent(), true);
        return;
    }
    for (const SpotRow& r : row_.spots) {
        Clip* opener = tapTarget(r);
        if (!opener) continue;
        // One name per spot, such as m3_fun1 for spot 3; spotTapped builds the same name to take
        // the handler off.
        const std::string method = "m" + std::to_string(r.number) + "_fun1";
        if (closed(r)) {
            opener->handCursor = false;
            opener->off(EventType::Tap, *this, method);
            continue;
        }
        opener->handCursor = true;
        opener->on(EventType::Tap, *this, method, [this, k = r.number](const Event&) { spotTapped(k); });
    }
}

Clip* SpotGroup::tapTarget(const SpotRow& r) const {
    if (r.opened_by.empty()) return spot(r.number);
    return parent() ? parent()->child(r.opened_by) : nullptr;
}

void SpotGroup::spotTapped(int k) {
    SpotClip* s = spot(k);
    if (!s) return;
    const SpotRow* row = nullptr;
    for (const SpotRow& r : row_.spots)
        if (r.number == k) row = &r;
    // Asked again at the tap, since the flags may have changed after the handler was armed. Each
    // refusal comes before the first change, so the spot stays tappable.
    if (!row || closed(*row)) return;
    if (row->opens_if && !row->opens_if(doc_)) return;
    if (Clip* opener = tapTarget(*row)) {
        // Off before the transition, so a second tap during the fade can't start the zoom twice.
        opener->off(EventType::Tap, *this, "m" + std::to_string(k) + "_fun1");
        opener->handCursor = false;
    }
    s->focusable = false;
    putOnTop(s);
    doc_.HitClip() = true;
    s->select = true;
    // A fade delays this call, so the spot is looked up again by number rather than kept as a
    // pointer across the wait. `TopCount` is not set until zoomIn runs.
    doc_.navigation().transition([this, k] {
        if (SpotClip* s = spot(k)) zoomIn(*s);
    });
}

void SpotGroup::zoomIn(SpotClip& s) {
    if (Clip* down = downButton()) down->setVisible(true);
    if (row_.on_zoom && parent()) row_.on_zoom(*parent(), true);
    setFun(s.num);
    tween_fun();
    s.gotoAndStop(2);
}

void SpotGroup::setFun(int k) { doc_.TopCount() = k; }

void SpotGroup::tween_fun() {
    if (Clip* l = doc_.child("Left_btn")) l->setVisible(false);
    if (Clip* r = doc_.child("Right_btn")) r->setVisible(false);
    if (Clip* b = doc_.child("next_bg")) b->setVisible(false);
}

void SpotGroup::zoomOut(bool back_to_first_frame) {
    // Cleared first, or clipFuns1 at the end would take its restoring branch and zoom back in.
    doc_.TopCount() = 0;
    if (Clip* down = downButton()) down->setVisible(false);
    if (Clip* l = doc_.child("Left_btn")) l->setVisible(true);
    if (Clip* r = doc_.child("Right_btn")) r->setVisible(true);
    for (const SpotRow& r : row_.spots) {
        SpotClip* s = spot(r.number);
        if (!s) continue;
        if (s->select) setChildIndex(s, s->ind);
        s->select = false;
        if (back_to_first_frame) s->gotoAndStop(1);
    }
    doc_.HitClip() = false;
    if (row_.on_zoom && parent()) row_.on_zoom(*parent(), false);
    // The arrows follow the scene's chain again (hidden where it leads nowhere).
    if (const SceneRow* row = doc_.layout().content.scene(doc_.currentLabel())) {
        // In this layout an arrow that leads nowhere is hidden; with left and right arrows it is
        // parked out of reach instead, so showing both above is enough.
        if (doc_.layout().scene_arrows == SceneArrows::RightAndBack) {
            if (Clip* r = doc_.child("Right_btn")) r->setVisible(!row->right.empty());
            if (Clip* b = doc_.child("next_bg")) b->setVisible(!row->left.empty());
            if (Clip* l = doc_.child("Left_btn")) l->setVisible(false);
        }
    }
    clipFuns1();
}

void SpotGroup::endFun() { zoomOut(true); }
void SpotGroup::endFun1() { zoomOut(false); }

// ---------------------------------------------------------------- SceneView

namespace {
Timeline viewTimeline(GameDocument& doc, const SceneRow& row) {
    Timeline tl;
    tl.placements = row.extras;
    tl.placements.push_back(Placement{.name = "dor", .make = [&doc, &row] { return std::make_unique<SpotGroup>(doc, row); }});
    tl.placements.insert(tl.placements.end(), row.over.begin(), row.over.end());
    // The button must be a sibling of `dor`, because the spot group finds it through its parent.
    tl.placements.push_back(placeArt({.name = "Down_btn", .art = "framework/zoom_out", .x = kDownX, .y = kDownY}));
    return tl;
}
}  // namespace

SceneView::SceneView(GameDocument& doc, const SceneRow& row) : Clip(viewTimeline(doc, row)), doc_(doc), row_(row) {
    setFrameScript(1, [this] {
        stop();
        Clip* down = child("Down_btn");
        if (!down) return;
        // The spot group has already restored a saved zoom: that zoom wins,
        // or the player would be left in a close-up with no way out.
        down->setVisible(doc_.TopCount() >= 1);
        down->focusable = false;
        down->handCursor = true;
        down->on(EventType::Tap, *this, "dfun", [this](const Event&) { dfun(); });
    });
}

void SceneView::dfun() {
    if (row_.on_back) row_.on_back(doc_);
    // Where zooms fade, the way out is a scene change of its own, with the arrows' sound.
    if (doc_.layout().transition == Transition::Fade) doc_.playSound(doc_.layout().arrow_sound);
    // Cleared after on_back, which can still read the zoomed spot's number, and before the fade,
    // so a game saved during the wait resumes unzoomed. `HitClip` stays set until zoomOut.
    doc_.TopCount() = 0;
    doc_.navigation().transition([this] {
        if (Clip* down = child("Down_btn")) {
            down->setVisible(false);
            down->gotoAndStop(1);
        }
        if (SpotGroup* g = dor()) g->endFun();
    });
}

}  // namespace et
