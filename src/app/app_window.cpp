// The interactive loop: the wall clock drives the runtime, the window shows
// the stage and feeds input and app events back. Between animations the loop
// sleeps in the window's event wait until the next event or due timer.
#include <chrono>
#include <iostream>

#include "app/app.h"
#include "app/clock_loop.h"
#include "app/quit_signals.h"
#include "app/script_runner.h"
#include "app/window_run.h"
#include "platform/runtime.h"
#include "render/sdl_window.h"

namespace et {

namespace {

// Hit-tests the point and climbs from the clip found through its parents, so a plain child inside
// a clip with handCursor set shows the hand too. SDL is called only when the answer changes. Both
// cursors are created on first need and kept in the HandCursor, which closeWindow releases.
void showHandOver(Runtime& rt, Point p, HandCursor& cursor) {
    bool over_control = false;
    for (const Clip* c = rt.stage.hitTest(p); c && !over_control; c = c->parent()) over_control = c->handCursor;
    if (over_control == cursor.shown) return;
    cursor.shown = over_control;
    if (!cursor.hand) cursor.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!cursor.arrow) cursor.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    // A cursor that could not be created is null; the one on screen then stays.
    if (SDL_Cursor* next = over_control ? cursor.hand : cursor.arrow) SDL_SetCursor(next);
}

}  // namespace

Result<SdlWindow*> App::openWindow(std::optional<WindowPlace> place) {
    if (window_ && window_->sdl) return window_->sdl.get();
    window_ = std::make_unique<WindowRun>();
    WindowRun& w = *window_;
    if (!config_.window_settings.empty())
        w.settings = std::make_unique<WindowSettings>(w.fs, log_, config_.window_settings);
    if (!place) place = w.settings ? w.settings->load() : WindowPlace{};
    WindowEvents events{
        .pointerDown = [this](Point p) { runtime().stage.pointerDown(p); },
        .pointerMove =
            [this](Point p) {
                runtime().stage.pointerMove(p);
                showHandOver(runtime(), p, window_->hand);
            },
        .pointerUp = [this](Point p) { runtime().stage.pointerUp(p); },
        .pointerLeave = [this] { runtime().stage.pointerLeave(); },
        .deactivate = [this] { runtime().app.raise(AppEvent::Deactivate); },
        .activate = [this] { runtime().app.raise(AppEvent::Activate); },
        .key = [this](Key k) { keyPress(k); },
        .keyUp = [this](Key k) { keyRelease(k); },
        .close = [this] { window_->quit = true; },
    };
    Result<std::unique_ptr<SdlWindow>> opened =
        SdlWindow::open(art(), log_, std::move(events),
                        WindowOptions{.width = place->width, .height = place->height, .x = place->x, .y = place->y,
                                      .fullscreen = place->fullscreen});
    if (!opened) {
        window_.reset();
        return Error{opened.error()};
    }
    w.sdl = std::move(opened.value());
    runtime().app.setKeepAwakeHook([] { SDL_DisableScreenSaver(); });
    return w.sdl.get();
}

SdlWindow* App::window() const { return window_ ? window_->sdl.get() : nullptr; }

bool App::windowClosed() const { return !window_ || window_->quit; }

void App::closeWindow() {
    if (!window_) return;
    // The place has to be read while the SDL window still exists. A failed save is ignored, so
    // closing goes on regardless.
    if (window_->sdl && window_->settings) {
        const WindowOptions now = window_->sdl->place();
        (void)window_->settings->save(WindowPlace{.width = now.width, .height = now.height, .x = now.x, .y = now.y,
                                                  .fullscreen = now.fullscreen});
    }
    // runWindowed calls close() before this, so the run may already be gone.
    if (run_) runtime().app.setKeepAwakeHook({});
    // The cursors are let go before the WindowRun, and the SDL window in it, is destroyed.
    window_->hand.release();
    window_.reset();
}

int App::runWindowed(const std::string& script, const std::string& script_name, const std::string& screenshots,
                     bool stay) {
    if (!run_) start();  // the command line may have started it to check the data folder
    Result<SdlWindow*> opened = openWindow();
    if (!opened) {
        log_.line("cannot open the window: " + opened.error());
        std::cerr << "escape-trio: cannot open the window: " << opened.error() << "\n";
        return 1;
    }
    SdlWindow& window = *opened.value();
    quitOnHangUpAsOnTerminate();

    int status = 0;
    if (!script.empty()) {
        // A scripted windowed run: the script moves the clock and the window
        // shows each step as it goes.
        ScriptRunner runner(*this, std::cout);
        if (!screenshots.empty()) runner.setScreenshotDir(screenshots);
        runner.setProgress([this, &window] {
            window.present(runtime());
            window.waitAndDispatch(0);
            watchDevices();
        });
        status = runner.run(script, script_name, std::cerr) ? 0 : 1;
        if (!ended()) {
            window.present(runtime());
            window.waitAndDispatch(0);
        }
        if (status != 0 || !stay || ended()) {
            // The game is stored before the window goes: nothing that closing
            // the display connection might do can lose it.
            close();
            closeWindow();
            return status;
        }
    }

    LoopClock clock(
        [] {
            using steady = std::chrono::steady_clock;
            return std::chrono::duration_cast<std::chrono::milliseconds>(steady::now().time_since_epoch()).count();
        },
        runtime().now_ms());
    runClockLoop(runtime(), clock,
                 LoopHooks{.wait = [this, &window](int timeout_ms, const std::function<void()>& woke) {
                               window.waitAndDispatch(timeout_ms, woke);
                               watchDevices();
                           },
                           .present = [this, &window] { window.present(runtime()); },
                           .running = [this] { return !windowClosed() && !runtime().exitRequested() && !quitSignalNoted(); }});
    // A lost display ends the run as a close does, but not as a success.
    if (window.displayLost()) status = 1;
    close();
    closeWindow();
    return status;
}

}  // namespace et
