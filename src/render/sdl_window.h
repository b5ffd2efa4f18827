#pragma once
// The desktop window: shows the whole stage at one uniform scale, centred,
// with black bars on the free sides, through SDL's plain window surface, and
// turns mouse, touch, focus and keys into stage-coordinate pointer input and
// app events.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/keys.h"
#include "platform/result.h"
#include "platform/runtime.h"
#include "render/art_library.h"
#include "render/painter.h"
#include "render/stage_fit.h"

struct _XDisplay;  // Xlib's Display, kept out of this header

namespace et {

struct WindowEvents {
    // Pointer input in stage coordinates: the left mouse button, or the first finger down.
    // A position on a bar lies off the stage.
    std::function<void(Point)> pointerDown, pointerMove, pointerUp;
    // The pointer left the window (or a finger was lifted): nothing is hovered.
    std::function<void()> pointerLeave;
    // Focus lost or minimised / focus back or restored; raised once per change.
    std::function<void()> deactivate, activate;
    // Every key press (not repeats) and the release of a key the app gives a
    // meaning (`Other` is never released). F11 also toggles full screen, Ctrl+Q also closes.
    std::function<void(Key)> key, keyUp;
    // The window was closed, Ctrl+Q pressed, or the app told to quit; raised once.
    std::function<void()> close;
};

struct WindowOptions {
    std::string title = "Escape Trio";
    int width = 960, height = 640;  // when not full screen
    std::optional<int> x, y;        // top-left corner; none, or off every screen: centred
    bool fullscreen = false;
};

class SdlWindow {
public:
    // Opens the window (initialising SDL's video); the error says why not.
    static Result<std::unique_ptr<SdlWindow>> open(ArtLibrary& art, Log& log, WindowEvents events,
                                                   WindowOptions options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Waits for the next event, at most timeout_ms (-1: until one comes),
    // then calls `woke` (when given) and handles it and every other pending
    // event. Never spins.
    void waitAndDispatch(int timeout_ms, const std::function<void()>& woke = {});
    // Handles one event as waitAndDispatch() would.
    void handle(const SDL_Event& ev);
    // Draws the stage if the runtime marked a change or the window needs it
    // (shown, resized, exposed, full screen toggled); returns whether it drew.
    // Takes the runtime's dirty flag and the stage's damage: only the damaged
    // boxes are repainted and presented, unless the window needs it all.
    // With ET_SHOW_REPAINTS=1 in the environment each repainted box is
    // outlined (until the next repaint), to see what repaints.
    bool present(Runtime& rt);
    // The boxes the last present() repainted, in window pixels (the whole window when it drew all).
    const std::vector<PixelBox>& lastRepaint() const { return last_repaint_; }

    void toggleFullscreen();
    void setFullscreen(bool on);
    bool fullscreen() const;
    // Its size and place when not full screen (as it was before going full
    // screen, while it is), and whether it is full screen now.
    WindowOptions place() const;
    bool active() const { return active_; }
    // Window size in pixels of its surface.
    int width() const;
    int height() const;
    SDL_Window* sdl() const { return window_; }
    // The connection to the display broke (the X server went away or cut it):
    // the window has raised its close and shows nothing more.
    bool displayLost() const { return display_lost_; }
    // Window coordinates (as mouse events give them) to stage coordinates;
    // a position on a bar maps off the stage.
    Point toStage(double window_x, double window_y) const;
    // How the stage sits in the window, in window coordinates.
    StageFit fit() const;

private:
    SdlWindow(ArtLibrary& art, Log& log, WindowEvents events, SDL_Window* w);
    void setIcon();
    void setActive(bool on);
    void raiseCloseOnce();
    // Takes note of a broken display connection instead of letting Xlib end the process.
    void watchDisplay();
    static void onDisplayLost(_XDisplay* dpy, void* window);
    Point fingerToStage(float x, float y) const;
    // Bounds the art's raster cache by the window's size in pixels.
    void fitArtCache();
    // Repaints the boxes (all of the window when none are given) and
    // presents them; the first `fresh` of them are outlined when asked to.
    void draw(const Stage& stage, const std::vector<PixelBox>* only, std::size_t fresh = 0);
    // Once nothing animates after new pictures were made, lets go of the
    // pictures of art no clip on stage holds any more (the screens left
    // behind): one walk of the tree per screen that settles.
    void dropScreensLeftBehind(const Stage& stage);

    ArtLibrary& art_;
    Log& log_;
    WindowEvents events_;
    SDL_Window* window_;
    Painter painter_;
    bool needs_redraw_ = true;
    bool active_ = true;
    bool close_raised_ = false;
    _XDisplay* x_display_ = nullptr;  // the X connection watched for a break, if on X
    bool display_lost_ = false;
    int windowed_w_ = 0, windowed_h_ = 0;  // the last size and place out of full screen
    std::optional<int> windowed_x_, windowed_y_;
    void noteWindowedPlace();
    // Full screen by the window covering the screen itself (no window manager).
    void coverScreen(bool on);
    bool covering_ = false;
    std::optional<SDL_FingerID> finger_;   // the finger that drives the pointer
    CairoSurface staging_;                 // only when the window's pixel format is not cairo's
    bool show_repaints_ = false;           // ET_SHOW_REPAINTS: outline each repainted box
    std::vector<PixelBox> outlined_;       // outlines still on the window, repainted next time
    std::vector<PixelBox> last_repaint_;
    std::size_t renders_at_settle_ = 0;  // the art's render count when a screen last settled
};

}  // namespace et
