#include "render/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "render/window_fit.h"
#undef Status

namespace et {

namespace {
// The app's meaning of a key: digits on the main row and the keypad alike.
Key keyOf(const SDL_Keysym& k) {
    switch (k.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_TAB: return (k.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_DOWN: return Key::Down;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_SPACE: return Key::Space;
    default: break;
    }
    if (k.sym >= SDLK_1 && k.sym <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit1) + (k.sym - SDLK_1));
    if (k.sym >= SDLK_KP_1 && k.sym <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (k.sym - SDLK_KP_1));
    return Key::Other;
}
}  // namespace

namespace {

constexpr int kIconPixels = 64;

template <class F>
void call(const F& fn) {
    if (fn) fn();
}
template <class F>
void call(const F& fn, Point p) {
    if (fn) fn(p);
}

// Cairo's image formats as SDL names them (both native-endian 32-bit words).
std::optional<cairo_format_t> cairoFormatOf(Uint32 sdl_format) {
    if (sdl_format == SDL_PIXELFORMAT_ARGB8888) return CAIRO_FORMAT_ARGB32;
    if (sdl_format == SDL_PIXELFORMAT_RGB888) return CAIRO_FORMAT_RGB24;  // XRGB8888
    return std::nullopt;
}

// The usable area of every screen, where the window may open.
std::vector<ScreenRect> screenRooms() {
    std::vector<ScreenRect> out;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect d{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(i, &d) != 0 || d.w <= 0 || d.h <= 0)
            if (SDL_GetDisplayBounds(i, &d) != 0) continue;
        out.push_back(ScreenRect{d.x, d.y, d.w, d.h});
    }
    return out;
}

// Whether an X window manager runs (one that would act on a full-screen
// request): it announces itself on the root window. Other video drivers
// (Wayland, a phone's) always have someone to ask.
bool windowManagerRuns(SDL_Window* w) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    ::Display* dpy = info.info.x11.display;
    const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return false;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int got = XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False, XA_WINDOW, &type, &format,
                                       &items, &after, &data);
    const bool present = got == 0 && type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return present;
}

// Where the window would show, for a message that it cannot.
std::string displayName() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (x && *x) return std::string("DISPLAY=") + x;
    if (wayland && *wayland) return std::string("WAYLAND_DISPLAY=") + wayland;
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

// When no display can be reached, SDL falls back on drivers that show nothing,
// and the game would run on where nobody sees it. They are for whoever names
// them (SDL_VIDEODRIVER).
bool showsNothing(const char* driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!driver || (asked && *asked)) return false;
    const std::string_view d = driver;
    return d == "offscreen" || d == "dummy";
}

// Xlib reports a broken connection to its X server through two handlers, the
// process's and then the connection's own exit handler, and its default ones
// end the process there and then, with the game unsaved. The process's one
// says so and returns; on the window's own connection the exit handler only
// takes note: Xlib then makes every later call on the connection a no-op, and
// the window closes as on any close, which stores the game. Any other
// connection (SDL keeps a second one) keeps Xlib's exit.
int sayConnectionLost(::Display* dpy) {
    std::fprintf(stderr, "escape-trio: the connection to the X display %s was lost\n", XDisplayString(dpy));
    return 0;
}

}  // namespace

void SdlWindow::onDisplayLost(::Display* dpy, void* window) {
    static_cast<SdlWindow*>(window)->display_lost_ = true;
    // Xlib holds the connection's lock for the exit it expected.
    XUnlockDisplay(dpy);
}

void SdlWindow::watchDisplay() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    x_display_ = info.info.x11.display;
    XSetIOErrorHandler(sayConnectionLost);
    XSetIOErrorExitHandler(x_display_, &SdlWindow::onDisplayLost, this);
}

