// Hosting a game document: loading, wiring its buttons, new game, resume,
// the sound panel, leaving and moving on to the next game.
#include "framework/art_clip.h"
#include "framework/step_hints.h"
#include "platform/check.h"
#include "platform/field_values.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/store.h"
#include "shell/ads.h"
#include "shell/finished_games.h"
#include "shell/my_var.h"
#include "shell/shell_clips.h"
#include "shell/shell_settings.h"

namespace et {

void Ads::SourceMovie() {
    runtime()->log.line("loading slot " + std::to_string(MyVar::ntmc));
    if (Clip* red2 = child("red2")) red2->gotoAndStop(LoadingClip::kLoading);
}

void Ads::LoadCompleteFun() {
    const int slot = MyVar::ntmc;
    Clip* red = child("red");
    if (!red || slot < 0 || slot >= static_cast<int>(nArr.size()) || !nArr[slot]) return;
    Stores* stores = runtime()->services.stores;
    ET_FAIL_IF(!stores, "a game is hosted with its saved-game store");
    // 1.
    std::unique_ptr<GameDocument> doc = nArr[slot](*stores);
    doc->setName("game");
    if (static_cast<std::size_t>(slot) < solve_orders_.size()) doc->stepHints().setOrder(solve_orders_[static_cast<std::size_t>(slot)]);
    currentSWF = doc.get();
    // 2.
    if (Clip* hint = child("watch_vid")) hint->setVisible(false);
    // 3. Its frame script runs at once.
    red->addChild(std::move(doc));
    runtime()->log.line("game loaded: slot " + std::to_string(slot));
    currentSWF->gotoAndStop(GameDocument::kPlayPage);
    // 4. The player cannot tap through while the document settles.
    DisabledFunc();
    after(settings::kUnlockAfterLoadMs, [this] { ListenerCallFun(); });
}

void Ads::ListenerCallFun() {
    EnabledFunc();
    ListenerFun();
}

void Ads::ListenerFun() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    // Each of the document's screens calls this as it comes up.
    monetisation_.betweenScreens();
    // The document calls this on each of its screens: the countdown shows
    // over the scenes only, not over the play screen or the final score.
    if (Clip* txt = child("SampTxt"))
        txt->setVisible(doc->currentFrame() >= GameDocument::kFirstScene && !doc->atFinalPage());
    noteFinishedGame(*doc);
    struct Row {
        const char* control;
        EventType event;
        const char* handler;
        void (Ads::*fn)();
    };
    static const Row rows[] = {
        {"more_btn", EventType::Tap, "morebtn_fun", &Ads::morebtn_fun},
        {"mute_btn", EventType::Tap, "muteFun", &Ads::muteFun},
        {"rateBtn", EventType::Tap, "rtnpage", &Ads::rtnpage},
        {"hm_btn", EventType::Tap, "nc_Fun", &Ads::nc_Fun},
        {"next_btns", EventType::Tap, "nxtpage", &Ads::nxtpage},
        {"walk_btn", EventType::Tap, "walk_fun", &Ads::walk_fun},
        {"nxtset", EventType::Tap, "NextLev_fun", &Ads::NextLev_fun},
        {"loadbtn", EventType::Tap, "loadbtn_fun", &Ads::loadbtn_fun},
        {"again_btn", EventType::Press, "playNow", &Ads::playNow},
        {"eye_btn", EventType::Press, "reveal_fun", &Ads::reveal_fun},
    };
    for (const Row& row : rows) {
        Clip* c = doc->child(row.control);
        if (!c) continue;  // not on this frame of the document
        const std::string name = row.control;
        if (name == "loadbtn" && !(doc->currentFrame() == GameDocument::kPlayPage && c->currentFrame() == 1)) continue;
        if (name == "again_btn" && !doc->atFinalPage()) continue;
        c->handCursor = true;
        // Asked again every second: the handler is only made the first time.
        if (!c->hasListener(row.event, *this, row.handler))
            c->on(row.event, *this, row.handler, [this, fn = row.fn](const Event&) { (this->*fn)(); });
    }
    syncSoundButton();
}

void Ads::noteFinishedGame(GameDocument& doc) {
    // Once a visit of the final page: this runs again every second there.
    if (!doc.atFinalPage()) {
        finish_noted_ = nullptr;
        return;
    }
    if (finish_noted_ == &doc || !tmc || !runtime() || !runtime()->services.stores) return;
    finish_noted_ = &doc;
    // The score as the final page shows it (the document's own is reset by then).
    const Clip* total = doc.child("total_txt");
    const std::optional<long long> score = total ? wholeNumber<long long>(nlohmann::json::parse(total->text(), nullptr, false))
                                                 : std::nullopt;
    // The hints the game reports it gave; a game that gives none has no such field.
    const std::optional<nlohmann::json> hints = doc.field("hintsTaken");
    const std::optional<long long> hint_count = hints ? wholeNumber<long long>(*hints) : std::optional<long long>(0);
    if (!score || !hint_count) {
        runtime()->log.line("finished game of slot " + std::to_string(tmc->num) + " not recorded: no score or hint count");
        return;
    }
    recordFinishedGame(runtime()->services.stores->open(kFinishedGamesStore), tmc->num, *score, *hint_count,
                       runtime()->log);
}

void Ads::nxtpage() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    MyVar::monopen = true;
    doc->timeCnt = settings::kCountdownStart;
    doc->gametimeStart = true;
    initAds();
    startScoreClock();
    showCountdown();
    doc->gotoAndStop("main");
}

