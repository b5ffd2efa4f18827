// The app in a real window under a virtual X display: what X shows, and real
// pointer and key input sent through the X server (XTest). Run by
// with_xvfb.sh, which starts the display; the game's clock is moved by the
// test, the window's events are taken from X as they come.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "app/app.h"
#include "app/window_settings.h"
#include "platform/runtime.h"
#include "platform/temp_dir.h"
#include "render/sdl_window.h"
#include "render/stage_fit.h"
#include "shell/ads.h"

// Xlib's macros (Status, None, ...) would rename our own types: it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef Status

namespace et::test {
namespace {

// What X shows of a rectangle of the screen, as 0xRRGGBB pixels.
struct Shot {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    // Pixels lie row by row, so (x, y) is at y * w + x; the cast widens the product before it can
    // overflow an int. The caller must keep x in [0, w) and y in [0, h).
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    // Share of pixels in [x0,x1) x [y0,y1) that are not black.
    double litShare(int x0, int y0, int x1, int y1) const {
        long lit = 0, all = 0;
        // The rectangle is clipped to the shot, so callers may pass edges that lie outside it.
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x, ++all) lit += at(x, y) != 0;
        // An empty rectangle gives 0 instead of dividing by zero: it passes a check for a black
        // bar and fails a check for a lit edge.
        return all ? static_cast<double>(lit) / all : 0;
    }
};

// Holds the app and a second, separate connection to the X server. Input goes in and pictures come
// out through that connection, while SDL's own window handles the events as it would for a user.
// The ASSERTs in the helpers leave only the helper, not the test that called it.
struct RealWindow : ::testing::Test {
    et::testing::TempDir dir{"et-window"};
    Log log;
    std::unique_ptr<App> app;
    Display* x = nullptr;

    void SetUp() override {
        x = XOpenDisplay(nullptr);
        // Only a machine without DISPLAY skips the tests; a DISPLAY that is set but cannot be
        // opened fails on the next line.
        if (!x && !std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run through with_xvfb.sh)";
        ASSERT_NE(x, nullptr) << "cannot open the X display " << std::getenv("DISPLAY");
        int ev, err, major, minor;
        ASSERT_TRUE(XTestQueryExtension(x, &ev, &err, &major, &minor)) << "the X server has no XTest";
        log.setCapture(true);
        startApp();
    }
    // This also runs after a skipped or failed SetUp, when x may still be null and no app was
    // made.
    void TearDown() override {
        app.reset();
        if (x) XCloseDisplay(x);
    }
    // Numbers the data directories data1, data2 and so on, so each run within a test starts with
    // its own.
    int runs = 0;
    // A new run of the app on fresh saved games (so that no rating prompt
    // counts launches) and without adverts over the stage; the window's
    // settings file is kept from run to run.
    void startApp() {
        // The old app goes first; assigning the new one directly would build it while the old one
        // was still alive.
        app.reset();
        AppConfig config{.data_dir = dir.path() / ("data" + std::to_string(++runs)), .headless = true};
        config.ads_unsupported = {.banner = true, .interstitial = true, .video = true, .rating = true};
        // Lies beside the numbered data directories, not in them, so the next run in the same test
        // finds it again.
        config.window_settings = dir.path() / "window.json";
        app = std::make_unique<App>(config, log);
        app->start();
    }
    Runtime& rt() { return app->runtime(); }
    SdlWindow& win() { return *app->window(); }