Result<std::unique_ptr<SdlWindow>> SdlWindow::open(ArtLibrary& art, Log& log, WindowEvents events,
                                                   WindowOptions options) {
    // The accelerated path pulls in OpenGL: more memory and slower frames than the plain surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Error{std::string("cannot start SDL video: ") + SDL_GetError()};
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return Error{"no display to show it on (" + displayName() + ")"};
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    // A remembered size larger than the screen would only take memory for
    // pixels nobody sees, and a place off it would leave the window out of reach.
    const WindowFit fit =
        fitOnScreens(std::max(1, options.width), std::max(1, options.height), options.x, options.y, screenRooms());
    const int width = fit.width, height = fit.height;
    const int x = fit.x && fit.y ? *fit.x : SDL_WINDOWPOS_CENTERED;
    const int y = fit.x && fit.y ? *fit.y : SDL_WINDOWPOS_CENTERED;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (!w) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return Error{"cannot open the window: " + why};
    }
    SDL_SetWindowMinimumSize(w, 96, 64);
    std::unique_ptr<SdlWindow> win(new SdlWindow(art, log, std::move(events), w));
    win->watchDisplay();
    win->windowed_w_ = width;
    win->windowed_h_ = height;
    if (x != SDL_WINDOWPOS_CENTERED) {
        win->windowed_x_ = x;
        win->windowed_y_ = y;
    }
    win->noteWindowedPlace();
    if (options.fullscreen) win->setFullscreen(true);
    win->setIcon();
    win->fitArtCache();
    const char* show = std::getenv("ET_SHOW_REPAINTS");
    win->show_repaints_ = show && std::string_view(show) == "1";
    SDL_DisableScreenSaver();
    return win;
}

SdlWindow::SdlWindow(ArtLibrary& art, Log& log, WindowEvents events, SDL_Window* w)
    : art_(art), log_(log), events_(std::move(events)), window_(w), painter_(art) {}

SdlWindow::~SdlWindow() {
    // With the display gone SDL's teardown would wait forever for the window
    // to be unmapped: what is left of it goes with the process.
    if (display_lost_) return;
    // SDL may keep the connection open a while longer: its exit is Xlib's again.
    if (x_display_) XSetIOErrorExitHandler(x_display_, nullptr, nullptr);
    SDL_EnableScreenSaver();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::setIcon() {
    const Rect b = art_.bounds("shell/icon");
    if (b.empty()) return;  // no icon art yet: the desktop's default icon
    const double scale = kIconPixels / std::max(b.w, b.h);
    const Raster r = art_.raster("shell/icon", scale, scale);
    if (!r) return;
    const int w = r.width, h = r.height;
    const Raster::Pixels px = r.pixels();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    // Cairo keeps premultiplied alpha; SDL wants it straight.
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < w; ++x) {
            const Uint32 p = px.at(x, y), a = p >> 24;
            if (a == 0) {
                out[x] = 0;
                continue;
            }
            auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
            out[x] = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
        }
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

int SdlWindow::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return h;
}

StageFit SdlWindow::fit() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return StageFit::of(w, h);
}

Point SdlWindow::toStage(double window_x, double window_y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return Point{-1, -1};  // off the stage
    return StageFit::of(w, h).toStage(Point{window_x, window_y});
}

Point SdlWindow::fingerToStage(float x, float y) const {
    // Fingers come in fractions of the window.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return toStage(x * w, y * h);
}

void SdlWindow::fitArtCache() { art_.setCacheBytes(ArtLibrary::cacheBytesForWindow(width(), height())); }

void SdlWindow::setActive(bool on) {
    if (on == active_) return;
    active_ = on;
    call(on ? events_.activate : events_.deactivate);
}

void SdlWindow::raiseCloseOnce() {
    if (close_raised_) return;
    close_raised_ = true;
    call(events_.close);
}

