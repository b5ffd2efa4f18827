// The level menu, the loading clip and its animation.
#include "framework/art_clip.h"
#include "platform/clip_fields.h"
#include "shell/ads.h"
#include "shell/shell_clips.h"
#include "shell/shell_settings.h"

namespace et {

// ---------------------------------------------------------------- level menu

SlotButton::SlotButton(const std::string& art) : Clip(Timeline{.frames = 1, .art = {{1, art}}}) {}

// Answers num and frnd by name from the card's own members; every other name falls through to
// Clip's lookup.
std::optional<nlohmann::json> SlotButton::field(std::string_view name) const {
    if (name == "num") return num;
    if (name == "frnd") return frnd;
    return Clip::field(name);
}

namespace {
// A finished game's badge `badge`: a medal on a plate with the best score
// (`best`) and the fewest hints (`hints`), over the bottom of the card's picture.
std::unique_ptr<Clip> finishedBadge() {
    auto badge = artClip("shell/slot_badge");
    badge->setName("badge");
    badge->setPosition(24, 140);
    badge->setVisible(false);
    const TextStyle row{.size = 18, .rgb = 0xfff4d6, .bold = true, .align = TextStyle::Align::Centre, .width = 146};
    // The two lines stack without overlapping: this box ends at 8 + 22 = 30 and the hints box
    // starts at 31.
    auto best = textClip(Rect{58, 8, 146, 22}, row);
    best->setName("best");
    badge->addChild(std::move(best));
    TextStyle quiet = row;
    quiet.bold = false;
    auto hints = textClip(Rect{58, 31, 146, 22}, quiet);
    hints->setName("hints");
    badge->addChild(std::move(hints));
    return badge;
}

// A game's card carries the ribbon `progress`, shown while it has a saved
// game, and the badge, shown once it has been finished.
Placement slot(int n, const std::string& art, double x, double y, bool game = false) {
    // The maker captures art by copy because it runs after this call has returned, when the
    // reference may be gone.
    return Placement{.name = "m" + std::to_string(n),
                     .make = [art, game] {
                         auto card = std::make_unique<SlotButton>(art);
                         if (game) {
                             auto ribbon = artClip("shell/slot_progress");
                             ribbon->setName("progress");
                             ribbon->setPosition(100, 18);
                             ribbon->setVisible(false);
                             card->addChild(std::move(ribbon));
                             card->addChild(finishedBadge());
                         }
                         return card;
                     },
                     .x = x,
                     .y = y};
}
}  // namespace

// Cards m1 to m3 pass game = true; m4 and m5 leave it false, so they have no progress or badge
// child to look up.
LevelMenu::LevelMenu()
    : Clip(Timeline{.frames = 1,
                    .placements = {slot(1, "shell/slot1", 50, 110, true), slot(2, "shell/slot2", 350, 110, true),
                                   slot(3, "shell/slot3", 650, 110, true), slot(4, "shell/slot_soon", 150, 440),
                                   slot(5, "shell/slot_soon", 510, 440)}}) {
    setFrameScript(1, [this] {
        stop();
        if (Ads* shell = shellAds(*this)) shell->startFun(1, 5);
    });
}

// ---------------------------------------------------------------- loading

LoadingClip::LoadingClip()
    : Clip(Timeline{.frames = 4,
                    .placements = {Placement{.name = "load_mc",
                                             .make = [] { return std::make_unique<LoadingAnimation>(); },
                                             .first = kLoading,
                                             .last = kLoading}}}) {
    // Each frame stops, so the clip changes state only when told to, as when the animation sends
    // it to kLoaded.
    for (int f = 1; f <= 4; ++f) setFrameScript(f, [this] { stop(); });
    setFrameScript(kLoaded, [this] {
        stop();
        if (Ads* shell = shellAds(*this)) shell->LoadCompleteFun();
    });
}

LoadingAnimation::LoadingAnimation()
    : Clip(Timeline{.frames = kFrames,
                    .art = {{1, "shell/loading_bg"}},
                    .placements = {placeArt({.name = "trough", .art = "shell/loading_bar_frame", .x = 172, .y = 330}),
                                   placeArt({.name = "fill", .art = "shell/loading_bar_fill", .x = 180, .y = 338}),
                                   placeArt({.name = "key", .art = "shell/loading_key", .x = 480, .y = 440})}}) {
    // Holds the empty bar for kLoadingWaitMs, then plays on from frame 2.
    setFrameScript(1, [this] {
        stop();
        pose(1);
        after(settings::kLoadingWaitMs, [this] { gotoAndPlay(2); });
    });
    // The last frame is left out because its own script poses it; the scripts for 201 and 204 call
    // pose themselves too.
    for (int f = 2; f < kFrames; ++f) setFrameScript(f, [this, f] { pose(f); });
    // If the app left at frame 150, say, timedeactive is set and the bar runs on to 201 and halts.
    // Ads::onResume clears the flag before calling play, so frame 204 then finds it false.
    setFrameScript(201, [this] {
        pose(201);
        Ads* shell = shellAds(*this);
        if (shell && shell->timedeactive) stop();
        else play();
    });
    // Skipped while the network pause or a deactivation is in force. Nothing stops here, so the
    // load completes either way.
    setFrameScript(204, [this] {
        pose(204);
        Ads* shell = shellAds(*this);
        if (shell && !shell->gameInterPause && !shell->timedeactive) shell->monetisation().showPendingInterstitial();
    });
    // Moving the parent to kLoaded runs LoadCompleteFun and leaves the only frame load_mc is
    // placed on, so it comes last.
    setFrameScript(kFrames, [this] {
        stop();
        pose(kFrames);
        if (Clip* red2 = parent()) red2->gotoAndStop(LoadingClip::kLoaded);
    });
}

void LoadingAnimation::pose(int frame) {
    // Runs from 0 at frame 1 to 1 at kFrames; the casts keep the division from truncating to 0.
    const double progress = double(frame - 1) / double(kFrames - 1);
    if (Clip* fill = child("fill")) {
        fill->setVisible(progress > 0);
        fill->setScaleXY(progress, 1);
    }
    // Nine degrees a frame is a full turn every 40 frames: frame 41 gives 369, the same angle as
    // frame 1.
    if (Clip* key = child("key")) key->setRotation(frame * 9.0);
}

}  // namespace et
