// The countdown and the score clock: two one-second timers on the hosted
// game document, so that they leave with it.
#include "platform/runtime.h"
#include "shell/ads.h"
#include "shell/my_var.h"
#include "shell/shell_settings.h"

namespace et {

void Ads::startCountdown() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    runtime()->scheduler.cancel(doc->tInt);
    doc->tInt = doc->every(settings::kClockIntervalMs, [this] { timerFun(); });
}

void Ads::startScoreClock() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    runtime()->scheduler.cancel(doc->gid);
    doc->gid = doc->every(settings::kClockIntervalMs, [this] { gametimer(); });
}

void Ads::cancelClocks() {
    if (!currentSWF) return;
    runtime()->scheduler.cancel(currentSWF->tInt);
    runtime()->scheduler.cancel(currentSWF->gid);
}

void Ads::initAds() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    if (!doc->gameStatus) {
        doc->timeCnt = settings::kCountdownStart;
        startCountdown();
    } else {
        runtime()->scheduler.cancel(doc->tInt);
    }
}

void Ads::timerFun() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    if (doc->atFinalPage()) runtime()->scheduler.cancel(doc->tInt);
    const bool open = doc->gametimeStart && gametimeStart && !timedeactive && !gameInterPause &&
                      !MyVar::Hint_clicked && !doc->gameStatus;
    if (!open) return;
    doc->timeCnt -= 1;
    const std::string shown = std::to_string(static_cast<long long>(doc->timeCnt));
    if (Clip* txt = child("SampTxt")) {
        txt->setText(shown);
        txt->setVisible(true);
    }
    runtime()->log.line("countdown " + shown);
    if (doc->timeCnt <= 0) {
        doc->timeCnt = settings::kCountdownStart;
        startCountdown();
    }
}

void Ads::gametimer() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    ListenerFun();
    if (doc->atFinalPage()) {
        if (Clip* more = doc->child("more_btn")) {
            more->handCursor = true;
            more->focusable = false;
            more->on(EventType::Tap, *this, "morebtn_fun", [this](const Event&) { morebtn_fun(); });
        }
        runtime()->scheduler.cancel(doc->gid);
    }
    Clip* overlay = child("nMc");
    const bool advert_shown = overlay && overlay->currentLabel() == "adv";
    const bool open = doc->gametimeStart && gametimeStart && !timedeactive && !gameInterPause &&
                      !MyVar::Hint_clicked && !advert_shown;
    if (!open) return;
    doc->score += settings::kScorePerSecond;
    runtime()->log.line("score " + std::to_string(doc->score));
}

}  // namespace et