void SdlWindow::handle(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touch already arrives as finger events; SDL's mouse copies of them would double every tap.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        call(ev.type == SDL_MOUSEBUTTONDOWN ? events_.pointerDown : events_.pointerUp,
             toStage(ev.button.x, ev.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        call(events_.pointerMove, toStage(ev.motion.x, ev.motion.y));
        break;
    case SDL_FINGERDOWN:
        if (finger_) break;  // only the first finger points
        finger_ = ev.tfinger.fingerId;
        call(events_.pointerDown, fingerToStage(ev.tfinger.x, ev.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (!finger_ || *finger_ != ev.tfinger.fingerId) break;
        call(events_.pointerMove, fingerToStage(ev.tfinger.x, ev.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (!finger_ || *finger_ != ev.tfinger.fingerId) break;
        finger_.reset();
        call(events_.pointerUp, fingerToStage(ev.tfinger.x, ev.tfinger.y));
        call(events_.pointerLeave);  // a lifted finger hovers over nothing
        break;
    case SDL_KEYDOWN: {
        // A held key repeats: only its first press counts (a held Space keeps one reveal).
        if (ev.key.repeat) break;
        const SDL_Keycode key = ev.key.keysym.sym;
        const bool ctrl = (ev.key.keysym.mod & KMOD_CTRL) != 0;
        // Every press is a key press for the game; some also have a desktop meaning.
        if (events_.key) events_.key(keyOf(ev.key.keysym));
        if (key == SDLK_F11) toggleFullscreen();
        else if (key == SDLK_q && ctrl) raiseCloseOnce();
        break;
    }
    case SDL_KEYUP:
        if (const Key k = keyOf(ev.key.keysym); k != Key::Other && events_.keyUp) events_.keyUp(k);
        break;
    case SDL_WINDOWEVENT:
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setActive(true);
            needs_redraw_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:  // every size change, by the user or not
            fitArtCache();
            noteWindowedPlace();
            needs_redraw_ = true;
            break;
        case SDL_WINDOWEVENT_MOVED:
            noteWindowedPlace();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            call(events_.pointerLeave);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            needs_redraw_ = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            raiseCloseOnce();
            break;
        default:
            break;
        }
        break;
    case SDL_QUIT:  // the last window closed, or a termination signal
        raiseCloseOnce();
        break;
    default:
        break;
    }
}

void SdlWindow::waitAndDispatch(int timeout_ms, const std::function<void()>& woke) {
    SDL_Event ev;
    const int got = display_lost_ ? 0 : timeout_ms < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, timeout_ms);
    if (got) {
        if (woke) woke();
        handle(ev);
        while (!display_lost_ && SDL_PollEvent(&ev)) handle(ev);
    }
    if (display_lost_ && !close_raised_) {
        log_.line("window: the connection to the display was lost; the app closes");
        raiseCloseOnce();
    }
}

bool SdlWindow::present(Runtime& rt) {
    const bool changed = rt.takeDirty();
    const Damage damage = rt.stage.takeDamage();
    if (display_lost_ || (!changed && !needs_redraw_)) return false;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return false;  // nothing to see; drawn when restored
    if (needs_redraw_ || damage.whole) {
        draw(rt.stage, nullptr);
        dropScreensLeftBehind(rt.stage);
        return true;
    }
    std::vector<PixelBox> boxes = painter_.damageOnTarget(rt.stage, damage.rects, width(), height());
    const std::size_t fresh = boxes.size();
    // The outlines drawn last time go as their boxes are repainted.
    boxes.insert(boxes.end(), outlined_.begin(), outlined_.end());
    if (boxes.empty()) return false;  // what changed does not show
    draw(rt.stage, &boxes, fresh);
    dropScreensLeftBehind(rt.stage);
    return true;
}

void SdlWindow::dropScreensLeftBehind(const Stage& stage) {
    const std::size_t renders = art_.stats().renders;
    if (renders == renders_at_settle_ || stage.wantsTicks()) return;
    renders_at_settle_ = renders;
    // Hidden clips count as shown: a panel shown again must not wait for its pictures.
    std::unordered_set<std::string> held;
    const auto collect = [&held](const auto& self, const Clip& c) -> void {
        if (std::string art = c.art(); !art.empty()) held.insert(std::move(art));
        for (const auto& k : c.children()) self(self, *k);
    };
    if (const Clip* root = stage.root()) collect(collect, *root);
    if (const Clip* layer = stage.platformLayerIfAny()) collect(collect, *layer);
    art_.dropRastersNotShown([&held](std::string_view id) { return held.count(std::string(id)) != 0; });
}

namespace {

// A one-pixel frame just inside each box.
void outline(cairo_t* cr, const std::vector<PixelBox>& boxes) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_set_line_width(cr, 1);
    for (const PixelBox& b : boxes) cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void SdlWindow::draw(const Stage& stage, const std::vector<PixelBox>* only, std::size_t fresh) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);  // a new one after each resize
    if (!surface) {
        log_.line(std::string("window: no surface to draw on: ") + SDL_GetError());
        return;
    }
    const int w = surface->w, h = surface->h;
    if (w <= 0 || h <= 0) return;
    const std::vector<PixelBox> all{PixelBox{0, 0, w, h}};
    const std::vector<PixelBox>* boxes = only ? only : &all;
    if (!only) fresh = 1;
    std::vector<PixelBox> outlines;
    auto paint = [&](cairo_surface_t* target) {
        CairoContext cr(target);
        painter_.paintStage(cr, stage, w, h, only);
        if (show_repaints_) {
            outlines.assign(boxes->begin(), boxes->begin() + static_cast<std::ptrdiff_t>(std::min(fresh, boxes->size())));
            outline(cr, outlines);
        }
    };
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const auto format = cairoFormatOf(surface->format->format);
    if (format && surface->pitch % 4 == 0) {
        // Straight into the window's pixels: no copy.
        CairoSurface target(cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                                *format, w, h, surface->pitch));
        paint(target.get());
        cairo_surface_flush(target.get());
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    } else {
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (!staging_ || cairo_image_surface_get_width(staging_.get()) != w ||
            cairo_image_surface_get_height(staging_.get()) != h) {
            staging_ = CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
            // A new staging surface holds no earlier frame.
            only = nullptr;
            boxes = &all;
            fresh = 1;
        }
        paint(staging_.get());
        cairo_surface_flush(staging_.get());
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(staging_.get()), w, h, 32, cairo_image_surface_get_stride(staging_.get()),
            SDL_PIXELFORMAT_RGB888);
        if (src) {
            for (const PixelBox& b : *boxes) {
                SDL_Rect r{b.x, b.y, b.w, b.h};
                SDL_BlitSurface(src, &r, surface, &r);
            }
            SDL_FreeSurface(src);
        }
    }
    std::vector<SDL_Rect> rects;
    for (const PixelBox& b : *boxes) rects.push_back(SDL_Rect{b.x, b.y, b.w, b.h});
    if (only) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    else SDL_UpdateWindowSurface(window_);
    needs_redraw_ = false;
    last_repaint_ = *boxes;
    outlined_ = std::move(outlines);
}

