#pragma once
// The stage: the root clip, hit-testing, pointer input and the frame tick.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/affine.h"
#include "platform/clip.h"

namespace et {

class Runtime;

class Stage {
public:
    static constexpr double kWidth = 960;
    static constexpr double kHeight = 640;

    explicit Stage(Runtime& rt) : rt_(rt) {}
    ~Stage();

    // Puts the root clip on stage and enters its frame 1.
    Clip& setRoot(std::unique_ptr<Clip> root);
    Clip* root() const { return root_.get(); }
    // Takes the whole tree off the stage (as the app ends).
    void clear();

    // The topmost clip at a stage point that takes input (see the design
    // notes: own input on, every ancestor letting children take input, no
    // mask cutting the point off). Clips that ignore input let the point
    // through to what lies below.
    Clip* hitTest(Point p) const;
    // The clip whose painted art or text is topmost at the point, whatever its input switches.
    Clip* paintedAt(Point p) const;
    // Whether the clip or a shown descendant paints the stage point.
    bool subtreePaints(const Clip& c, Point p) const;

    // Pointer input in stage coordinates.
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    Point pointer() const { return pointer_; }
    bool pointerIsDown() const { return down_; }

    // Stage-wide listeners: Release (anywhere), Move.
    void on(EventType type, const Clip& owner, std::string method, Listener fn);
    void off(EventType type, const Clip& owner, const std::string& method);

    // One frame: playing clips advance, frame listeners run, tweens move.
    void tick();
    bool wantsTicks() const;

    // Transform from a clip's own coordinates to the stage's.
    static Affine toStage(const Clip& c);
    // The clip's visible painted bounds in stage coordinates (its art, text and shown children).
    std::optional<Rect> stageBounds(const Clip& c) const;
    // Bounds of the clip's own art and text, in its own coordinates.
    std::optional<Rect> ownBounds(const Clip& c) const;
    // Whether the clip's own art or text is painted at a local point.
    bool ownPaintContains(const Clip& c, Point local) const;

private:
    Clip* find(const Clip& c, const Affine& parent, Point p, Clip* eligible, bool children_allowed,
               bool any_input) const;
    void dispatchBubbling(EventType type, Clip* target, Point p);

    Runtime& rt_;
    std::unique_ptr<Clip> root_;
    Listeners listeners_;
    Point pointer_;
    bool down_ = false;
    Clip* press_target_ = nullptr;
    std::weak_ptr<void> press_alive_;
};

}  // namespace et
