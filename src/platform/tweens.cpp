/*
 * Moves clip properties from their values at start() to given targets, driven from two sides.
 * update() sets the values in between from the scheduler's clock, and a one-time timer per tween
 * calls finish(), which sets the exact end values and runs the callback. Both look tweens up in
 * tweens_, so whatever removes one early must also cancel its timer. A weak token from the clip
 * tells whether the target may still be touched.
 */
#include "platform/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/clip.h"

namespace et {

double applyEase(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    constexpr double half_pi = std::numbers::pi / 2;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::SineIn: return 1 - std::cos(t * half_pi);
        case Ease::SineOut: return std::sin(t * half_pi);
        case Ease::SineInOut: return -(std::cos(std::numbers::pi * t) - 1) / 2;
        // Fast first, then slowing: t = 0.5 gives 1 - 0.5 * 0.5 = 0.75.
        case Ease::EaseOut: return 1 - (1 - t) * (1 - t);
    }
    return t;
}

TweenHandle Tweens::start(Clip& target, TweenDef def) {
    const std::uint64_t id = next_id_++;
    // A negative duration counts as 0. Only the properties set in def get a Prop, and the others
    // are left alone while the tween runs.
    Tween t{&target, target.aliveToken(), {}, {}, {}, {}, {}, scheduler_.now_ms(),
            std::max<TimeMs>(def.duration_ms, 0), def.ease, std::move(def.onComplete), {}};
    if (def.x) t.x = Prop{target.x(), *def.x};
    if (def.y) t.y = Prop{target.y(), *def.y};
    if (def.scale) t.scale = Prop{target.scaleX(), *def.scale};
    if (def.rotation) t.rotation = Prop{target.rotation(), *def.rotation};
    if (def.alpha) t.alpha = Prop{target.alpha(), *def.alpha};
    // The end is a timer of its own, so a tween ends exactly on time whatever the frame pacing.
    t.finish = scheduler_.once(t.duration_ms, [this, id] { finish(id); }, t.alive);
    tweens_.emplace(id, std::move(t));
    return TweenHandle{id};
}

void Tweens::applyAt(Tween& t, double progress) {
    const double k = applyEase(t.ease, progress);
    auto lerp = [k](const Prop& p) { return p.from + (p.to - p.from) * k; };
    // At the end the target value is used as it is, because from + (to - from) can differ from it
    // by a rounding error.
    if (t.x) t.target->setX(progress >= 1 ? t.x->to : lerp(*t.x));
    if (t.y) t.target->setY(progress >= 1 ? t.y->to : lerp(*t.y));
    if (t.scale) t.target->setScale(progress >= 1 ? t.scale->to : lerp(*t.scale));
    if (t.rotation) t.target->setRotation(progress >= 1 ? t.rotation->to : lerp(*t.rotation));
    if (t.alpha) t.target->setAlpha(progress >= 1 ? t.alpha->to : lerp(*t.alpha));
}

void Tweens::finish(std::uint64_t id) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) return;
    // Taken out of the map before the callback runs, so onComplete may start or stop tweens freely
    // and running() is already false for this one.
    Tween t = std::move(it->second);
    tweens_.erase(it);
    // The raw target pointer may dangle once the token has expired, so this check must come before
    // applyAt().
    if (t.alive.expired()) return;
    applyAt(t, 1.0);
    if (t.onComplete) t.onComplete();
}

void Tweens::stop(TweenHandle h) {
    auto it = tweens_.find(h.id);
    if (it == tweens_.end()) return;
    scheduler_.cancel(it->second.finish);
    tweens_.erase(it);
}

void Tweens::stopAll() {
    for (auto& [id, t] : tweens_) scheduler_.cancel(t.finish);
    tweens_.clear();
}

void Tweens::stopOf(const Clip& target) {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        if (it->second.target == &target) {
            scheduler_.cancel(it->second.finish);
            it = tweens_.erase(it);
        } else {
            ++it;
        }
    }
}

void Tweens::update() {
    const TimeMs now = scheduler_.now_ms();
    // Goes by rising id, so if two tweens move the same property of a clip, the one started later
    // sets it last.
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        Tween& t = it->second;
        if (t.alive.expired()) {
            scheduler_.cancel(t.finish);
            it = tweens_.erase(it);
            continue;
        }
        // A duration of 0 would divide by zero, so it counts as done and is left to the timer. At
        // 250 ms into 1000 ms progress is 0.25.
        const double progress = t.duration_ms == 0 ? 1.0 : double(now - t.start_ms) / double(t.duration_ms);
        // The last step belongs to the finishing timer, which also calls back.
        if (progress < 1) applyAt(t, progress);
        ++it;
    }
}

}  // namespace et
