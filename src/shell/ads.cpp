// The shell's construction, its four frames and the pre-game screens.
#include "shell/ads.h"

#include <limits>

#include "framework/art_clip.h"
#include "monetisation/advert_overlay.h"
#include "monetisation/hint_dialog.h"
#include "platform/field_values.h"
#include "platform/links.h"
#include "platform/runtime.h"
#include "platform/store.h"
#include "shell/finished_games.h"
#include "shell/my_var.h"
#include "shell/shell_clips.h"
#include "shell/shell_settings.h"

namespace et {

namespace {

template <class T>
Placement placeClip(std::string name, int first, int last, double x = 0, double y = 0, bool visible = true) {
    return Placement{.name = std::move(name), .make = [] { return std::make_unique<T>(); },
                     .first = first, .last = last, .x = x, .y = y, .visible = visible};
}

}  // namespace

Timeline Ads::timeline() {
    constexpr int kTitle = 2, kIntro = 3, kMenu = kLevelMenuFrame;
    Timeline tl{.frames = 4, .labels = {{kTitle, "ends"}, {kMenu, "main"}},
                .art = {{1, ""}, {kTitle, "shell/title_bg"}, {kIntro, ""}, {kMenu, "shell/menu_bg"}}};
    tl.placements = {
        placeClip<SplashClip>("splash", 1, 1),
        placeClip<IntroClip>("intro", kIntro, kIntro),
        placeArt({.name = "play_btn", .art = "shell/btn_play", .first = kTitle, .last = kTitle, .x = 360, .y = 390}),
        placeArt({.name = "next_btns", .art = "shell/btn_next", .first = kIntro, .last = kIntro, .x = 740, .y = 486}),
        placeArt({.name = "more_btn", .art = "shell/btn_more", .first = kTitle, .last = kIntro, .x = 366, .y = 486}),
        placeArt({.name = "rateBtn", .art = "shell/btn_rate", .first = kTitle, .last = kIntro, .x = 444, .y = 486}),
        // Its name plate is wider than the others'; its round face stays in the row.
        placeClip<PrivacyButton>("privacy", kTitle, kTitle, 516.5, 486),
        placeClip<LevelMenu>("lmc", kMenu, kMenu),
        placeClip<LoadingClip>("red2", kMenu, kMenu),
        placeClip<Red1>("red", kMenu, kMenu),
        // Left of the games' row of round buttons, clear of the step tip's button.
        Placement{.name = "SampTxt",
                  .make = [] {
                      auto t = textClip(Rect{36, 6, 116, 32},
                                        TextStyle{.size = 24, .rgb = 0xfff4d6, .bold = true,
                                                  .align = TextStyle::Align::Centre, .width = 116});
                      t->setArt("shell/timer_pill");
                      return t;
                  },
                  .first = kMenu, .last = kMenu, .x = 330, .y = 8, .visible = false},
        placeClip<HomeDialog>("HomeMc", kMenu, kMenu),
        placeClip<SoundPanel>("mute_bg", kMenu, kMenu, 0, settings::kSoundPanelParkedY),
        placeClip<HintDialog>("watch_vid", kMenu, kMenu),
        placeClip<AdvertOverlay>("nMc", kMenu, kMenu),
        placeClip<NoNetworkPopUp>("popUp", 1, kMenu),
        // Below the row of round buttons at the top right of the game screens.
        placeClip<LinkNotice>("linkNotice", 1, kMenu, 170, 100, false),
    };
    return tl;
}

Ads::Ads(std::vector<GameFactory> games, std::vector<std::string> stores)
    : Clip(timeline()),
      nArr(std::move(games)),
      slot_stores(std::move(stores)),
      monetisation_(*this, *this,
                    HintFlags{MyVar::Hint_clicked, MyVar::yes_Clicked, MyVar::no_Clicked, MyVar::screenDismiss,
                              MyVar::monopen}) {
    FieldSet& set = fields_;
    ET_SHELL_FIELDS(ET_REGISTER_FIELD)
    // 1. The four frame scripts.
    setFrameScript(1, [this] { frame1(); });
    setFrameScript(2, [this] { frame2(); });
    setFrameScript(3, [this] { frame3(); });
    setFrameScript(4, [this] { frame4(); });
}

void Ads::onAttached() {
    // 2-4. The advertising services and the rating prompt, before frame 1.
    monetisation_.setUp();
    // Whatever could not be opened (more games, privacy, rating, a
    // walkthrough) is told on screen, beside the log line.
    if (LinkService* links = runtime()->services.links)
        links->onFailure([this, alive = aliveToken()](const std::string& url, const std::string&) {
            if (alive.expired()) return;
            if (auto* notice = dynamic_cast<LinkNotice*>(child("linkNotice"))) notice->show(url);
            if (currentSWF && !url.empty() && url == walkthroughLink()) monetisation_.walkthroughNotOpened();
        });
}

std::optional<nlohmann::json> Ads::field(std::string_view name) const {
    if (name == "currentSWF") return currentSWF ? nlohmann::json(currentSWF->name()) : nlohmann::json();
    if (name == "tmc") return tmc ? nlohmann::json(tmc->name()) : nlohmann::json();
    // How many timers of each clock run on the hosted game: one at most.
    if (name == "runningCountdowns") return clocksRunning(ShellClock::Countdown);
    if (name == "runningScoreClocks") return clocksRunning(ShellClock::Score);
    constexpr std::string_view kVideo = "my_VIDEO_ID";
    if (name.substr(0, kVideo.size()) == kVideo && name.size() > kVideo.size()) {
        const int n = std::atoi(std::string(name.substr(kVideo.size())).c_str());
        if (n >= 1 && n < static_cast<int>(my_VIDEO_ID.size())) return my_VIDEO_ID[n];
    }
    if (auto v = fields_.get(name)) return v;
    if (auto v = monetisation_.fields().get(name)) return v;
    if (name == "interstitialVideoAd")
        return monetisation_.interstitialVideoAd ? nlohmann::json(monetisation_.interstitialVideoAd->zone) : nlohmann::json();
    return Clip::field(name);
}

bool Ads::setField(std::string_view name, const nlohmann::json& value) { return fields_.set(name, value); }

void Ads::frame1() {
    // 1. The network watch.
    watchNetwork();
    // 2. Stay here until the splash has played.
    stop();
    // 3. An interstitial ready for the first load.
    monetisation_.preloadInterstitialAd();
    // 4. The walkthrough pages of the three games; the other slots have none.
    for (std::size_t i = 1; i < my_VIDEO_ID.size(); ++i)
        my_VIDEO_ID[i] = i < walkthrough_pages_.size() ? walkthrough_pages_[i] : "";
    // 5. A video advert for the hint.
    monetisation_.requestVideoAd();
    // 6. The stage is stretched to the window by the platform (exact fit, top-left).
    // 7. Shell flags.
    adStatus = gameExitPause = gametimePause = gameStart = gameStatus = gameInterPause = saveState = timeback =
        timedeactive = gametimeStart = timedeactive1 = false;
    timeCnt = 0;
    // 8. Activation, deactivation and keys.
    subscribeAppEvents();
    // 9.
    sound_mut = false;
}

void Ads::wireTitleLinks() {
    if (Clip* more = child("more_btn")) wire(more, EventType::Tap, "morebtn_fun1", [this] { morebtn_fun1(); });
    if (Clip* rate = child("rateBtn")) wire(rate, EventType::Tap, "rtnpage1", [this] { rtnpage1(); });
}

void Ads::frame2() {
    stop();
    monetisation_.betweenScreens();
    if (Clip* play = child("play_btn")) wire(play, EventType::Press, "playNow1", [this] { playNow1(); });
    wireTitleLinks();
}

void Ads::frame3() {
    stop();
    monetisation_.betweenScreens();
    // Beside the Continue button, off the pictures of the intro.
    if (Clip* more = child("more_btn")) more->setPosition(578, 486);
    if (Clip* rate = child("rateBtn")) rate->setPosition(656, 486);
    if (Clip* next = child("next_btns")) wire(next, EventType::Press, "nxtpage1", [this] { nxtpage1(); });
    wireTitleLinks();
}

void Ads::frame4() {
    // 1.
    stop();
    monetisation_.betweenScreens();
    if (Clip* hint = child("watch_vid")) hint->setVisible(false);
    // 2. Slot → game; no game is hosted yet.
    currentSWF = nullptr;
    // 3. The banner over the menu.
    monetisation_.showSmartBanner();
    // 4.
    if (Clip* popup = child("popUp")) popup->setVisible(false);
    if (Clip* red2 = child("red2")) red2->gotoAndStop(LoadingClip::kIdle);
    if (Clip* home = child("HomeMc")) home->setVisible(false);
    markGamesInProgress();
    // 5.
    isConnectionOn();
}

template <class Fn>
void Ads::wire(Clip* c, EventType type, const char* method, Fn fn) {
    makeButton(*c);
    c->on(type, *this, method, [fn](const Event&) { fn(); });
}

void Ads::playNow1() { gotoAndStop(3); }

void Ads::nxtpage1() {
    // Skipping the intro has passed it too: without this the clocks of every
    // game would stay closed for a player who skipped it.
    gametimeStart = true;
    gotoAndStop(kLevelMenuFrame);
}

void Ads::openLink(LinkKind kind) {
    const char* url = kind == kMore ? settings::kMoreGamesLink : settings::kPrivacyLink;
    LinkService* links = runtime() ? runtime()->services.links : nullptr;
    if (!links) return;
    if (Status s = links->open(url); !s) runtime()->log.line("link not opened: " + s.error());
}

std::string Ads::walkthroughLink() const {
    const int slot = tmc ? tmc->num : 0;
    if (slot < 1 || slot >= static_cast<int>(my_VIDEO_ID.size())) return "";
    return my_VIDEO_ID[static_cast<std::size_t>(slot)];
}

void Ads::startFun(int first, int last) {
    Clip* menu = child("lmc");
    if (!menu) return;
    for (int i = first; i <= last; ++i) {
        auto* slot = dynamic_cast<SlotButton*>(menu->child("m" + std::to_string(i)));
        if (!slot) continue;
        makeButton(*slot);
        slot->num = i;
        slot->frnd = i < static_cast<int>(nArr.size()) && nArr[i];
        slot->enemy = nullptr;
        slot->on(EventType::Tap, *this, "m_load", [this, slot](const Event&) { m_load(*slot); });
    }
}

void Ads::markGamesInProgress() {
    Clip* menu = child("lmc");
    Stores* stores = runtime() ? runtime()->services.stores : nullptr;
    if (!menu || !stores) return;
    Store& finished = stores->open(kFinishedGamesStore);
    for (std::size_t i = 1; i < slot_stores.size(); ++i) {
        Clip* card = menu->child("m" + std::to_string(i));
        if (Clip* badge = card ? card->child("badge") : nullptr) {
            const std::optional<FinishedGame> game = finishedGame(finished, static_cast<int>(i), runtime()->log);
            badge->setVisible(game.has_value());
            if (Clip* best = badge->child("best")) best->setText(game ? bestScoreText(*game) : "");
            if (Clip* hints = badge->child("hints")) hints->setText(game ? fewestHintsText(*game) : "");
        }
        Clip* ribbon = card ? card->child("progress") : nullptr;
        if (!ribbon || slot_stores[i].empty()) continue;
        // As the play screen offers a resume: a record that names a scene
        // (the menu does not know where each game's scenes end).
        const std::optional<nlohmann::json> last = stores->open(slot_stores[i]).get("lastFrame");
        ribbon->setVisible(last && GameDocument::namesASceneFrame(*last, std::numeric_limits<int>::max()));
    }
}

void Ads::m_load(SlotButton& slot) {
    // While a game is loading or hosted a slot tap starts nothing. This comes
    // first: letting go of the hosted document here would stop its score and
    // leave it in `red` with no way to leave it.
    if (tmc) return;
    if (currentSWF) {
        cancelClocks();  // both: nothing may tick on for a document let go
        currentSWF = nullptr;
    }
    // Slots without a game show "coming soon" and start nothing.
    if (slot.num >= static_cast<int>(nArr.size()) || !nArr[slot.num]) {
        runtime()->log.line("slot " + std::to_string(slot.num) + " has no game yet");
        return;
    }
    tmc = &slot;
    MyVar::ntmc = slot.num;
    SourceMovie();
}

}  // namespace et
