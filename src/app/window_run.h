#pragma once
// What the app keeps while its desktop window is open: the window, the
// cursor shapes, where the window's place is remembered, and whether it was
// asked to close.
#include <memory>

#include <SDL.h>

#include "app/window_settings.h"
#include "platform/desktop/posix_file_system.h"
#include "render/sdl_window.h"

namespace et {

// The pointer turns into a hand over a control that is wired for taps.
struct HandCursor {
    // Made on first use: SDL's video is up only once the window is open.
    SDL_Cursor* hand = nullptr;
    SDL_Cursor* arrow = nullptr;
    bool shown = false;
    // Called while the window (and SDL's video) is still up.
    void release() {
        if (hand) SDL_FreeCursor(hand);
        if (arrow) SDL_FreeCursor(arrow);
        hand = arrow = nullptr;
    }
};

struct App::WindowRun {
    PosixFileSystem fs;
    std::unique_ptr<WindowSettings> settings;  // none: the place is not remembered
    HandCursor hand;
    bool quit = false;
    std::unique_ptr<SdlWindow> sdl;
};

}  // namespace et