    // Passing no place leaves the choice to the app, which is how the tests see what it
    // remembered.
    void open(std::optional<WindowPlace> place) {
        Result<SdlWindow*> w = app->openWindow(place);
        ASSERT_TRUE(w.ok()) << w.error();
        pump(300);
    }
    // Takes the window's events for a while and draws what changed.
    void pump(int ms) {
        // Counts real time, not the game's; the body runs at least once, even for 0 ms.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            win().waitAndDispatch(10);
            win().present(rt());
            // Waits until the server has handled all requests sent on this connection; False keeps
            // any queued events.
            XSync(x, False);
        } while (std::chrono::steady_clock::now() < end);
    }
    // Pumps until the condition holds or ten seconds have passed (a busy
    // machine may be slow to answer, but the answer must come).
    bool pumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before any pumping, so one that already holds returns at once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            win().waitAndDispatch(10);
            win().present(rt());
        }
        return true;
    }
    // Moves the game's clock frame by frame, drawing as it goes.
    void play(TimeMs ms) {
        const TimeMs end = rt().now_ms() + ms;
        while (rt().now_ms() < end) {
            // Steps of at most 33 ms, the last one cut to land on the end: play(100) stops at 33,
            // 66, 99 and 100 ms after the start.
            rt().scheduler.advanceTo(std::min(end, rt().now_ms() + 33));
            // Done after every step, so retired objects do not pile up over a long play.
            rt().disposeRetired();
        }
        win().present(rt());
        pump(50);
    }
    void toTitle() {
        play(5000);
        ASSERT_EQ(app->shell()->currentLabel(), "ends") << "the title is not shown";
    }
    // Goes by real clicks from the title through the menus; the two plays at the end give the game
    // time to load and then to run a little.
    void toGame() {
        toTitle();
        activateByClick("play_btn");
        activateByClick("next_btns");
        activateByClick("lmc/m1");
        play(10000);
        ASSERT_NE(app->shell()->currentSWF, nullptr) << "no game was loaded";
        play(300);
    }
    Clip* find(const std::string& path) {
        Clip* c = app->shell();
        // Goes down one name per turn and stops with null at the first one missing. For "lmc/m1"
        // the first slash is at 3, giving "lmc"; then at is 4, no slash is left, the size 6 ends
        // the name "m1", and at becomes 7, which ends the loop.
        for (std::size_t at = 0; c && at <= path.size();) {
            const std::size_t slash = std::min(path.find('/', at), path.size());
            c = c->child(path.substr(at, slash - at));
            at = slash + 1;
        }
        return c;
    }

    // Screen position of a point of the window.
    std::pair<int, int> onScreen(Point window_point) {
        int wx = 0, wy = 0;
        // XTest takes positions on the screen, so the window's own position is added to the point.
        SDL_GetWindowPosition(win().sdl(), &wx, &wy);
        return {wx + static_cast<int>(std::lround(window_point.x)), wy + static_cast<int>(std::lround(window_point.y))};
    }
    // Takes the centre of the clip's bounds on the stage and maps it through the window's current
    // fit, so the result holds only until the next resize.
    Point windowPointOf(const Clip& c) {
        const std::optional<Rect> b = rt().stage.stageBounds(c);
        EXPECT_TRUE(b.has_value()) << c.name() << " has no bounds";
        const Point centre = b ? Point{b->x + b->w / 2, b->y + b->h / 2} : Point{};
        return win().fit().toWindow(centre);
    }
    void moveTo(Point window_point) {
        const auto [sx, sy] = onScreen(window_point);
        // The -1 means the screen the pointer is already on.
        XTestFakeMotionEvent(x, -1, sx, sy, CurrentTime);
        XSync(x, False);
        pump(60);
    }
    void click(Point window_point) {
        // The pointer arrives first, and press and release are pumped apart, so the window handles
        // each as a separate step.
        moveTo(window_point);
        XTestFakeButtonEvent(x, 1, True, CurrentTime);
        XSync(x, False);
        pump(40);
        XTestFakeButtonEvent(x, 1, False, CurrentTime);
        XSync(x, False);
        pump(60);
    }
    void activateByClick(const std::string& path) {
        Clip* c = find(path);
        ASSERT_NE(c, nullptr) << path;
        click(windowPointOf(*c));
    }
    void key(KeySym sym, bool ctrl = false) {
        // XTest sends key codes, not symbols, so both are looked up in the server's current
        // keyboard map.
        const KeyCode control = XKeysymToKeycode(x, XK_Control_L), code = XKeysymToKeycode(x, sym);
        if (ctrl) XTestFakeKeyEvent(x, control, True, CurrentTime);
        XTestFakeKeyEvent(x, code, True, CurrentTime);
        XTestFakeKeyEvent(x, code, False, CurrentTime);
        // Released last, so the key goes down and up with Control held and later keys are not
        // affected by it.
        if (ctrl) XTestFakeKeyEvent(x, control, False, CurrentTime);
        XSync(x, False);
        pump(100);
    }
    Shot shot() {
        int wx = 0, wy = 0, w = 0, h = 0;
        SDL_GetWindowPosition(win().sdl(), &wx, &wy);
        SDL_GetWindowSize(win().sdl(), &w, &h);
        Shot s{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
        // Reads the root window at the window's place, so it gets what is really on the screen,
        // including anything lying over the window. The window must lie wholly on the screen, or X
        // refuses the request.
        XImage* img = XGetImage(x, DefaultRootWindow(x), wx, wy, w, h, AllPlanes, ZPixmap);
        if (!img) {
            ADD_FAILURE() << "cannot read the screen";
            // The shot already has its full size, all black, so callers can still index it.
            return s;
        }
        for (int yy = 0; yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx) s.px[static_cast<std::size_t>(yy) * w + xx] = XGetPixel(img, xx, yy) & 0xffffff;
        // The image from XGetImage belongs to the caller.
        XDestroyImage(img);
        return s;
    }

    // The whole stage is drawn, at one scale, centred, with black bars on the free sides.
    void expectWholeStageWithBars(const std::string& what) {
        SCOPED_TRACE(what);
        const Shot s = shot();
        // Worked out anew from the shot's size. At 1920x1080 one scale of 1.6875 fills the height,
        // the stage is 1620 wide, and a bar of 150 is left on each side.
        const StageFit fit = StageFit::of(s.w, s.h);
        const int x0 = static_cast<int>(std::lround(fit.offset_x)), y0 = static_cast<int>(std::lround(fit.offset_y));
        const int x1 = s.w - x0, y1 = s.h - y0;
        // Rounding the offset moves each side by up to half a pixel, hence the tolerance. At
        // 640x480 the stage is 426.67 high and the offset 26.67 becomes 27, which leaves 426.
        EXPECT_NEAR(x1 - x0, 960 * fit.scale, 1.5);
        EXPECT_NEAR(y1 - y0, 640 * fit.scale, 1.5);
        if (x0 > 0) {
            EXPECT_EQ(s.litShare(0, 0, x0, s.h), 0.0) << "left bar";
            EXPECT_EQ(s.litShare(x1, 0, s.w, s.h), 0.0) << "right bar";
        }
        if (y0 > 0) {
            EXPECT_EQ(s.litShare(0, 0, s.w, y0), 0.0) << "top bar";
            EXPECT_EQ(s.litShare(0, y1, s.w, s.h), 0.0) << "bottom bar";
        }
        // The title's picture reaches every edge of the stage.
        const int e = 3;
        // A strip three pixels deep must be over nine tenths lit, which leaves room for some black
        // in the picture itself.
        EXPECT_GT(s.litShare(x0, y0, x1, y0 + e), 0.9) << "top edge of the stage";
        EXPECT_GT(s.litShare(x0, y1 - e, x1, y1), 0.9) << "bottom edge of the stage";
        EXPECT_GT(s.litShare(x0, y0, x0 + e, y1), 0.9) << "left edge of the stage";
        EXPECT_GT(s.litShare(x1 - e, y0, x1, y1), 0.9) << "right edge of the stage";
    }
};

