#pragma once
// Clip: the one core type of the runtime. A clip has an instance name, a
// timeline of frames from 1 with labels and frame scripts, children placed by
// that timeline (or added by code), display properties and input listeners.
//
// Going to a frame (show-and-stop or playing on) always runs in this order:
//  1. timeline children whose placement does not cover the new frame are
//     removed, with everything they own (listeners, timers, tweens);
//  2. newly covered children are created at their frame 1, each running its
//     frame-1 script as it is created (children before their parent);
//  3. the clip's own script for the new frame runs.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/affine.h"
#include "platform/scheduler.h"

namespace et {

class ArtShapes;
class Clip;
class Runtime;

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const Rect&) const = default;
};

// Where a timeline puts a named child, on which frames, and how.
struct Placement {
    std::string name;
    std::function<std::unique_ptr<Clip>()> make;
    int first = 1;
    int last = 0;  // inclusive; 0 = to the end of the timeline
    double x = 0, y = 0;
    double scale = 1;
    bool visible = true;
};

// A clip class's timeline, declared once as data.
struct Timeline {
    int frames = 1;
    std::map<int, std::string> labels;     // frame -> label
    std::map<int, std::string> art;        // key frame -> art id shown from it on ("" = none)
    std::vector<Placement> placements;     // in display order, bottom first
};

struct Glow {
    std::uint32_t rgb = 0xffd75a;
    double size = 8;
};

struct TextStyle {
    double size = 24;
    std::uint32_t rgb = 0xffffff;
    bool bold = false;
    bool serif = false;
    enum class Align { Left, Centre, Right } align = Align::Left;
    double width = 0;  // wrap width; 0 = no wrapping
};

enum class EventType { Press, Tap, Release, Move, EnterFrame };

struct Event {
    EventType type;
    Clip* target = nullptr;   // the clip that was hit
    Clip* current = nullptr;  // the clip whose listener runs
    double stageX = 0, stageY = 0;
};

using Listener = std::function<void(const Event&)>;

// Identifies a handler as one object's method: subscribing the same
// (event, owner, method) twice changes nothing.
struct HandlerKey {
    const void* owner = nullptr;
    std::string method;
    bool operator==(const HandlerKey&) const = default;
};

// Keyed listeners of one event source, shared by clips and the stage.
class Listeners {
public:
    // `alive` is the subscriber's liveness token; a dead subscriber is skipped and dropped.
    bool add(EventType type, HandlerKey key, Listener fn, std::weak_ptr<void> alive);
    bool remove(EventType type, const HandlerKey& key);
    bool has(EventType type, const HandlerKey& key) const;
    bool any(EventType type) const;
    void dispatch(const Event& ev);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        EventType type;
        HandlerKey key;
        Listener fn;
        std::weak_ptr<void> alive;
    };
    std::vector<Entry> entries_;
};

class Clip {
public:
    explicit Clip(Timeline timeline = {});
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // ---- identity and tree
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Clip* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
    Clip* child(std::string_view name) const;
    template <class T>
    T* childAs(std::string_view n) const { return dynamic_cast<T*>(child(n)); }
    // Adds a child on top (or at an index) and, once on stage, enters its frame 1.
    Clip& addChild(std::unique_ptr<Clip> c);
    Clip& addChildAt(std::unique_ptr<Clip> c, std::size_t index);
    template <class T>
    T& add(std::unique_ptr<T> c) { return static_cast<T&>(addChild(std::move(c))); }
    // Detaches and disposes of a child; the object lives on until the current
    // event has been handled, so a handler may remove its own clip.
    void removeChild(Clip* c);
    void removeAllChildren();
    std::optional<std::size_t> childIndex(const Clip* c) const;
    void setChildIndex(Clip* c, std::size_t index);
    void putOnTop(Clip* c);
    bool onStage() const { return runtime_ != nullptr; }
    Runtime* runtime() const { return runtime_; }
    // True while this clip and all its ancestors are visible and on stage.
    bool shownOnStage() const;

    // ---- timeline
    int currentFrame() const { return frame_; }
    int totalFrames() const { return timeline_.frames; }
    bool isPlaying() const { return playing_; }
    // The label of the current frame, or of the last labelled frame before it.
    const std::string& currentLabel() const;
    std::optional<int> frameOfLabel(std::string_view label) const;
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void stop() { playing_ = false; }
    void play();
    void nextFrame();  // the per-tick advance of a playing clip
    // Playing through more than one frame, or listening for frame events.
    bool needsTicks() const;
    void setFrameScript(int frame, std::function<void()> fn);
    // One script for every frame entered (an animation's per-frame step); it
    // runs after the frame's own script, with the frame number.
    void setEveryFrameScript(std::function<void(int frame)> fn) { every_frame_ = std::move(fn); }
    const Timeline& timeline() const { return timeline_; }