void SdlWindow::noteWindowedPlace() {
    if (fullscreen() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) return;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowPosition(window_, &x, &y);
    if (w > 0 && h > 0) {
        windowed_w_ = w;
        windowed_h_ = h;
    }
    windowed_x_ = x;
    windowed_y_ = y;
}

WindowOptions SdlWindow::place() const {
    return WindowOptions{.width = windowed_w_, .height = windowed_h_, .x = windowed_x_, .y = windowed_y_,
                         .fullscreen = fullscreen()};
}

bool SdlWindow::fullscreen() const {
    return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() { setFullscreen(!fullscreen()); }

void SdlWindow::setFullscreen(bool on) {
    if (on == fullscreen()) return;
    needs_redraw_ = true;
    if (on) noteWindowedPlace();
    // Without a window manager nobody acts on SDL's full-screen request while
    // SDL takes it as done: the picture would be drawn for the screen's size
    // in a window that kept its own. There the window itself is made to
    // cover the screen, and is given its size and place back after.
    if (covering_ || (on && !windowManagerRuns(window_))) {
        coverScreen(on);
        return;
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log_.line(std::string("window: cannot change full screen: ") + SDL_GetError());
}

void SdlWindow::coverScreen(bool on) {
    if (on) {
        SDL_Rect d;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &d) != 0) {
            log_.line(std::string("window: cannot go full screen: ") + SDL_GetError());
            return;
        }
        covering_ = true;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, d.x, d.y);
        SDL_SetWindowSize(window_, d.w, d.h);
    } else {
        covering_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
        if (windowed_x_ && windowed_y_) SDL_SetWindowPosition(window_, *windowed_x_, *windowed_y_);
        else SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    fitArtCache();
}

}  // namespace et
