#pragma once
// Where a window remembered from an earlier run opens: on a screen, whole.
#include <optional>
#include <vector>

namespace et {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct WindowFit {
    int width = 0, height = 0;
    std::optional<int> x, y;  // none: centred on the first screen
};

// The remembered size is cut to the screen the window is mostly on (the
// first one when none), and the remembered place moved so that the whole
// window is on it; a window of which less than half would be on any screen
// (a screen that has gone, a smaller one) is centred instead.
// `screens` are the screens' usable areas; with none the request is kept.
WindowFit fitOnScreens(int width, int height, std::optional<int> x, std::optional<int> y,
                       const std::vector<ScreenRect>& screens);

}  // namespace et