struct Size {
    int w, h;
    bool fullscreen;
};
// The stage is 3:2, so 640x480 and the tall 360x770 get bars above and below, and 1920x1080 at the
// sides.
const Size kSizes[] = {{640, 480, false}, {1920, 1080, false}, {360, 770, false}, {640, 480, true}};

std::string nameOf(const Size& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h) + (s.fullscreen ? " full screen" : "");
}

TEST_F(RealWindow, TheStageKeepsItsShapeAndAClickAtAButtonsMappedCentrePressesIt) {
    for (const Size& size : kSizes) {
        SCOPED_TRACE(nameOf(size));
        // Each size needs a fresh app, as the round before it has already left the title.
        startApp();
        open(WindowPlace{.width = size.w, .height = size.h, .x = 0, .y = 0, .fullscreen = size.fullscreen});
        toTitle();
        expectWholeStageWithBars("title");
        // A click on a bar hits nothing, even beside a control.
        const StageFit fit = win().fit();
        // A bar thinner than 4 pixels is passed over, so the click at its middle is at least 2
        // pixels from either edge.
        if (fit.offset_x >= 4) click(Point{fit.offset_x / 2, fit.toWindow({480, 430}).y});
        if (fit.offset_y >= 4) click(Point{fit.toWindow({400, 0}).x, fit.offset_y / 2});
        // Gives a wrongly accepted click game time to show its effect before the label is checked.
        play(100);
        EXPECT_EQ(app->shell()->currentLabel(), "ends") << "a click on a bar did something";
        activateByClick("play_btn");
        EXPECT_TRUE(pumpUntil([&] { return app->shell()->currentFrame() == 3; })) << "Play was not pressed";
        app->closeWindow();
    }
}

