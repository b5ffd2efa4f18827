#pragma once
// How the stage sits in a window: one uniform scale that fits it whole,
// centred, with black bars on the two free sides. Drawing and pointer input
// use the same fit, so what is clicked is what is drawn.
#include <algorithm>

#include "platform/affine.h"
#include "platform/stage.h"

namespace et {

struct StageFit {
    double scale = 1;
    double offset_x = 0, offset_y = 0;  // of the stage's top-left corner, in window units

    // The fit of the stage into a width x height window (in pixels or window units alike).
    static StageFit of(double width, double height) {
        if (!(width > 0) || !(height > 0)) return StageFit{};
        const double s = std::min(width / Stage::kWidth, height / Stage::kHeight);
        return StageFit{s, (width - Stage::kWidth * s) / 2, (height - Stage::kHeight * s) / 2};
    }

    Affine stageToWindow() const { return Affine{scale, 0, 0, scale, offset_x, offset_y}; }
    // A window position to stage units. A position on a bar maps outside the
    // stage, where nothing is hit.
    Point toStage(Point window) const { return Point{(window.x - offset_x) / scale, (window.y - offset_y) / scale}; }
    Point toWindow(Point stage) const { return Point{stage.x * scale + offset_x, stage.y * scale + offset_y}; }
};

}  // namespace et
