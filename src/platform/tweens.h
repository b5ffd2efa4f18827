#pragma once
// Tweens of a clip's x, y, scale, rotation and alpha over time. A tween is
// owned by its target: it stops, without completing, when the target leaves
// the stage.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/scheduler.h"

namespace et {

class Clip;

enum class Ease { Linear, SineIn, SineOut, SineInOut, EaseOut };

struct TweenDef {
    std::optional<double> x, y, scale, rotation, alpha;
    TimeMs duration_ms = 0;
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;
};

struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

double applyEase(Ease e, double t);

class Tweens {
public:
    explicit Tweens(Scheduler& scheduler) : scheduler_(scheduler) {}

    TweenHandle start(Clip& target, TweenDef def);
    void stop(TweenHandle h);      // no completion callback
    void stopAll();
    void stopOf(const Clip& target);
    bool running(TweenHandle h) const { return tweens_.count(h.id) != 0; }
    bool active() const { return !tweens_.empty(); }
    // Moves every tween to the clock's time; called on each frame tick.
    void update();

private:
    struct Prop {
        double from, to;
    };
    struct Tween {
        Clip* target;
        std::weak_ptr<void> alive;
        std::optional<Prop> x, y, scale, rotation, alpha;
        TimeMs start_ms, duration_ms;
        Ease ease;
        std::function<void()> onComplete;
        TimerHandle finish;
    };
    void applyAt(Tween& t, double progress);
    void finish(std::uint64_t id);

    Scheduler& scheduler_;
    std::uint64_t next_id_ = 1;
    std::map<std::uint64_t, Tween> tweens_;
};

}  // namespace et
