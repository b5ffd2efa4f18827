#pragma once
// The stage: the root clip, hit-testing, pointer input and the frame tick.
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/affine.h"
#include "platform/clip.h"
#include "platform/stage_damage.h"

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
    // Takes the whole tree off the stage (as the app ends), the platform's layer too.
    void clear();
    // The platform's own layer over the app (adverts, the rating prompt):
    // drawn above the root and hit first. Made on first use.
    Clip& platformLayer();
    Clip* platformLayerIfAny() const { return layer_.get(); }
    // Marks over the app that show where its controls are (the hotspot
    // reveal, the keyboard's focus ring): drawn above the root, under the
    // platform's layer, and never hit, so they change nothing a tap reaches.
    Clip& indicatorLayer();
    Clip* indicatorLayerIfAny() const { return indicators_.get(); }

    static bool onStage(Point p) { return p.x >= 0 && p.y >= 0 && p.x < kWidth && p.y < kHeight; }

    // The topmost clip at a stage point that takes input (see the design
    // notes: own input on, every ancestor letting children take input, no
    // mask cutting the point off). Clips that ignore input let the point
    // through to what lies below. Nothing is hit off the stage.
    Clip* hitTest(Point p) const;
    // The clip whose painted art or text is topmost at the point, whatever its input switches.
    Clip* paintedAt(Point p) const;
    // Whether the clip or a shown descendant paints the stage point.
    bool subtreePaints(const Clip& c, Point p) const;

    // Pointer input in stage coordinates.
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    // The pointer left (a mouse out of the window, a finger lifted): it hovers over nothing.
    void pointerLeave();

    // The control the pointer is on (the nearest clip with the hand cursor
    // at or above what it hits) and whether it is held down there. A mouse
    // hovers once it moves; a tap that did not move hovers over nothing once
    // it is released, as a finger does.
    struct PointerLook {
        const Clip* control = nullptr;
        bool pressed = false;
        bool operator==(const PointerLook&) const = default;
    };
    PointerLook pointerLook() const;
    Point pointer() const { return pointer_; }
    // Whether a player could use the control now: it and every ancestor shown
    // and on stage, its own input on and every ancestor letting children take it.
    bool takesInput(const Clip& c) const;
    // Presses and taps the control as a click on it would (both events
    // bubble from it), if it takes input; returns whether it did.
    bool activate(Clip& c);
    bool pointerIsDown() const { return down_; }

    // Stage-wide listeners: Release (anywhere), Move.
    void on(EventType type, const Clip& owner, std::string method, Listener fn);
    void off(EventType type, const Clip& owner, const std::string& method);

    // One frame: playing clips advance, frame listeners run, tweens move.
    void tick();
    // Asked several times per wake-up: answered from the clips that said
    // they might need ticks, never by walking the tree.
    bool wantsTicks() const;
    // A clip on stage started playing or listening for frames (Clip calls
    // these); one that stops is dropped by the next wantsTicks().
    void noteTicking(const Clip& c) { ticking_.insert(&c); }
    void forgetTicking(const Clip& c) { ticking_.erase(&c); }
    // Every clip on stage with a glow (Clip keeps it so as the glow is set,
    // and as a glowing clip joins or leaves): the window grows its repaint to
    // a halo from these, without walking the tree on each frame.
    const std::unordered_set<const Clip*>& glowing() const { return glowing_; }
    void noteGlowing(const Clip& c, bool glows) {
        if (glows) glowing_.insert(&c);
        else glowing_.erase(&c);
    }

    // Transform from a clip's own coordinates to the stage's.
    static Affine toStage(const Clip& c);
    // The clip's visible painted bounds in stage coordinates (its art, text and shown children).
    std::optional<Rect> stageBounds(const Clip& c) const;
    // ---- What changed since the last takeDamage(), for a window that repaints only that.
    // The clip is about to change how it paints, join or leave (Clip::changed()).
    void noteChange(const Clip& c) {
        damage_.note(c, shapes());
        noteHitChange();
    }
    // What a point hits may change (a clip changed, its input or hit area).
    void noteHitChange() { ++hit_serial_; }
    // Only the clip's text is about to change.
    void noteTextChange(const Clip& c) { damage_.noteText(c, shapes()); }
    // Everything is to be repainted (the tree is replaced).
    void damageWhole() { damage_.addWhole(); }
    // The look of the pointer is compared with the one of the last take: it
    // also changes when what lies under a still pointer does.
    Damage takeDamage();

    // Bounds of the clip's own art and text, in its own coordinates.
    std::optional<Rect> ownBounds(const Clip& c) const;
    // Whether the clip's own art or text is painted at a local point.
    bool ownPaintContains(const Clip& c, Point local) const;

private:
    Clip* find(const Clip& c, const Affine& parent, Point p, Clip* eligible, bool children_allowed,
               bool any_input) const;
    void dispatchBubbling(EventType type, Clip* target, Point p);
    // The control at the pointer: hit-tested again only once the pointer
    // moved or something on stage changed since the last time.
    const Clip* controlAtPointer() const;
    // Marks the stage for drawing when the pointer's look changed.
    void lookMayHaveChanged(const PointerLook& before);
    ArtShapes* shapes() const;

    Runtime& rt_;
    std::unique_ptr<Clip> root_;
    std::unique_ptr<Clip> layer_;
    std::unique_ptr<Clip> indicators_;
    Listeners listeners_;
    Point pointer_;
    bool down_ = false;
    bool hovering_ = false;
    Clip* press_target_ = nullptr;
    std::weak_ptr<void> press_alive_;
    StageDamage damage_;
    // Every clip on stage that needs ticks is here, and maybe some that no longer do.
    mutable std::unordered_set<const Clip*> ticking_;
    std::unordered_set<const Clip*> glowing_;  // exactly the glowing clips on stage
    unsigned hit_serial_ = 0;  // counts the changes that may change what is hit
    struct HitAtPointer {
        Point at;
        unsigned serial = 0;
        const Clip* hit = nullptr;
        std::weak_ptr<void> alive;  // the hit clip's
        bool known = false;
    };
    mutable HitAtPointer hit_at_pointer_;
    PointerLook taken_look_;             // as the last takeDamage() saw it
    std::optional<Rect> taken_look_box_;  // where its control painted then
};

}  // namespace et
