/*
 * Owns the clip trees on stage and turns pointer input, frame ticks and repaint queries into walks
 * over them. A pointer event is hit-tested from the platform layer down to the root, then bubbles
 * from the clip found through its parents. Handlers may remove clips at any point, so raw clip
 * pointers travel with liveness tokens, and retired clips are disposed of only after a dispatch
 * has finished. Each pointer entry point compares the pointer's look before and after its work to
 * decide whether to redraw; takeDamage() compares it again with the last look drawn.
 */
#include "platform/stage.h"

#include <algorithm>

#include "platform/art_shapes.h"
#include "platform/boxes.h"
#include "platform/runtime.h"

namespace et {

Stage::~Stage() { clear(); }

// The root must not be null. The old tree, platform layer and indicators go first, and the new
// root is attached to the runtime before it enters its first frame.
Clip& Stage::setRoot(std::unique_ptr<Clip> root) {
    clear();
    noteHitChange();
    root_ = std::move(root);
    root_->attach(&rt_);
    rt_.markDirty();
    damageWhole();
    root_->enterFirstFrame();
    return *root_;
}

// With no root, it stops after the two layers: listeners and press state stay as they were, so
// listeners added before the first setRoot() survive it.
void Stage::clear() {
    noteHitChange();
    if (indicators_) {
        indicators_->detach();
        indicators_.reset();
    }
    damageWhole();
    if (layer_) {
        layer_->detach();
        layer_.reset();
    }
    if (!root_) return;
    root_->detach();
    root_.reset();
    listeners_.clear();
    press_target_ = nullptr;
    down_ = false;
    hovering_ = false;
}

// Composes from the inside out, each parent's transform applied after the child's. A clip shifted
// by (10, 0) in a parent shifted by (100, 50) maps its origin to (110, 50).
Affine Stage::toStage(const Clip& c) {
    Affine m = c.toParent();
    for (const Clip* p = c.parent(); p; p = p->parent())
        m = m.then(p->toParent());
    return m;
}

namespace {
void growBy(std::optional<Rect>& r, const Rect& b) { r = r ? unite(*r, b) : b; }
}  // namespace

// The hit area counts too, even where nothing is painted. Empty boxes are skipped, and a clip with
// none of the three gives nullopt.
std::optional<Rect> Stage::ownBounds(const Clip& c) const {
    std::optional<Rect> r;
    const std::string& art = c.art();
    if (!art.empty() && rt_.services.shapes) {
        Rect b = rt_.services.shapes->bounds(art);
        if (!b.empty()) r = b;
    }
    if (!c.text().empty() && !c.textBox().empty()) growBy(r, c.textBox());
    if (const auto& h = c.hitArea(); h && !h->empty()) growBy(r, *h);
    return r;
}

bool Stage::ownPaintContains(const Clip& c, Point lp) const {
    if (!c.text().empty() && c.textBox().contains(lp.x, lp.y)) return true;
    if (c.hitAreaContains(lp.x, lp.y)) return true;
    const std::string& art = c.art();
    return !art.empty() && rt_.services.shapes && rt_.services.shapes->contains(art, lp.x, lp.y);
}

// Depth-first search, carrying the point down into each clip's own coordinates. `eligible` is the
// nearest clip so far that may take the input: a label with its input off inside an enabled button
// still returns the button. Once an ancestor refuses input for its children, `eligible` stays
// fixed for everything below it. With `any_input` each clip is its own candidate, so the switches
// no longer matter.
Clip* Stage::find(const Clip& c, const Affine& parent, Point p, Clip* eligible, bool children_allowed,
                  bool any_input) const {
    if (!c.visible()) return nullptr;
    const Affine m = c.toParent().then(parent);
    // A clip scaled to zero, for one, has no inverse, so the point cannot be mapped into it; its
    // children are skipped with it.
    if (!m.invertible()) return nullptr;
    const Point lp = m.inverse().apply(p);
    if (c.mask() && !c.mask()->contains(lp.x, lp.y)) return nullptr;
    Clip* self = const_cast<Clip*>(&c);
    if (any_input) {
        eligible = self;
    } else if (children_allowed && c.inputEnabled()) {
        eligible = self;
    }
    const bool kids_allowed = children_allowed && c.childrenInputEnabled();
    const auto& kids = c.children();
    // Later children lie on top, so they are tried first, and all of them before the clip's own
    // paint.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (Clip* hit = find(**it, m, p, eligible, kids_allowed, any_input)) return hit;
    }
    // Painted here but nobody may take the input: the point passes through.
    if (eligible && ownPaintContains(c, lp)) return eligible;
    return nullptr;
}

Clip& Stage::platformLayer() {
    if (!layer_) {
        layer_ = std::make_unique<Clip>();
        layer_->setName("platform");
        layer_->attach(&rt_);
        layer_->enterFirstFrame();
    }
    return *layer_;
}

