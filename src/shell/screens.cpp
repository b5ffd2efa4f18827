// The splash, the intro and the privacy button.
#include <algorithm>
#include <cmath>

#include "framework/art_clip.h"
#include "platform/tweens.h"
#include "shell/ads.h"
#include "shell/shell_clips.h"

namespace et {

// Null when the clip has no runtime yet or the stage's root is not an Ads, so callers test the
// result.
Ads* shellAds(const Clip& c) {
    return c.runtime() ? dynamic_cast<Ads*>(c.runtime()->stage.root()) : nullptr;
}

namespace {
// Clamped linear progress from 0 at from to 1 at to; ramp(46, 34, 58) is 12/24 = 0.5. The two
// bounds must differ, or it divides by zero.
double ramp(int frame, int from, int to) { return std::clamp(double(frame - from) / double(to - from), 0.0, 1.0); }
}  // namespace

// ---------------------------------------------------------------- splash

SplashClip::SplashClip()
    : Clip(Timeline{.frames = kFrames,
                    .art = {{1, "shell/splash_bg"}},
                    .placements = {placeArt({.name = "emblem", .art = "shell/splash_key", .x = 480, .y = 250}),
                                   placeArt({.name = "word", .art = "shell/splash_word", .x = 180, .y = 420})}}) {
    setFrameScript(1, [this] {
        pose(1);
        gotoAndPlay(2);
    });
    // Input locked here is unlocked on the last frame, before the shell moves on to "ends";
    // leaving the splash by another way would have to call EnFunc too.
    setFrameScript(2, [this] {
        if (Ads* shell = shellAds(*this)) shell->DisFunc();
        pose(2);
    });
    for (int f = 3; f < kFrames; ++f) setFrameScript(f, [this, f] { pose(f); });
    setFrameScript(kFrames, [this] {
        stop();
        pose(kFrames);
        if (Ads* shell = shellAds(*this)) {
            shell->EnFunc();
            shell->gotoAndStop("ends");
        }
    });
}

void SplashClip::pose(int frame) {
    // The medallion turns and grows in, the name follows, both fade at the end.
    const double out = 1 - ramp(frame, 88, 100);
    if (Clip* emblem = child("emblem")) {
        // Eased progress over frames 1 to 40 drives both scale, 0.55 up to 1, and rotation, -40 up
        // to 0 degrees, so they settle together.
        const double in = applyEase(Ease::EaseOut, ramp(frame, 1, 40));
        // The smaller of fade-in and fade-out wins: full from frame 24 to 88, half at 94, gone at
        // 100.
        emblem->setAlpha(std::min(ramp(frame, 1, 24), out));
        emblem->setScale(0.55 + 0.45 * in);
        emblem->setRotation(-40 * (1 - in));
    }
    if (Clip* word = child("word")) word->setAlpha(std::min(ramp(frame, 34, 58), out));
}

// ---------------------------------------------------------------- intro

namespace {
Timeline introTimeline() {
    Timeline tl{.frames = IntroClip::kFrames};
    // The names step1 to step4 are how pose finds the pictures again.
    for (int i = 1; i <= IntroClip::kSteps; ++i)
        tl.placements.push_back(placeArt({.name = "step" + std::to_string(i), .art = "shell/intro_" + std::to_string(i)}));
    return tl;
}
}  // namespace

IntroClip::IntroClip() : Clip(introTimeline()) {
    setFrameScript(1, [this] {
        pose(1);
        gotoAndPlay(2);
    });
    for (int f = 2; f < kFrames; ++f) setFrameScript(f, [this, f] { pose(f); });
    setFrameScript(kFrames, [this] {
        stop();
        pose(kFrames);
        if (Ads* shell = shellAds(*this)) {
            // Set before the level menu opens; isConnectionOn reads this flag to decide whether
            // the banner returns after a network pause.
            shell->gametimeStart = true;
            shell->gotoAndStop(Ads::kLevelMenuFrame);
        }
    });
}

void IntroClip::pose(int frame) {
    // Each picture fades in from the dark, holds, and fades out before the
    // next comes: two captions never show on top of each other.
    constexpr int kSpan = kFrames / kSteps;  // 93 frames
    constexpr int kFade = 9;
    for (int i = 1; i <= kSteps; ++i) {
        Clip* step = child("step" + std::to_string(i));
        if (!step) continue;
        // Step 2, for example, starts at 93 and ends at 186: it fades in over 93 to 102 and out
        // over 177 to 186.
        const int start = (i - 1) * kSpan;
        // Four spans cover only 372 of the 375 frames. The last picture's end is therefore put at
        // 384, which starts its fade-out at 375 and keeps it fully visible on the frame where the
        // intro stops.
        const int end = i == kSteps ? kFrames + kFade : start + kSpan;
        // The first picture is opaque at once, with no fade-in.
        const double in = i == 1 ? 1.0 : ramp(frame, start, start + kFade);
        const double out = 1 - ramp(frame, end - kFade, end);
        step->setAlpha(std::min(in, out));
        // The end is exclusive, so at frame 93 step 1 is hidden just as step 2 takes over.
        step->setVisible(frame >= start && frame < end);
    }
}

// ---------------------------------------------------------------- privacy

PrivacyButton::PrivacyButton() : Clip(Timeline{.frames = 1, .art = {{1, "shell/btn_privacy"}}}) {
    setFrameScript(1, [this] {
        stop();
        makeButton(*this);
        if (Ads* shell = shellAds(*this))
            on(EventType::Press, *shell, "privacyFun", [shell](const Event&) { shell->privacyFun(); });
    });
}

}  // namespace et
