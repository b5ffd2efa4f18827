#include "shell/keyboard_play.h"

#include <algorithm>
#include <cmath>

#include "framework/inventory_bar.h"
#include "platform/runtime.h"

namespace et {

namespace {

// Reading order: rows of controls from the top, each row from the left.
constexpr double kRowHeight = 48;

bool readingOrder(const Reachable& a, const Reachable& b) {
    const double ra = std::floor(a.aim.y / kRowHeight), rb = std::floor(b.aim.y / kRowHeight);
    if (ra != rb) return ra < rb;
    return a.aim.x < b.aim.x;
}

// The marks' look: corner brackets round an outlined control, a frame round the focused one.
constexpr double kCornerGap = 4;
constexpr double kRingGap = 6;
constexpr double kBarArt = 10;  // the bars' pictures are 10 units square
constexpr double kDarkBar = 6, kLightBar = 3;

std::unique_ptr<Clip> picture(const char* art, double x, double y) {
    auto c = std::make_unique<Clip>(Timeline{.art = {{1, art}}});
    c->setPosition(x, y);
    return c;
}

void addCorners(Clip& mark, const Rect& b) {
    const double x0 = b.x - kCornerGap, y0 = b.y - kCornerGap;
    const double x1 = b.x + b.w + kCornerGap, y1 = b.y + b.h + kCornerGap;
    const struct {
        double x, y, turn;
    } corners[] = {{x0, y0, 0}, {x1, y0, 90}, {x1, y1, 180}, {x0, y1, 270}};
    for (const auto& k : corners) mark.addChild(picture("shell/reveal_corner", k.x, k.y)).setRotation(k.turn);
}

void addBar(Clip& mark, const char* art, double x, double y, double w, double h) {
    Clip& bar = mark.addChild(picture(art, x, y));
    bar.setScaleXY(w / kBarArt, h / kBarArt);
}

void addRing(Clip& mark, const Rect& b) {
    for (const auto& [art, t] : {std::pair{"shell/focus_bar_dark", kDarkBar}, std::pair{"shell/focus_bar_light", kLightBar}}) {
        const double inset = (kDarkBar - t) / 2;
        const double x0 = b.x - kRingGap - kDarkBar + inset, y0 = b.y - kRingGap - kDarkBar + inset;
        const double w = b.w + 2 * (kRingGap + kDarkBar - inset), h = b.h + 2 * (kRingGap + kDarkBar - inset);
        addBar(mark, art, x0, y0, w, t);
        addBar(mark, art, x0, y0 + h - t, w, t);
        addBar(mark, art, x0, y0, t, h);
        addBar(mark, art, x0 + w - t, y0, t, h);
    }
}

// The keys that stand for a control of their own, by its names in the layouts:
// the scene arrows (the back arrow where a game has no left one), zoom-out, and the
// bar's arrows ("on" shows the next page, "back" the one before).
struct OwnKey {
    Key key;
    std::vector<std::string> names;
};
const OwnKey kOwnKeys[] = {
    {Key::Left, {"Left_btn", "next_bg"}},
    {Key::Right, {"Right_btn"}},
    {Key::Down, {"Down_btn"}},
    {Key::PageDown, {"Up_Arr", "mov_up1"}},
    {Key::PageUp, {"Down_Arr", "mov_dwn"}},
};

}  // namespace

KeyboardPlay::~KeyboardPlay() = default;

Stage* KeyboardPlay::stage() const { return shell_.runtime() ? &shell_.runtime()->stage : nullptr; }

std::vector<Reachable> KeyboardPlay::controls() const {
    Stage* s = stage();
    if (!s || !s->root()) return {};
    return reachableControls(*s, *s->root());
}

std::vector<Reachable> KeyboardPlay::focusOrder() const {
    std::vector<Reachable> order;
    for (const Reachable& r : controls())
        if (r.clip->focusable) order.push_back(r);
    std::stable_sort(order.begin(), order.end(), readingOrder);
    return order;
}

std::vector<const Clip*> KeyboardPlay::outlined() const {
    std::vector<const Clip*> out;
    for (const Mark& m : outline_marks_) out.push_back(m.clip);
    return out;
}

const Clip* KeyboardPlay::focused() const { return focus_marks_.empty() ? nullptr : focus_marks_.front().clip; }

void KeyboardPlay::press(Key k) {
    switch (k) {
    case Key::Space:
        space_held_ = true;
        break;
    case Key::Tab:
        moveFocus(1);
        break;
    case Key::BackTab:
        moveFocus(-1);
        break;
    case Key::Enter:
        if (focus_ && !focus_alive_.expired()) tap(*focus_);
        break;
    default:
        for (const OwnKey& own : kOwnKeys)
            if (own.key == k) tapNamed(own.names);
        if (int n = digitOf(k)) tapItemInSlot(n);
        break;
    }
    refresh();
}

void KeyboardPlay::release(Key k) {
    if (k != Key::Space) return;
    space_held_ = false;
    refresh();
}

void KeyboardPlay::eyePressed() {
    Stage* s = stage();
    Runtime* rt = shell_.runtime();
    if (!s || !rt) return;
    eye_held_ = true;
    // A reveal that ended as the finger lifted would show a click nothing:
    // it lasts while held or while this runs, whichever ends later.
    rt->scheduler.cancel(eye_timer_);
    eye_timer_ = rt->scheduler.once(kEyeClickShowMs, [this] { refresh(); }, alive_);
    s->on(EventType::Release, shell_, "eye_released", [this](const Event&) {
        eye_held_ = false;
        if (Stage* st = stage()) st->off(EventType::Release, shell_, "eye_released");
        refresh();
    });
    refresh();
}

bool KeyboardPlay::revealing() const {
    if (space_held_ || eye_held_) return true;
    const Runtime* rt = shell_.runtime();
    return rt && rt->scheduler.pending(eye_timer_);
}

void KeyboardPlay::focusLost() {
    space_held_ = eye_held_ = false;
    if (Stage* s = stage()) s->off(EventType::Release, shell_, "eye_released");
    if (Runtime* rt = shell_.runtime()) rt->scheduler.cancel(eye_timer_);
    refresh();
}

void KeyboardPlay::moveFocus(int step) {
    const std::vector<Reachable> order = focusOrder();
    if (order.empty()) {
        focus_ = nullptr;
        return;
    }
    const auto n = static_cast<long>(order.size());
    long at = -1;
    if (focus_ && !focus_alive_.expired())
        for (long i = 0; i < n; ++i)
            if (order[static_cast<std::size_t>(i)].clip == focus_) at = i;
    // From no focus, Tab starts at the first control and Shift+Tab at the last.
    const long next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    focus_ = order[static_cast<std::size_t>(next)].clip;
    focus_alive_ = focus_->aliveToken();
}

bool KeyboardPlay::tap(Clip& c) {
    Stage* s = stage();
    if (!s) return false;
    for (const Reachable& r : controls()) {
        if (r.clip != &c) continue;
        s->pointerDown(r.aim);
        s->pointerUp(r.aim);
        return true;
    }
    return false;
}

bool KeyboardPlay::tapNamed(const std::vector<std::string>& names) {
    const std::vector<Reachable> all = controls();
    // The topmost one wins: a puzzle face's own way back lies over the view's.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (std::find(names.begin(), names.end(), it->clip->name()) != names.end()) return tap(*it->clip);
    return false;
}

std::vector<const Clip*> KeyboardPlay::tabOrder() const {
    std::vector<const Clip*> out;
    for (const Reachable& r : focusOrder()) out.push_back(r.clip);
    return out;
}

std::vector<const Clip*> KeyboardPlay::itemSlots() const {
    std::vector<const Clip*> out;
    for (const Reachable& r : slots()) out.push_back(r.clip);
    return out;
}

bool KeyboardPlay::tapItemInSlot(int n) {
    const std::vector<Reachable> items = slots();
    if (n < 1 || static_cast<std::size_t>(n) > items.size()) return false;
    return tap(*items[static_cast<std::size_t>(n - 1)].clip);
}

std::vector<Reachable> KeyboardPlay::slots() const {
    std::vector<Reachable> items;
    for (const Reachable& r : controls())
        if (dynamic_cast<const ItemClip*>(r.clip)) items.push_back(r);
    // The slots in the bar's order: by where each item sits, top to bottom, left to right.
    auto origin = [](const Reachable& r) { return Stage::toStage(*r.clip).apply({0, 0}); };
    std::stable_sort(items.begin(), items.end(), [&](const Reachable& a, const Reachable& b) {
        const Point pa = origin(a), pb = origin(b);
        return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
    });
    return items;
}

void KeyboardPlay::refresh() {
    const bool follow = revealing() || (focus_ && !focus_alive_.expired());
    if (follow != following_) {
        following_ = follow;
        // Frame by frame while anything shows, so the marks follow what moves.
        if (follow) shell_.on(EventType::EnterFrame, shell_, "keyboard_marks", [this](const Event&) { drawMarks(); });
        else shell_.off(EventType::EnterFrame, shell_, "keyboard_marks");
    }
    drawMarks();
}

void KeyboardPlay::drawMarks() {
    Stage* s = stage();
    if (!s) return;
    std::vector<Mark> outline, focus;
    const std::vector<Reachable> all = controls();
    if (revealing())
        for (const Reachable& r : all) outline.push_back(Mark{r.clip, r.box});
    if (focus_ && !focus_alive_.expired())
        for (const Reachable& r : all)
            if (r.clip == focus_ && r.clip->focusable) focus.push_back(Mark{r.clip, r.box});
    if (focus_ && focus_alive_.expired()) focus_ = nullptr;
    // A still screen (or a key repeating) keeps the marks it has: nothing to draw again.
    if (outline == outline_marks_ && focus == focus_marks_) return;
    outline_marks_ = std::move(outline);
    focus_marks_ = std::move(focus);
    Clip& layer = s->indicatorLayer();
    layer.removeAllChildren();
    for (const Mark& m : outline_marks_) {
        auto mark = std::make_unique<Clip>();
        mark->setName("outline");
        addCorners(*mark, m.box);
        layer.addChild(std::move(mark));
    }
    for (const Mark& m : focus_marks_) {
        auto mark = std::make_unique<Clip>();
        mark->setName("focus");
        addRing(*mark, m.box);
        layer.addChild(std::move(mark));
    }
}

}  // namespace et
