#include "platform/clip.h"

#include <algorithm>

#include "platform/art_shapes.h"
#include "platform/boxes.h"
#include "platform/check.h"
#include "platform/runtime.h"

namespace et {

// ---------------------------------------------------------------- Listeners

bool Listeners::add(EventType type, HandlerKey key, Listener fn, std::weak_ptr<void> alive) {
    // has() passes over entries whose token has expired, so a key left behind by a dead subscriber
    // can be added again at once.
    if (has(type, key)) return false;
    entries_.push_back({type, std::move(key), std::move(fn), std::move(alive)});
    return true;
}

bool Listeners::remove(EventType type, const HandlerKey& key) {
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return e.type == type && e.key == key; });
    return entries_.size() != before;
}

bool Listeners::has(EventType type, const HandlerKey& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.type == type && e.key == key && !e.alive.expired();
    });
}

bool Listeners::any(EventType type) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.type == type && !e.alive.expired(); });
}

void Listeners::dispatch(const Event& ev) {
    std::erase_if(entries_, [](const Entry& e) { return e.alive.expired(); });
    // Handlers may subscribe, unsubscribe or remove clips while we run: work
    // on a copy and re-check that each entry is still subscribed.
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
        if (e.type != ev.type || e.alive.expired() || !has(e.type, e.key)) continue;
        e.fn(ev);
    }
}

// ---------------------------------------------------------------- Clip

Clip::Clip(Timeline timeline) : timeline_(std::move(timeline)) {
    // At least one frame must exist: goTo and jumpTo clamp to the range 1 to frames, which needs
    // an upper end no lower than 1.
    if (timeline_.frames < 1) timeline_.frames = 1;
}

Clip::~Clip() = default;

Clip* Clip::child(std::string_view n) const {
    for (const auto& c : children_)
        if (c->name_ == n) return c.get();
    return nullptr;
}

Clip& Clip::addChild(std::unique_ptr<Clip> c) { return addChildAt(std::move(c), children_.size()); }

Clip& Clip::addChildAt(std::unique_ptr<Clip> c, std::size_t index) {
    ET_FAIL_IF(!c, "a null child cannot be added", *this);
    ET_FAIL_IF(c.get() == this, "a clip cannot be its own child", *this);
    Clip& ref = *c;
    ref.parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(c));
    forgetPaintExtent();
    if (runtime_) {
        ref.attach(runtime_);
        ref.changed();
        ref.enterFirstFrame();
    }
    return ref;
}

void Clip::removeChild(Clip* c) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == c; });
    if (it == children_.end()) return;
    c->changed();  // where it painted, while it is still in the tree
    std::unique_ptr<Clip> owned = std::move(*it);
    children_.erase(it);
    Runtime* rt = runtime_;
    owned->detach();
    owned->parent_ = nullptr;
    if (rt)
        rt->retire(std::move(owned));
    // Off stage there is nothing running that could still point at it.
}

void Clip::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

std::optional<std::size_t> Clip::childIndex(const Clip* c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return i;
    return std::nullopt;
}

void Clip::setChildIndex(Clip* c, std::size_t index) {
    auto from = childIndex(c);
    if (!from) return;
    c->changed();  // only where it paints do the others show above or below it
    std::unique_ptr<Clip> owned = std::move(children_[*from]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*from));
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Clip::putOnTop(Clip* c) { setChildIndex(c, children_.size()); }