void Ads::loadbtn_fun() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    MyVar::resume_Clicked = true;
    doc->gametimeStart = true;
    startCountdown();
    MyVar::monopen = true;
    doc->loadFun();
    if (doc->gameStatus) cancelClock(ShellClock::Countdown);  // the record says it was stopped for good
    doc->GoFun();
    // gid now holds the handle of an earlier run, which names no timer; the
    // score clock of this run is still cancelled before the new one starts.
    startScoreClock();
    showCountdown();
}

void Ads::playNow() { ListenerFun(); }

// ---------------------------------------------------------------- sound panel

Clip* Ads::soundPanelChild(const char* name) const {
    Clip* panel = child("mute_bg");
    return panel ? panel->child(name) : nullptr;
}

void Ads::muteFun() {
    GameDocument* doc = currentSWF;
    Clip* panel = child("mute_bg");
    if (!doc || !panel || doc->mutStart) return;
    doc->mutStart = doc->gametimePause = true;
    DisFunc();
    cancelClocks();
    putOnTop(panel);
    runtime()->tweens.start(*panel, TweenDef{.x = 0, .y = 0, .duration_ms = settings::kSoundPanelTweenMs,
                                             .onComplete = [this] { mutTween(); }});
}

void Ads::mutTween() {
    if (currentSWF) currentSWF->mutStart = false;
    EnFunc();
}

void Ads::soundPanelClosed() {
    GameDocument* doc = currentSWF;
    Clip* panel = child("mute_bg");
    if (!doc || !panel) return;
    startCountdown();
    startScoreClock();
    if (Clip* cls = soundPanelChild("cls")) cls->gotoAndStop(2);
    doc->mutStart = doc->gametimePause = false;
    DisFunc();
    runtime()->tweens.start(*panel, TweenDef{.x = 0, .y = settings::kSoundPanelParkedY,
                                             .duration_ms = settings::kSoundPanelTweenMs,
                                             .onComplete = [this] { mutTween(); }});
}

void Ads::musicToggled() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    Clip* toggle = soundPanelChild("bg_snd");
    if (!doc->bg_mut) {
        doc->bg_mut = true;
        doc->stopAllSounds();
        if (toggle) toggle->gotoAndStop(2);
    } else {
        doc->bg_mut = false;
        if (toggle) toggle->gotoAndStop(1);
        doc->BgonFun();
    }
    syncSoundButton();
}

void Ads::effectsToggled() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    doc->ef_mut = !doc->ef_mut;
    if (Clip* toggle = soundPanelChild("e_snd")) toggle->gotoAndStop(doc->ef_mut ? 2 : 1);
    syncSoundButton();
}

void Ads::syncSoundButton() {
    GameDocument* doc = currentSWF;
    Clip* button = doc ? doc->child("mute_btn") : nullptr;
    if (button) button->gotoAndStop(doc->bg_mut && doc->ef_mut ? 2 : 1);
}

void Ads::resetSoundToggles() {
    if (Clip* music = soundPanelChild("bg_snd")) music->gotoAndStop(1);
    if (Clip* fx = soundPanelChild("e_snd")) fx->gotoAndStop(1);
}

// ---------------------------------------------------------------- leaving

void Ads::nc_Fun() {
    Clip* home = child("HomeMc");
    if (!home) return;
    home->setVisible(true);
    putOnTop(home);
    cancelClocks();
}

void Ads::hmeno_Fun() {
    if (Clip* home = child("HomeMc")) home->setVisible(false);
    if (currentSWF && currentSWF->gametimeStart) {
        startScoreClock();
        startCountdown();
    }
}

void Ads::releaseGame() {
    GameDocument* doc = currentSWF;
    cancelClocks();
    if (Clip* red = child("red"); red && doc) red->removeChild(doc);
    currentSWF = nullptr;
    tmc = nullptr;
    finish_noted_ = nullptr;
    MyVar::Hint_clicked = MyVar::yes_Clicked = MyVar::no_Clicked = MyVar::screenDismiss = false;
    // The countdown belongs to the game that was left.
    if (Clip* txt = child("SampTxt")) {
        txt->setText("");
        txt->setVisible(false);
    }
    // Back on the level menu: it shows what the game left saved.
    markGamesInProgress();
    monetisation_.betweenScreens();
}

void Ads::hmeyes_Fun() {
    GameDocument* doc = currentSWF;
    // 1.
    if (Clip* home = child("HomeMc")) home->setVisible(false);
    if (!doc) return;
    // 2. Sound settings belong to the game that is left.
    doc->mutStart = doc->gametimePause = doc->bg_mut = doc->ef_mut = doc->gametimeStart = false;
    resetSoundToggles();
    // 3.
    cancelClocks();
    MyVar::monopen = false;
    doc->stopAllSounds();
    // 4.
    doc->stop();
    doc->saveFun();
    // 5.
    releaseGame();
}

void Ads::NextLev_fun() {
    GameDocument* doc = currentSWF;
    if (!doc) return;
    // 1.
    doc->mutStart = doc->gametimePause = doc->bg_mut = doc->ef_mut = false;
    resetSoundToggles();
    // 2.
    cancelClocks();
    MyVar::monopen = false;
    doc->gametimeStart = false;
    // 3. The final page has cleared the store: nothing to save.
    doc->stop();
    releaseGame();
    // 4. The last game leads back to the first, so the button always leads to a game.
    int next = MyVar::ntmc + 1;
    if (next >= static_cast<int>(nArr.size()) || !nArr[next]) next = 1;
    Clip* menu = child("lmc");
    auto* slot = menu ? dynamic_cast<SlotButton*>(menu->child("m" + std::to_string(next))) : nullptr;
    if (!slot) return;
    tmc = slot;
    slot->num = next;
    MyVar::ntmc = next;
    if (Clip* red2 = child("red2")) red2->gotoAndStop(LoadingClip::kPassed);
    SourceMovie();
}

}  // namespace et
