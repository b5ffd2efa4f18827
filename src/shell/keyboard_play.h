#pragma once
// Keyboard play and the hotspot reveal. Holding Space (or the game's eye
// button) outlines every control a tap reaches now; Tab and Shift+Tab move a
// focus ring over those of them that take focus, and Enter taps the focused
// one. Left and Right are the scene arrows, Down zooms out, 1-9 tap the items
// in the bar's visible slots, Page Up and Page Down page the bar. Every key
// acts as a tap at the control's aim point, through the stage's hit-testing,
// so a key does nothing a finger could not.
#include <memory>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/reach.h"
#include "platform/scheduler.h"

namespace et {

class KeyboardPlay {
public:
    explicit KeyboardPlay(Clip& shell) : shell_(shell) {}
    KeyboardPlay(const KeyboardPlay&) = delete;
    KeyboardPlay& operator=(const KeyboardPlay&) = delete;
    ~KeyboardPlay();

    // A key went down (not a repeat) or up; Escape is the shell's own.
    void press(Key k);
    void release(Key k);
    // The eye button was pressed: the reveal lasts until the pointer is
    // released, and at least kEyeClickShowMs, so that a click shows it too.
    void eyePressed();
    static constexpr TimeMs kEyeClickShowMs = 2000;
    // The window lost focus or the app went to the background: a held reveal ends.
    void focusLost();

    // What the marks show now.
    std::vector<const Clip*> outlined() const;
    const Clip* focused() const;
    // The controls Tab moves over, in its order, and the items that 1 to 9 tap, in slot order.
    std::vector<const Clip*> tabOrder() const;
    std::vector<const Clip*> itemSlots() const;

private:
    std::vector<Reachable> controls() const;
    std::vector<Reachable> focusOrder() const;
    void moveFocus(int step);
    // Taps the control where a finger would; false when no tap reaches it.
    bool tap(Clip& c);
    bool tapNamed(const std::vector<std::string>& names);
    bool tapItemInSlot(int n);
    std::vector<Reachable> slots() const;
    bool revealing() const;
    // Starts or stops following the stage frame by frame, and redraws the marks.
    void refresh();
    void drawMarks();
    Stage* stage() const;

    Clip& shell_;
    bool space_held_ = false;
    bool eye_held_ = false;
    TimerHandle eye_timer_;  // pending for the eye's shortest reveal
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool following_ = false;
    Clip* focus_ = nullptr;
    std::weak_ptr<void> focus_alive_;
    // What the marks were last drawn for, so a still screen is not drawn again.
    struct Mark {
        const Clip* clip;
        Rect box;
        bool operator==(const Mark&) const = default;
    };
    std::vector<Mark> outline_marks_;
    std::vector<Mark> focus_marks_;
};

}  // namespace et