Clip& Stage::indicatorLayer() {
    if (!indicators_) {
        indicators_ = std::make_unique<Clip>();
        indicators_->setName("indicators");
        indicators_->setInputLocked(true);
        indicators_->attach(&rt_);
        indicators_->enterFirstFrame();
    }
    return *indicators_;
}

Clip* Stage::hitTest(Point p) const {
    // Off the stage (a window's bars, a parked clip) nothing can be touched.
    if (!onStage(p)) return nullptr;
    if (layer_)
        if (Clip* hit = find(*layer_, Affine{}, p, nullptr, true, false)) return hit;
    if (!root_) return nullptr;
    return find(*root_, Affine{}, p, nullptr, true, false);
}

Clip* Stage::paintedAt(Point p) const {
    if (!onStage(p)) return nullptr;
    if (layer_)
        if (Clip* hit = find(*layer_, Affine{}, p, nullptr, true, true)) return hit;
    if (!root_) return nullptr;
    return find(*root_, Affine{}, p, nullptr, true, true);
}

// Starts at the clip with its ancestors' transform only: their visibility and masks are not
// consulted, nor is the stage's edge.
bool Stage::subtreePaints(const Clip& c, Point p) const {
    Affine parent;
    if (c.parent()) parent = toStage(*c.parent());
    return find(c, parent, p, nullptr, true, true) != nullptr;
}

void Stage::dispatchBubbling(EventType type, Clip* target, Point p) {
    // Collect the chain first with liveness tokens: handlers may remove clips.
    std::vector<std::pair<Clip*, std::weak_ptr<void>>> chain;
    for (Clip* c = target; c; c = c->parent()) chain.emplace_back(c, c->aliveToken());
    for (auto& [c, alive] : chain) {
        // A handler that destroys a clip further up the chain ends the bubbling there. The token
        // must be checked before `c` is touched.
        if (alive.expired()) break;
        Event ev{type, target, c, p.x, p.y};
        c->dispatch(ev);
    }
    rt_.disposeRetired();
}

// The climb must end at the root, so a detached clip is refused, and so is one in the platform's
// layer.
bool Stage::takesInput(const Clip& c) const {
    if (!c.visible() || !c.inputEnabled()) return false;
    const Clip* top = &c;
    for (const Clip* p = c.parent(); p; p = p->parent()) {
        if (!p->visible() || !p->childrenInputEnabled()) return false;
        top = p;
    }
    return top == root_.get();
}

bool Stage::activate(Clip& c) {
    if (!takesInput(c)) return false;
    // A Press handler may destroy the control; the Tap is then dropped, yet the result is still
    // true.
    const std::weak_ptr<void> alive = c.aliveToken();
    const Point p = pointer_;
    dispatchBubbling(EventType::Press, &c, p);
    if (!alive.expired()) dispatchBubbling(EventType::Tap, &c, p);
    return true;
}

const Clip* Stage::controlAtPointer() const {
    HitAtPointer& h = hit_at_pointer_;
    // The cached hit holds while the pointer and the change serial are the same and the hit clip
    // is alive. A cached miss has no token to check.
    if (!h.known || h.serial != hit_serial_ || h.at.x != pointer_.x || h.at.y != pointer_.y ||
        (h.hit && h.alive.expired())) {
        const Clip* hit = hitTest(pointer_);
        h = HitAtPointer{pointer_, hit_serial_, hit, hit ? hit->aliveToken() : std::weak_ptr<void>{}, true};
    }
    // The hand cursor is looked up afresh: it is a plain switch of each clip.
    for (const Clip* c = h.hit; c; c = c->parent())
        if (c->handCursor) return c;
    return nullptr;
}

Stage::PointerLook Stage::pointerLook() const {
    if (down_) {
        // Held: the pressed control looks pressed while the pointer is still on it.
        const Clip* pressed = nullptr;
        if (!press_alive_.expired())
            for (const Clip* c = press_target_; c && !pressed; c = c->parent())
                if (c->handCursor) pressed = c;
        // Dragging off a held control gives an empty look, and dragging back gives the pressed one
        // again. Other controls show nothing meanwhile.
        if (pressed && controlAtPointer() == pressed) return PointerLook{pressed, true};
        return {};
    }
    if (!hovering_) return {};
    return PointerLook{controlAtPointer(), false};
}

ArtShapes* Stage::shapes() const { return rt_.services.shapes; }

void Stage::lookMayHaveChanged(const PointerLook& before) {
    if (!(pointerLook() == before)) rt_.markDirty();
}

// When the look moves from one control to another, both boxes are repainted. The old box comes
// from storage because that control may have moved or gone since; its pointer is compared but not
// dereferenced. The box is stored on every take, so it follows a control that moves under an
// unchanged look.
Damage Stage::takeDamage() {
    const PointerLook now = pointerLook();
    std::optional<Rect> now_box;
    if (now.control && now.control->shownOnStage()) now_box = paintBox(*now.control, shapes());
    if (!(now == taken_look_)) {
        // The look tints and lowers the control with all it holds.
        if (taken_look_box_) damage_.add(*taken_look_box_);
        if (now_box) damage_.add(*now_box);
    }
    taken_look_ = now;
    taken_look_box_ = now_box;
    return damage_.take(shapes());
}