TEST_F(RealWindow, FullScreenOnAndOffAlwaysLeavesTheWholeStageDrawn) {
    open(WindowPlace{.width = 640, .height = 480, .x = 10, .y = 10});
    toTitle();
    expectWholeStageWithBars("in a window");
    // The second round shows that the window restored by the first can go full screen and come
    // back again.
    for (int round = 0; round < 2; ++round) {
        // Where the X focus follows the pointer, keys reach only the window under it, so the
        // pointer is put inside first.
        moveTo(Point{100, 100});
        key(XK_F11);
        ASSERT_TRUE(pumpUntil([&] { return win().fullscreen(); })) << "F11 did not go full screen";
        // The state can change before the new size is drawn, so the picture gets time to settle
        // before the shot.
        pump(200);
        expectWholeStageWithBars("full screen");
        key(XK_F11);
        ASSERT_TRUE(pumpUntil([&] { return !win().fullscreen(); })) << "F11 did not leave full screen";
        pump(200);
        int w = 0, h = 0;
        SDL_GetWindowSize(win().sdl(), &w, &h);
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 480);
        expectWholeStageWithBars("back in a window");
    }
}

TEST_F(RealWindow, EscapeGoesBackAndCtrlQQuits) {
    open(WindowPlace{.width = 960, .height = 640, .x = 0, .y = 0});
    toTitle();
    moveTo(Point{5, 5});
    key(XK_Escape);
    EXPECT_EQ(app->shell()->currentLabel(), "ends") << "Escape changed the title";
    EXPECT_FALSE(app->windowClosed());
    // The game part starts from a new run, so nothing done on the title carries over.
    startApp();
    open(WindowPlace{.width = 960, .height = 640, .x = 0, .y = 0});
    toGame();
    Clip* home = find("HomeMc");
    ASSERT_NE(home, nullptr);
    moveTo(Point{5, 5});
    key(XK_Escape);
    EXPECT_TRUE(home->visible()) << "Escape in a game did not open the leave dialog";
    // The same key closes the dialog it opened, and the window must survive both presses.
    key(XK_Escape);
    EXPECT_FALSE(home->visible()) << "Escape did not close the leave dialog";
    EXPECT_FALSE(app->windowClosed()) << "Escape closed the window";
    key(XK_q, true);
    EXPECT_TRUE(app->windowClosed()) << "Ctrl+Q did not close";
}

