// Activation, deactivation and key presses: a game in progress is saved,
// silenced and its clocks stopped when the app goes to the background, and
// brought back when it returns, unless another pause is still in force.
#include "platform/runtime.h"
#include "shell/ads.h"
#include "shell/my_var.h"
#include "shell/shell_clips.h"

namespace et {

namespace {

// The advert overlay's inner clip, while the overlay shows an advert.
Clip* advertInner(const Clip& shell) {
    const Clip* overlay = shell.child("nMc");
    return overlay && overlay->currentLabel() == "adv" ? overlay->child("ins") : nullptr;
}

// The loading animation near its end (frame 200 or later), if it is shown.
Clip* loadingNearItsEnd(const Clip& shell) {
    if (shell.currentLabel() != "main") return nullptr;
    const Clip* red2 = shell.child("red2");
    if (!red2 || red2->currentFrame() != LoadingClip::kLoading) return nullptr;
    Clip* anim = red2->child("load_mc");
    return anim && anim->currentFrame() >= 200 ? anim : nullptr;
}

}  // namespace

void Ads::subscribeAppEvents() {
    // On every platform: on the desktop too a deactivation or a closed
    // window must save and pause the game, or progress is lost.
    AppEvents& app = runtime()->app;
    const auto alive = aliveToken();
    app.on(AppEvent::Activate, this, "handleActivate", [this] { handleActivate(); }, alive);
    app.on(AppEvent::Activate, this, "onResume", [this] { onResume(); }, alive);
    app.on(AppEvent::Deactivate, this, "handleDeactivate", [this] { handleDeactivate(); }, alive);
    app.on(AppEvent::KeyDown, this, "handleKeys", [this] { handleKeys(false); }, alive);
    app.on(AppEvent::BackKey, this, "handleKeys", [this] { handleKeys(true); }, alive);
}

void Ads::handleActivate() { runtime()->app.keepAwake(); }

void Ads::handleDeactivate() {
    // A reveal held by a key or the pointer ends with the focus: its release may never come.
    keyboard_.focusLost();
    if (GameDocument* doc = currentSWF) {
        // 1. An advert playing over the game is frozen where it is.
        if (Clip* ins = advertInner(*this); ins && ins->currentFrame() >= 2 && ins->currentFrame() <= 88) {
            doc->adStatus = true;
            ins->stop();
        }
        // 2.
        doc->stopAllSounds();
        // 3.
        if (doc->gametimeStart) {
            doc->timeback = doc->timedeactive = true;
            cancelClocks();
            runtime()->log.line("game paused: the app went to the background");
        }
        // 4. Writes only once a scene has been set up.
        if (doc->once) doc->saveFun();
    }
    if (currentLabel() == "main") {
        timedeactive = true;
        // It halts at frame 201 while the app is away, before its interstitial.
        if (Clip* anim = loadingNearItsEnd(*this)) anim->play();
    }
}

void Ads::onResume() {
    if (GameDocument* doc = currentSWF) {
        // 1.
        if (Clip* ins = advertInner(*this); ins && doc->adStatus) {
            doc->adStatus = false;
            ins->play();
        }
        // 2-3. Back from the background: music and clocks, unless another pause holds them.
        if (doc->timedeactive && doc->gametimeStart) {
            doc->timedeactive = doc->timeback = false;
            runtime()->log.line("game resumed: the app is back");
            resumeGame();
        }
        // 4.
        if (online() && (doc->once || MyVar::monopen) && MyVar::monVal) MyVar::monVal = false;
        // 5.
        doc->timedeactive = doc->timeback = false;
    }
    // 2.
    timedeactive = timedeactive1 = false;
    // 3. A load held at frame 201 goes on to its interstitial and completes.
    if (Clip* anim = loadingNearItsEnd(*this)) anim->play();
}

void Ads::resumeGame() {
    GameDocument* doc = currentSWF;
    // An ended game has gametimeStart cleared; a game that only stopped its
    // countdown (gameStatus) still gets its music and score clock back.
    if (!doc || !doc->gametimeStart || doc->atFinalPage()) return;
    // Pauses that silence the game: the background, the network, the hint flow.
    if (doc->timedeactive || MyVar::monVal || MyVar::Hint_clicked) return;
    // Every path here stopped all sound first; the music restarts from its start.
    if (!doc->bg_mut) doc->BgonFun();
    // Pauses that hold only the clocks: the sound panel and the leave-game dialog.
    const Clip* home = child("HomeMc");
    if (doc->gametimePause || (home && home->visible())) return;
    startClocks();
}

void Ads::handleKeys(bool back_key) {
    if (GameDocument* doc = currentSWF) doc->saveFun();  // writes only once a scene has been set up
    // The back key's own action (the app goes to the background) is not
    // prevented: the deactivation that follows pauses the game.
    if (back_key) runtime()->app.on(AppEvent::Deactivate, this, "handleDeactivate", [this] { handleDeactivate(); },
                                   aliveToken());
}

}  // namespace et
