/*
 * Works out which parts of the stage must be repainted. A change to a clip is noted before it
 * happens, which records the box the clip paints at that moment. take() measures the surviving
 * noted clips again, so both the old and the new place are covered, then merges the boxes and
 * starts a new frame. Once the whole stage is marked, notes and boxes are ignored until take()
 * resets the state.
 */
#include "platform/stage_damage.h"

#include "platform/art_shapes.h"
#include "platform/boxes.h"
#include "platform/stage.h"

namespace et {

namespace {

void grow(std::optional<Rect>& out, const Rect& r) {
    if (r.empty()) return;
    out = out ? unite(*out, r) : r;
}

// As the painter goes: hidden or fully see-through clips paint nothing, a
// glow rings what the clip holds, and its own mask cuts all of it.
void growPainted(const Clip& c, const Affine& parent, ArtShapes* shapes, std::optional<Rect>& out) {
    if (!c.visible() || c.alpha() <= 0) return;
    const Affine m = c.toParent().then(parent);
    if (!m.invertible()) return;
    std::optional<Rect> mine;
    const std::string& art = c.art();
    if (!art.empty() && shapes) grow(mine, boxAround(m, shapes->bounds(art)));
    if (!c.text().empty()) grow(mine, boxAround(m, shapes ? shapes->textBounds(c) : c.textBox()));
    for (const auto& k : c.children()) growPainted(*k, m, shapes, mine);
    if (mine && c.glow()) mine = grown(*mine, c.glow()->size);
    if (mine && c.mask()) {
        const Rect cut = intersect(*mine, boxAround(m, *c.mask()));
        if (cut.empty()) return;
        mine = cut;
    }
    if (mine) grow(out, *mine);
}

// A glow around an ancestor rings whatever changes inside it too.
double margin(const Clip& c) {
    // Starts at the parent because growPainted() has already added the clip's own glow. With
    // ancestor glows of 4 and 6 the margin is 3 + 4 + 6 = 13.
    double m = StageDamage::kMargin;
    for (const Clip* p = c.parent(); p; p = p->parent())
        if (p->glow()) m += p->glow()->size;
    return m;
}

// Shared edges count: x from 0 to 10 and x from 10 to 15 touch, since 10 <= 10.
bool overlapOrTouch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

std::optional<Rect> paintBox(const Clip& c, ArtShapes* shapes) {
    // The parent's transform, not the clip's, because growPainted() applies the clip's own
    // toParent() itself.
    const Affine parent = c.parent() ? Stage::toStage(*c.parent()) : Affine{};
    std::optional<Rect> out;
    growPainted(c, parent, shapes, out);
    if (out) out = grown(*out, margin(c));
    return out;
}

std::optional<Rect> textPaintBox(const Clip& c, ArtShapes* shapes) {
    if (c.text().empty() || c.alpha() <= 0) return std::nullopt;
    const Rect r = boxAround(Stage::toStage(c), shapes ? shapes->textBounds(c) : c.textBox());
    if (r.empty()) return std::nullopt;
    return grown(r, margin(c));
}

bool StageDamage::full(const Noted& list) {
    if (list.size() < kMaxNoted) return false;
    addWhole();
    return true;
}

void StageDamage::note(const Clip& c, ArtShapes* shapes) {
    // full() comes last because it can mark the whole stage; a clip already noted this frame must
    // not trigger that.
    if (whole_ || c.damage_serial_ == serial_ || full(noted_)) return;
    c.damage_serial_ = serial_;
    if (c.shownOnStage())
        if (auto b = paintBox(c, shapes)) add(*b);
    // Hidden clips are listed too, as they may be shown by the time of take(). The token lets
    // take() skip a destroyed clip without following its pointer.
    noted_.emplace_back(&c, c.aliveToken());
}

void StageDamage::noteText(const Clip& c, ArtShapes* shapes) {
    // A clip noted whole has its text covered already.
    if (whole_ || c.damage_serial_ == serial_ || full(texts_)) return;
    if (c.shownOnStage())
        if (auto b = textPaintBox(c, shapes)) add(*b);
    // The serial is left unstamped, so a later note() in the same frame still records the whole
    // clip.
    texts_.emplace_back(&c, c.aliveToken());
}

void StageDamage::add(const Rect& stage_box) {
    if (whole_) return;
    const Rect r = intersect(stage_box, Rect{0, 0, Stage::kWidth, Stage::kHeight});
    if (r.empty()) return;
    rects_.push_back(r);
    if (rects_.size() > 4 * kMaxBoxes) {
        // Many small changes in one frame: keep their one box.
        Rect all = rects_.front();
        for (const Rect& q : rects_) all = unite(all, q);
        rects_.assign(1, all);
    }
}

void StageDamage::addWhole() {
    whole_ = true;
    rects_.clear();
    noted_.clear();
    texts_.clear();
}

Damage StageDamage::take(ArtShapes* shapes) {
    Damage d;
    if (!whole_)
        for (const auto& [c, alive] : noted_)
            if (!alive.expired() && c->shownOnStage())
                if (auto b = paintBox(*c, shapes)) add(*b);
    if (!whole_)
        for (const auto& [c, alive] : texts_)
            if (!alive.expired() && c->shownOnStage())
                if (auto b = textPaintBox(*c, shapes)) add(*b);
    d.whole = whole_;
    if (!whole_) {
        // Boxes that overlap are drawn as one: no pixel is painted twice.
        std::vector<Rect> boxes = std::move(rects_);
        // The scan restarts after each merge, because the larger box may now reach one that was
        // checked before. Each merge removes a box, so the loop ends.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    if (overlapOrTouch(boxes[i], boxes[j])) {
                        boxes[i] = unite(boxes[i], boxes[j]);
                        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                        merged = true;
                        break;
                    }
        }
        if (boxes.size() > kMaxBoxes) {
            Rect all = boxes.front();
            for (const Rect& q : boxes) all = unite(all, q);
            boxes.assign(1, all);
        }
        d.rects = std::move(boxes);
    }
    whole_ = false;
    rects_.clear();
    noted_.clear();
    texts_.clear();
    // Makes every stamp from this frame stale at once, so clips can be noted again without
    // visiting them.
    ++serial_;
    return d;
}

}  // namespace et