TEST_F(RealWindow, TheControlUnderThePointerLooksHoveredThenPressed) {
    open(WindowPlace{.width = 960, .height = 640, .x = 0, .y = 0});
    toTitle();
    Clip* play = find("play_btn");
    ASSERT_NE(play, nullptr);
    const Point centre = windowPointOf(*play);
    const std::optional<Rect> b = rt().stage.stageBounds(*play);
    ASSERT_TRUE(b.has_value());
    // Samples every third pixel, 4 pixels in from the button's edges. Stage bounds serve directly
    // as window pixels here, because a 960x640 window shows the stage at scale 1 without bars;
    // another window size would need the fit.
    auto buttonPixels = [&] {
        const Shot s = shot();
        std::vector<std::uint32_t> out;
        for (int yy = static_cast<int>(b->y) + 4; yy < b->y + b->h - 4; yy += 3)
            for (int xx = static_cast<int>(b->x) + 4; xx < b->x + b->w - 4; xx += 3) out.push_back(s.at(xx, yy));
        return out;
    };
    // Moves off the button first, so the resting look is taken without hover.
    moveTo(Point{20, 20});
    const auto rest = buttonPixels();
    moveTo(centre);
    const auto hovered = buttonPixels();
    // Pressed by hand, since click() would let go before the shot.
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XSync(x, False);
    pump(100);
    const auto pressed = buttonPixels();
    // Adds up the three colour channels of all samples: 0x102030 counts 16 + 32 + 48 = 96. The
    // sums compare fairly because each shot is sampled at the same points.
    auto brightness = [](const std::vector<std::uint32_t>& v) {
        long sum = 0;
        for (std::uint32_t p : v) sum += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
        return sum;
    };
    EXPECT_GT(brightness(hovered), brightness(rest)) << "no hover look";
    EXPECT_LT(brightness(pressed), brightness(rest)) << "no pressed look";
    // Lets go again, as the server would otherwise keep the button down after the test.
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XSync(x, False);
    pump(100);
}

// Whether the window shows what one full drawing of the stage gives, pixel for pixel.
int pixelsUnlikeAFullDrawing(RealWindow& t) {
    const Shot s = t.shot();
    Painter painter(t.app->art());
    CairoSurface full(cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.w, s.h));
    {
        // The context is closed at the end of this block, before the pixels are read.
        CairoContext cr(full.get());
        painter.paintStage(cr, t.rt().stage, s.w, s.h);
    }
    // Cairo must finish its pending drawing before the surface's memory is read directly.
    cairo_surface_flush(full.get());
    const unsigned char* data = cairo_image_surface_get_data(full.get());
    // The stride is in bytes and may be more than 4 * w, so rows are stepped in bytes and only
    // then read as 32-bit pixels; the top byte is unused in RGB24 and masked off.
    const int stride = cairo_image_surface_get_stride(full.get());
    int unlike = 0;
    for (int yy = 0; yy < s.h; ++yy)
        for (int xx = 0; xx < s.w; ++xx)
            unlike += (reinterpret_cast<const std::uint32_t*>(data + yy * stride)[xx] & 0xffffff) != s.at(xx, yy);
    return unlike;
}

bool repaintedAll(const SdlWindow& w) {
    const auto& boxes = w.lastRepaint();
    // Exactly one box must cover the window; several boxes that together cover it do not count.
    return boxes.size() == 1 && boxes[0].x == 0 && boxes[0].y == 0 && boxes[0].w == w.width() && boxes[0].h == w.height();
}