void Stage::pointerLeave() {
    const PointerLook before = pointerLook();
    hovering_ = false;
    lookMayHaveChanged(before);
}

void Stage::pointerDown(Point p) {
    const PointerLook before = pointerLook();
    pointer_ = p;
    down_ = true;
    press_target_ = hitTest(p);
    // The token is taken before the Press goes out, as a handler may destroy the target while the
    // button is still down.
    press_alive_ = press_target_ ? press_target_->aliveToken() : std::weak_ptr<void>{};
    if (press_target_) dispatchBubbling(EventType::Press, press_target_, p);
    lookMayHaveChanged(before);
}

void Stage::pointerMove(Point p) {
    const PointerLook before = pointerLook();
    pointer_ = p;
    hovering_ = true;
    listeners_.dispatch(Event{EventType::Move, nullptr, nullptr, p.x, p.y});
    rt_.disposeRetired();
    lookMayHaveChanged(before);
}

void Stage::pointerUp(Point p) {
    const PointerLook before = pointerLook();
    pointer_ = p;
    down_ = false;
    Clip* released_on = hitTest(p);
    Clip* pressed_on = press_alive_.expired() ? nullptr : press_target_;
    press_target_ = nullptr;
    // A tap goes to the innermost clip that holds both the press and the release.
    Clip* tap_target = nullptr;
    if (pressed_on && released_on) {
        // Walks up from the press and, at each step, looks for the same clip above the release.
        // Pressing a button's label and releasing on its icon taps the button; with no common clip
        // there is no tap.
        for (Clip* a = pressed_on; a && !tap_target; a = a->parent())
            for (Clip* b = released_on; b; b = b->parent())
                if (a == b) { tap_target = a; break; }
    }
    // Release listeners run before the Tap and may remove its target, hence the token.
    const std::weak_ptr<void> tap_alive = tap_target ? tap_target->aliveToken() : std::weak_ptr<void>{};
    listeners_.dispatch(Event{EventType::Release, released_on, nullptr, p.x, p.y});
    if (tap_target && !tap_alive.expired()) dispatchBubbling(EventType::Tap, tap_target, p);
    rt_.disposeRetired();
    lookMayHaveChanged(before);
}

void Stage::on(EventType type, const Clip& owner, std::string method, Listener fn) {
    // The key pairs the owner's address with the method name, so off() needs the same two to find
    // the listener.
    listeners_.add(type, HandlerKey{&owner, std::move(method)}, std::move(fn), owner.aliveToken());
}

void Stage::off(EventType type, const Clip& owner, const std::string& method) {
    listeners_.remove(type, HandlerKey{&owner, method});
}

namespace {
void collect(Clip& c, std::vector<std::pair<Clip*, std::weak_ptr<void>>>& out) {
    out.emplace_back(&c, c.aliveToken());
    for (const auto& k : c.children()) collect(*k, out);
}

}  // namespace

bool Stage::wantsTicks() const {
    if (rt_.tweens.active()) return true;
    // Stopped clips are pruned here, which is why the set is mutable. While a tween is active the
    // answer comes earlier and they stay in.
    std::erase_if(ticking_, [](const Clip* c) { return !c->needsTicks(); });
    return !ticking_.empty();
}

void Stage::tick() {
    if (!root_ && !layer_) return;
    // Clips created during this tick start on their frame 1 and advance from the next one.
    std::vector<std::pair<Clip*, std::weak_ptr<void>>> clips;
    if (root_) collect(*root_, clips);
    if (layer_) collect(*layer_, clips);
    // Playing clips advance in a pass of their own, so the frame listeners below run after it, and
    // tweens after both. Clips with a single frame have nowhere to go.
    for (auto& [c, alive] : clips)
        if (!alive.expired() && c->isPlaying() && c->totalFrames() > 1) c->nextFrame();
    for (auto& [c, alive] : clips) {
        if (alive.expired() || !c->hasListeners(EventType::EnterFrame)) continue;
        c->dispatch(Event{EventType::EnterFrame, c, c, pointer_.x, pointer_.y});
    }
    rt_.tweens.update();
    rt_.disposeRetired();
}

// A hidden clip drops its whole subtree, but hidden ancestors are not checked and masks do not
// trim the result.
std::optional<Rect> Stage::stageBounds(const Clip& c) const {
    if (!c.visible()) return std::nullopt;
    std::optional<Rect> out;
    if (auto own = ownBounds(c)) out = boxAround(toStage(c), *own);
    for (const auto& k : c.children())
        if (auto r = stageBounds(*k)) growBy(out, *r);
    return out;
}

}  // namespace et