bool Clip::shownOnStage() const {
    if (!runtime_) return false;
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Clip::attach(Runtime* rt) {
    runtime_ = rt;
    alive_ = std::make_shared<int>(0);
    noteTicking();  // it may have been set playing, or subscribed to, off stage
    if (glow_) rt->stage.noteGlowing(*this, true);
    onAttached();
    for (auto& c : children_) c->attach(rt);
}

void Clip::detach() {
    for (auto& c : children_) c->detach();
    if (runtime_) {
        onLeavingStage();
        runtime_->stage.forgetTicking(*this);
        runtime_->stage.noteGlowing(*this, false);
    }
    // Expiring the token drops this clip's timers, tweens and the listeners it
    // subscribed elsewhere; its own listeners go with it.
    alive_.reset();
    listeners_.clear();
    runtime_ = nullptr;
    playing_ = false;
}

void Clip::enterFirstFrame() {
    playing_ = timeline_.frames > 1;
    noteTicking();
    goTo(1);
}

bool Clip::covers(const Placement& p, int frame) const {
    // A last of 0 runs to the end: in a timeline of 10 frames, first 3 and last 0 cover frames 3
    // to 10.
    const int last = p.last <= 0 ? timeline_.frames : p.last;
    return frame >= p.first && frame <= last;
}

// Brings the timeline children in line with the frame. Children covered by both the old and the
// new frame are kept with their state. Returns false when a child's script has changed this clip's
// frame or taken it off the stage, and goTo must then stop.
bool Clip::syncPlacements(int frame, unsigned serial) {
    // 1. Remove timeline children that the new frame does not cover.
    removing_children_ = true;
    // Walks from the back, so a removal does not shift the children still to be visited. The
    // bounds check is needed because a leaving child's hook may remove siblings as well.
    for (std::size_t n = children_.size(); n > 0; --n) {
        const std::size_t i = n - 1;
        if (i >= children_.size()) continue;
        Clip* c = children_[i].get();
        // Children added by code have no placement and stay through every frame change.
        if (c->placement_ && !covers(*c->placement_, frame)) removeChild(c);
    }
    removing_children_ = false;
    // 2. Create newly covered children, in placement (display) order. A
    // child's frame-1 script runs as it is created, before ours.
    for (std::size_t pi = 0; pi < timeline_.placements.size(); ++pi) {
        const Placement& p = timeline_.placements[pi];
        if (!covers(p, frame)) continue;
        // A child is matched to its placement by address, so the placements vector must not be
        // reallocated or reordered while such children exist.
        const bool present = std::any_of(children_.begin(), children_.end(),
                                         [&](const auto& c) { return c->placement_ == &p; });
        if (present || !p.make) continue;
        std::unique_ptr<Clip> c = p.make();
        if (!c) continue;
        // All of this is set before addChildAt, because that call runs the child's frame-1 script,
        // which may read or change these values.
        c->name_ = p.name;
        c->placement_ = &p;
        c->x_ = p.x;
        c->y_ = p.y;
        c->sx_ = c->sy_ = p.scale;
        c->visible_ = p.visible;
        // Display position: after the last child made by an earlier placement.
        std::size_t index = 0;
        for (std::size_t i = 0; i < children_.size(); ++i) {
            const Placement* q = children_[i]->placement_;
            // Placements lie in one vector, so a lower address means an earlier one. With children
            // from placements 0 and 2 and a clip added by code on top, placement 1 gets index 1,
            // between the first two.
            if (q && q < &p) index = i + 1;
        }
        addChildAt(std::move(c), index);
        // A child's script may have taken us off the stage or to another
        // frame; that frame change has done the rest.
        if (!runtime_ || serial != goto_serial_) return false;
    }
    return true;
}

void Clip::goTo(int frame) {
    frame = std::clamp(frame, 1, timeline_.frames);
    if (!art_override_ && (frame_ == 0 || timelineArt(frame) != timelineArt(frame_))) changed();
    frame_ = frame;
    const unsigned serial = ++goto_serial_;
    std::weak_ptr<void> alive = alive_;
    if (!syncPlacements(frame, serial) || alive.expired() || serial != goto_serial_) return;
    // 3. Our own script for the frame.
    auto it = scripts_.find(frame);
    if (it != scripts_.end()) {
        std::function<void()> fn = it->second;  // the script may replace itself
        fn();
        if (alive.expired() || serial != goto_serial_) return;
    }
    if (every_frame_) {
        std::function<void(int)> fn = every_frame_;
        fn(frame);
    }
}

int Clip::resolveFrame(std::string_view label) const {
    if (auto f = frameOfLabel(label)) return *f;
    if (runtime_) runtime_->log.line("clip " + name_ + ": no frame labelled \"" + std::string(label) + "\"");
    // Frames count from 1, so 0 can mean "not found"; the label forms of gotoAndStop and
    // gotoAndPlay then leave both the frame and the playing state alone.
    return 0;
}

std::optional<int> Clip::frameOfLabel(std::string_view label) const {
    for (const auto& [f, l] : timeline_.labels)
        if (l == label) return f;
    return std::nullopt;
}

namespace {
// What a clip without a label or art answers, by reference as the others are.
const std::string kNone;
}  // namespace

const std::string& Clip::currentLabel() const {
    // Asked on every repaint: a look-up in the timeline, no string built.
    auto it = timeline_.labels.upper_bound(frame_);
    if (it == timeline_.labels.begin()) return kNone;
    return std::prev(it)->second;
}

void Clip::jumpTo(int frame, bool play) {
    // A leaving child's hook that moves its parent would change the frame
    // whose children are being taken away.
    ET_FAIL_IF(removing_children_, "a frame change while this clip's children are leaving for another");
    playing_ = play;
    noteTicking();
    // Off stage there is nothing to run: only the number is noted (joining the
    // stage always starts from frame 1).
    if (runtime_) goTo(frame);
    else frame_ = std::clamp(frame, 1, timeline_.frames);
}

void Clip::gotoAndStop(int frame) { jumpTo(frame, false); }

void Clip::gotoAndStop(std::string_view label) {
    if (int f = resolveFrame(label)) gotoAndStop(f);
}

void Clip::gotoAndPlay(int frame) { jumpTo(frame, true); }

void Clip::gotoAndPlay(std::string_view label) {
    if (int f = resolveFrame(label)) gotoAndPlay(f);
}

void Clip::play() {
    playing_ = true;
    noteTicking();
}

bool Clip::needsTicks() const {
    return (playing_ && timeline_.frames > 1) || listeners_.any(EventType::EnterFrame);
}

void Clip::noteTicking() {
    if (runtime_ && needsTicks()) runtime_->stage.noteTicking(*this);
}

void Clip::nextFrame() {
    if (!runtime_) return;
    // The last frame is followed by frame 1. playing_ is not looked at here, so the caller decides
    // which clips advance.
    goTo(frame_ >= timeline_.frames ? 1 : frame_ + 1);
}

// Replaces any script the frame had. It does not run now, even if the clip is already on that
// frame, but the next time the frame is entered.
void Clip::setFrameScript(int frame, std::function<void()> fn) { scripts_[frame] = std::move(fn); }

// ---------------------------------------------------------------- display

void Clip::hitsChanged() const {
    if (runtime_) runtime_->stage.noteHitChange();
}

void Clip::changed() const {
    if (runtime_) {
        runtime_->stage.noteChange(*this);
        runtime_->markDirty();
    }
    forgetPaintExtent();
}

void Clip::forgetPaintExtent() const {
    // An ancestor of a clip whose extent is not known has forgotten its own already.
    for (const Clip* c = this; c && c->extent_known_; c = c->parent_) c->extent_known_ = false;
}

const Clip::PaintExtent& Clip::paintExtent(ArtShapes& shapes) const {
    if (extent_known_) return extent_;
    // As the painter goes: hidden or fully see-through clips paint nothing.
    PaintExtent e;
    auto grow = [&e](const Rect& r) {
        if (!r.empty()) e.box = e.box ? unite(*e.box, r) : r;
    };
    if (visible_ && alpha_ > 0) {
        if (const std::string& id = art(); !id.empty()) grow(shapes.bounds(id));
        if (!text_.empty()) grow(shapes.textBounds(*this));
        double inner_glow = 0;
        for (const auto& k : children_) {
            const PaintExtent& ke = k->paintExtent(shapes);
            if (!ke.box) continue;
            grow(boxAround(k->toParent(), *ke.box));
            inner_glow = std::max(inner_glow, ke.glow);
        }
        if (e.box) e.glow = inner_glow + (glow_ ? glow_->size : 0);
    }
    extent_ = e;
    extent_known_ = true;
    return extent_;
}

void Clip::setVisible(bool v) {
    if (v != visible_) { changed(); visible_ = v; }
}
void Clip::setX(double v) {
    if (v != x_) { changed(); x_ = v; onMoved(); }
}
void Clip::setY(double v) {
    if (v != y_) { changed(); y_ = v; onMoved(); }
}
void Clip::setPosition(double x, double y) {
    setX(x);
    setY(y);
}
void Clip::setScaleXY(double sx, double sy) {
    if (sx != sx_ || sy != sy_) { changed(); sx_ = sx; sy_ = sy; }
}
void Clip::setRotation(double deg) {
    if (deg != rot_) { changed(); rot_ = deg; }
}
void Clip::setAlpha(double a) {
    a = std::clamp(a, 0.0, 1.0);
    if (a != alpha_) { changed(); alpha_ = a; }
}
void Clip::setGlow(std::optional<Glow> g) {
    changed();
    glow_ = g;
    if (runtime_) runtime_->stage.noteGlowing(*this, glow_.has_value());
}
void Clip::setMask(std::optional<Rect> m) {
    changed();
    mask_ = m;
}
void Clip::setHitArea(std::optional<Rect> r, HitShape shape) {
    hitsChanged();
    hit_area_ = r;
    hit_shape_ = shape;
}
bool Clip::hitAreaContains(double px, double py) const {
    if (!hit_area_ || !hit_area_->contains(px, py)) return false;
    if (hit_shape_ == HitShape::Box) return true;
    const Rect& r = *hit_area_;
    const double dx = (px - (r.x + r.w / 2)) / (r.w / 2), dy = (py - (r.y + r.h / 2)) / (r.h / 2);
    return dx * dx + dy * dy <= 1;
}

const std::string& Clip::art() const { return art_override_ ? *art_override_ : timelineArt(frame_); }

const std::string& Clip::timelineArt(int frame) const {
    auto it = timeline_.art.upper_bound(frame < 1 ? 1 : frame);
    if (it == timeline_.art.begin()) return kNone;
    return std::prev(it)->second;
}

void Clip::setArt(std::optional<std::string> art_id) {
    changed();
    art_override_ = std::move(art_id);
}

void Clip::setText(std::string t) {
    if (t == text_) return;
    if (runtime_) {
        // Art under and around the text stays as it is: only the text's own box repaints.
        runtime_->stage.noteTextChange(*this);
        runtime_->markDirty();
    }
    // Only a text box with a text in it takes taps.
    if (t.empty() != text_.empty()) hitsChanged();
    forgetPaintExtent();
    text_ = std::move(t);
}
void Clip::setTextStyle(TextStyle s) {
    changed();
    text_style_ = s;
}
void Clip::setTextBox(Rect r) {
    changed();
    text_box_ = r;
}

// ---------------------------------------------------------------- input and time

void Clip::setInputEnabled(bool on) {
    hitsChanged();
    input_self_ = on;
}
void Clip::setChildrenInputEnabled(bool on) {
    hitsChanged();
    input_children_ = on;
}
void Clip::setInputLocked(bool locked) {
    hitsChanged();
    input_self_ = input_children_ = !locked;
}

void Clip::on(EventType type, const Clip& owner, std::string method, Listener fn) {
    listeners_.add(type, HandlerKey{&owner, std::move(method)}, std::move(fn), owner.aliveToken());
    if (type == EventType::EnterFrame) noteTicking();
}

void Clip::off(EventType type, const Clip& owner, const std::string& method) {
    listeners_.remove(type, HandlerKey{&owner, method});
}

bool Clip::hasListener(EventType type, const Clip& owner, const std::string& method) const {
    return listeners_.has(type, HandlerKey{&owner, method});
}

TimerHandle Clip::after(TimeMs delay_ms, std::function<void()> fn) {
    // Off stage there is no scheduler to ask: fn is dropped and the handle returned is a default
    // one.
    if (!runtime_) return {};
    return runtime_->scheduler.once(delay_ms, std::move(fn), alive_);
}

TimerHandle Clip::every(TimeMs interval_ms, std::function<void()> fn) {
    if (!runtime_) return {};
    return runtime_->scheduler.every(interval_ms, std::move(fn), alive_);
}

void Clip::cancel(TimerHandle h) {
    if (runtime_) runtime_->scheduler.cancel(h);
}

}  // namespace et