TEST_F(RealWindow, OnASceneOnlyTheCountdownRepaintsAndAnExposeOrResizeRepaintsAll) {
    // At 1300x800 the scale is 1.25 and the stage 1200 wide, so 50 pixels are left on each side,
    // where the pointer can rest off the stage.
    open(WindowPlace{.width = 1300, .height = 800, .x = 0, .y = 0});
    toGame();
    Clip* game = app->shell()->currentSWF;
    for (const char* name : {"play_btn", "next_btns"}) {
        // Looked up in the loaded game, not in the shell, whose own buttons have the same names.
        Clip* c = game->child(name);
        ASSERT_NE(c, nullptr) << name;
        click(windowPointOf(*c));
        play(500);
    }
    ASSERT_EQ(game->currentLabel(), "main") << "the game's first scene is not shown";
    moveTo(Point{2, 2});  // on a bar: nothing looks hovered
    play(2000);
    Clip* countdown = find("SampTxt");
    ASSERT_NE(countdown, nullptr);
    // A copy of the text, to compare with after the step.
    const std::string shown = countdown->text();
    play(1000);  // one countdown step
    ASSERT_NE(countdown->text(), shown) << "the countdown did not step";
    {
        const auto& boxes = win().lastRepaint();
        // Without this, a step that repainted nothing would pass the area limit below.
        ASSERT_FALSE(boxes.empty());
        long area = 0;
        for (const PixelBox& b : boxes) area += long(b.w) * b.h;
        // The limit is a fiftieth of the window: 1300 * 800 / 50 = 20800 pixels. Overlapping boxes
        // are counted twice, so the sum never understates the painted area.
        EXPECT_LT(area, long(win().width()) * win().height() / 50) << "a countdown step repainted much of the window";
        // Small repaints alone prove little; this shows that the parts left alone are still right.
        EXPECT_EQ(pixelsUnlikeAFullDrawing(*this), 0) << "after steps repainted in part";
    }
    SDL_Event expose{};
    expose.type = SDL_WINDOWEVENT;
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    expose.window.windowID = SDL_GetWindowID(win().sdl());
    // Handed straight to the window and drawn at once, so no other event can come between and
    // replace the last repaint.
    win().handle(expose);
    ASSERT_TRUE(win().present(rt()));
    EXPECT_TRUE(repaintedAll(win())) << "an expose";

    SDL_SetWindowSize(win().sdl(), 1000, 700);
    ASSERT_TRUE(pumpUntil([&] { return win().width() == 1000 && win().height() == 700; })) << "no resize";
    pump(200);
    EXPECT_TRUE(repaintedAll(win())) << "a resize";
    // Another step after the resize checks that partial repaints still fit the new size.
    play(1000);
    EXPECT_EQ(pixelsUnlikeAFullDrawing(*this), 0) << "after a resize and a step";
}

TEST_F(RealWindow, SizePlaceAndFullScreenAreRememberedBetweenRuns) {
    // All four numbers differ, so a mixed-up width, height or position would show.
    open(WindowPlace{.width = 700, .height = 500, .x = 30, .y = 40});
    app->closeWindow();
    startApp();
    open(std::nullopt);
    int w = 0, h = 0, wx = 0, wy = 0;
    SDL_GetWindowSize(win().sdl(), &w, &h);
    SDL_GetWindowPosition(win().sdl(), &wx, &wy);
    EXPECT_EQ(w, 700);
    EXPECT_EQ(h, 500);
    EXPECT_EQ(wx, 30);
    EXPECT_EQ(wy, 40);
    moveTo(Point{50, 50});
    key(XK_F11);
    ASSERT_TRUE(pumpUntil([&] { return win().fullscreen(); }));
    // Closed while full screen, so the next run must restore both that state and the windowed size
    // behind it.
    app->closeWindow();
    startApp();
    open(std::nullopt);
    EXPECT_TRUE(win().fullscreen()) << "full screen was not remembered";
    key(XK_F11);
    ASSERT_TRUE(pumpUntil([&] { return !win().fullscreen(); }));
    pump(200);
    SDL_GetWindowSize(win().sdl(), &w, &h);
    EXPECT_EQ(w, 700) << "leaving full screen forgot the window's size";
    EXPECT_EQ(h, 500);
}

}  // namespace
}  // namespace et::test
