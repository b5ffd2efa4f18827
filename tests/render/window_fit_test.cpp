/*
 * Checks how fitOnScreens turns a remembered window size and place into one that suits the screens
 * at hand. Each table row gives a request, the screens and the expected result, where an empty x
 * and y mean that the window is centred. A last call passes no screens at all.
 */
#include "render/window_fit.h"

#include <gtest/gtest.h>

namespace et {
namespace {

TEST(WindowFit, ARememberedWindowOpensWholeOnAScreenOrCentred) {
    const std::vector<ScreenRect> small{{0, 0, 960, 640}};
    // A large screen on the left, a small one on its right.
    const std::vector<ScreenRect> two{{0, 0, 1920, 1080}, {1920, 200, 960, 640}};
    struct Row {
        const char* what;
        int w, h;
        std::optional<int> x, y;
        // A reference, so the screen lists must outlive the rows; both are locals declared above
        // the table.
        const std::vector<ScreenRect>& screens;
        WindowFit want;
    };
    // Worked rows on the 960 x 640 screen: 400 wide at x 760 shows 200, exactly half, so it keeps
    // its place and moves to 960 - 400 = 560. At 700, 500 a window of 800 x 600 shows only 260 x
    // 140, so its place is dropped.
    const Row rows[] = {
        {"fits: kept", 700, 500, 100, 50, small, {700, 500, 100, 50}},
        {"saved on a larger screen: moved in", 960, 640, 160, 80, small, {960, 640, 0, 0}},
        {"right and bottom past the edge: moved in", 800, 500, 300, 200, small, {800, 500, 160, 140}},
        {"left and top past the edge: moved in", 700, 500, -200, -100, small, {700, 500, 0, 0}},
        {"larger than the screen: cut, then moved in", 1400, 900, 0, 0, small, {960, 640, 0, 0}},
        {"less than half on the screen: centred", 800, 600, 700, 500, small, {800, 600, {}, {}}},
        {"exactly half on the screen: moved in", 400, 400, 760, 0, small, {400, 400, 560, 0}},
        {"on a screen that has gone: centred", 700, 500, 5000, 3000, small, {700, 500, {}, {}}},
        {"no place: centred, size cut", 2000, 500, {}, {}, small, {960, 500, {}, {}}},
        {"mostly on the second screen: cut to it", 1200, 700, 1900, 250, two, {960, 640, 1920, 200}},
        {"on the first screen: kept", 1200, 700, 100, 100, two, {1200, 700, 100, 100}},
        {"far off both: centred on the first", 700, 500, -9000, 0, two, {700, 500, {}, {}}},
    };
    for (const Row& r : rows) {
        const WindowFit got = fitOnScreens(r.w, r.h, r.x, r.y, r.screens);
        EXPECT_EQ(got.width, r.want.width) << r.what;
        EXPECT_EQ(got.height, r.want.height) << r.what;
        EXPECT_EQ(got.x, r.want.x) << r.what;
        EXPECT_EQ(got.y, r.want.y) << r.what;
    }
    // No screen known: the request stands.
    const WindowFit asked = fitOnScreens(700, 500, 30, 40, {});
    EXPECT_EQ(asked.width, 700);
    EXPECT_EQ(asked.x, 30);
}

}  // namespace
}  // namespace et
