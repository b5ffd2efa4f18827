// The countdown and the score clock: two one-second timers on the hosted
// game document, so that they leave with it. Whether a tick may advance its
// clock is decided in one place, clockMayAdvance; the shell's and the
// document's flags are its inputs.
#include <algorithm>
#include <limits>

#include "platform/runtime.h"
#include "shell/ads.h"
#include "shell/my_var.h"
#include "shell/shell_settings.h"

namespace et {

namespace {
constexpr std::size_t index(ShellClock kind) { return kind == ShellClock::Countdown ? 0 : 1; }
}  // namespace

bool Ads::clockMayAdvance(ShellClock kind) const {
    const GameDocument* doc = currentSWF;
    if (!doc) return false;
    const Clip* overlay = child("nMc");
    const bool advert_shown = overlay && overlay->currentLabel() == "adv";
    // The gates: a game in progress, the intro passed, the app in front and
    // online, no hint flow; the countdown stops once the game has ended, the
    // score while an advert covers the game.
    return doc->gametimeStart && gametimeStart && !timedeactive && !gameInterPause && !MyVar::Hint_clicked &&
           (kind == ShellClock::Countdown ? !doc->gameStatus : !advert_shown);
}

TimerHandle& Ads::clockHandle(ShellClock kind) const {
    return kind == ShellClock::Countdown ? currentSWF->tInt : currentSWF->gid;
}

void Ads::cancelClock(ShellClock kind) {
    if (!currentSWF) return;
    runtime()->scheduler.cancel(clockHandle(kind));
    // Also any clock of this kind whose handle the document no longer holds
    // (a resumed record overwrites `gid`): starting one must leave one.
    for (TimerHandle h : started_[index(kind)]) runtime()->scheduler.cancel(h);
    started_[index(kind)].clear();
}

void Ads::startClock(ShellClock kind) {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    cancelClock(kind);
    const TimerHandle h = kind == ShellClock::Countdown ? doc->every(settings::kClockIntervalMs, [this] { timerFun(); })
                                                        : doc->every(settings::kClockIntervalMs, [this] { gametimer(); });
    clockHandle(kind) = h;
    started_[index(kind)].push_back(h);
}

int Ads::clocksRunning(ShellClock kind) const {
    if (!currentSWF) return 0;
    const auto& started = started_[index(kind)];
    return static_cast<int>(std::count_if(started.begin(), started.end(),
                                          [this](TimerHandle h) { return runtime()->scheduler.pending(h); }));
}

void Ads::startCountdown() {
    // A game may stop its countdown for good before it ends (the garden
    // house's final key): no resume starts it again, and its score goes on.
    if (currentSWF && currentSWF->gameStatus) cancelClock(ShellClock::Countdown);
    else startClock(ShellClock::Countdown);
}
void Ads::startScoreClock() { startClock(ShellClock::Score); }

void Ads::startClocks() {
    startCountdown();
    startScoreClock();
}

void Ads::cancelClocks() {
    cancelClock(ShellClock::Countdown);
    cancelClock(ShellClock::Score);
}

void Ads::initAds() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    // A countdown stopped for good keeps its count; startCountdown leaves it stopped.
    if (!doc->gameStatus) doc->timeCnt = settings::kCountdownStart;
    startCountdown();
}

void Ads::showCountdown() {
    Clip* txt = child("SampTxt");
    if (!txt || !currentSWF) return;
    txt->setText(std::to_string(static_cast<long long>(currentSWF->timeCnt)));
    txt->setVisible(true);
}

void Ads::timerFun() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    if (doc->atFinalPage()) {
        cancelClock(ShellClock::Countdown);
        if (Clip* txt = child("SampTxt")) txt->setVisible(false);  // the final page shows the score instead
    }
    if (!clockMayAdvance(ShellClock::Countdown)) return;
    // Whatever a damaged record or a script left here, the tick starts from a
    // countdown it can show: a huge value would not convert to an integer.
    static_assert(settings::kCountdownStart == kCountdownSeconds);
    if (!(doc->timeCnt >= 1 && doc->timeCnt <= settings::kCountdownStart)) doc->timeCnt = settings::kCountdownStart;
    doc->timeCnt -= 1;
    showCountdown();
    // Reaching 0 starts the countdown again, and nothing else.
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
            more->on(EventType::Tap, *this, "morebtn_fun", [this](const Event&) { morebtn_fun(); });
        }
        cancelClock(ShellClock::Score);
    }
    if (!clockMayAdvance(ShellClock::Score)) return;
    // Held at the top: a score above it would be taken for damage on resume.
    doc->score = doc->score > kMaxScore - settings::kScorePerSecond ? kMaxScore : doc->score + settings::kScorePerSecond;
}

}  // namespace et