    // ---- display
    bool visible() const { return visible_; }
    void setVisible(bool v);
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    void setScale(double s) { setScaleXY(s, s); }
    void setScaleXY(double sx, double sy);
    double rotation() const { return rot_; }  // degrees, clockwise
    void setRotation(double deg);
    // From the clip's own coordinates to its parent's: scale, rotate, move.
    Affine toParent() const { return Affine::of(x_, y_, sx_, sy_, rot_); }
    double alpha() const { return alpha_; }
    void setAlpha(double a);
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> g);
    const std::optional<Rect>& mask() const { return mask_; }  // local coordinates
    void setMask(std::optional<Rect> m);
    // What the current frame shows: the override if set, else the timeline's art.
    const std::string& art() const;
    void setArt(std::optional<std::string> art_id);
    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextStyle& textStyle() const { return text_style_; }
    void setTextStyle(TextStyle s);
    // Text is laid out in this local box; it is also the text's hit shape.
    const Rect& textBox() const { return text_box_; }
    void setTextBox(Rect r);
    // A local box that takes taps as painted art does, empty parts of the art
    // included (an item answering anywhere in its slot); it paints nothing.
    // As a disc it is the ellipse inside the box (a ring answering anywhere inside it).
    enum class HitShape { Box, Disc };
    const std::optional<Rect>& hitArea() const { return hit_area_; }
    HitShape hitShape() const { return hit_shape_; }
    void setHitArea(std::optional<Rect> r, HitShape shape = HitShape::Box);
    // Whether a local point falls in the hit area.
    bool hitAreaContains(double px, double py) const;

    // ---- input
    bool handCursor = false;
    bool focusable = true;
    bool inputEnabled() const { return input_self_; }
    bool childrenInputEnabled() const { return input_children_; }
    void setInputEnabled(bool on);
    void setChildrenInputEnabled(bool on);
    // The lock used by DisabledFunc/EnabledFunc: the clip and everything below it.
    void setInputLocked(bool locked);

    // Subscribes `owner`'s `method`; a second subscription of the same pair changes nothing.
    void on(EventType type, const Clip& owner, std::string method, Listener fn);
    void off(EventType type, const Clip& owner, const std::string& method);
    bool hasListener(EventType type, const Clip& owner, const std::string& method) const;
    bool hasListeners(EventType type) const { return listeners_.any(type); }
    void dispatch(const Event& ev) { listeners_.dispatch(ev); }

    // ---- owned time: timers and tweens that die with this clip
    TimerHandle after(TimeMs delay_ms, std::function<void()> fn);
    TimerHandle every(TimeMs interval_ms, std::function<void()> fn);
    void cancel(TimerHandle h);

    // A token that expires when the clip leaves the stage.
    std::weak_ptr<void> aliveToken() const { return alive_; }

    // ---- fields by name, for scripts and tests (their values are JSON:
    // platform/clip_fields.h brings the library to read them)
    virtual std::optional<nlohmann::json> field(std::string_view name) const;
    virtual bool setField(std::string_view name, const nlohmann::json& value);

    // Says the clip is about to change how it paints: the stage redraws, and
    // repaints where the clip paints now and where it paints after the change.
    void changed() const;

    // Where the clip and all it holds may paint, in its own coordinates: its
    // art, its text's ink and its shown children (no box: nothing paints),
    // and how far the glows in it reach out of that box, in stage units.
    // Masks are left out (they only take away). Kept until the clip or
    // anything in it changes, so a repaint of a small box can pass over
    // whole branches without looking into them.
    struct PaintExtent {
        std::optional<Rect> box;
        double glow = 0;
    };
    const PaintExtent& paintExtent(ArtShapes& shapes) const;

protected:
    // Called when the clip has just been attached to a stage, before its first frame is entered.
    virtual void onAttached() {}
    // Called as the clip leaves the stage, after its children have left and
    // while its timers and subscriptions still stand, so it can undo what it
    // set up elsewhere (subscriptions on other clips, sounds, timers).
    virtual void onLeavingStage() {}
    // Called after x or y changed.
    virtual void onMoved() {}

private:
    friend class Stage;
    friend class StageDamage;
    void attach(Runtime* rt);
    void detach();
    void enterFirstFrame();
    void goTo(int frame);
    void jumpTo(int frame, bool play);
    bool covers(const Placement& p, int frame) const;
    bool syncPlacements(int frame, unsigned serial);
    int resolveFrame(std::string_view label) const;
    const std::string& timelineArt(int frame) const;
    // Tells the stage it may need ticks now (a stop is noticed by the stage).
    void noteTicking();
    // The clip's extent and those of all its ancestors are to be found again.
    void forgetPaintExtent() const;
    // What a point of the stage hits may have changed without any change of paint.
    void hitsChanged() const;

    std::string name_;
    Clip* parent_ = nullptr;
    std::vector<std::unique_ptr<Clip>> children_;
    Runtime* runtime_ = nullptr;
    std::shared_ptr<int> alive_;

    Timeline timeline_;
    std::map<int, std::function<void()>> scripts_;
    std::function<void(int)> every_frame_;
    bool removing_children_ = false;  // step 1 of a frame change is running
    const Placement* placement_ = nullptr;  // the parent's placement that made this clip, if any
    int frame_ = 0;
    bool playing_ = false;
    unsigned goto_serial_ = 0;  // counts frame changes, so a nested one can be noticed

    bool visible_ = true;
    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    std::optional<Glow> glow_;
    std::optional<Rect> mask_;
    std::optional<std::string> art_override_;
    std::string text_;
    TextStyle text_style_;
    Rect text_box_;
    std::optional<Rect> hit_area_;
    HitShape hit_shape_ = HitShape::Box;
    bool input_self_ = true;
    bool input_children_ = true;
    Listeners listeners_;
    mutable unsigned damage_serial_ = 0;  // the stage's damage round it was last noted in
    // Known only if the extents of all its children are too.
    mutable PaintExtent extent_;
    mutable bool extent_known_ = false;
};

}  // namespace et
