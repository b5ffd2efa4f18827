#pragma once
// Ads: the shell, the outermost clip of the app. Frame 1 is the splash and
// start-up, 2 ("ends") the title, 3 the intro, 4 ("main") the level menu,
// inside which every game is hosted.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_document.h"
#include "framework/shell_host.h"
#include "framework/solve_order.h"
#include "monetisation/advert_host.h"
#include "monetisation/monetisation.h"
#include "platform/fields.h"

namespace et {

class SlotButton;

// The shell's two clocks on a hosted game.
enum class ShellClock { Countdown, Score };


#define ET_SHELL_FIELDS(X)                   \
    X(bool, hasWifi, false)                  \
    X(bool, hasMobile, false)                \
    X(bool, adStatus, false)                 \
    X(bool, gameExitPause, false)            \
    X(bool, gametimePause, false)            \
    X(bool, gameStart, false)                \
    X(bool, gameStatus, false)               \
    X(bool, gameInterPause, false)           \
    X(bool, saveState, false)                \
    X(bool, timeback, false)                 \
    X(bool, timedeactive, false)             \
    X(bool, gametimeStart, false)            \
    X(bool, timedeactive1, false)            \
    X(double, timeCnt, 0.0)                  \
    X(bool, sound_mut, false)                \
    X(std::vector<std::string>, my_VIDEO_ID, std::vector<std::string>(11))

class Ads : public Clip, public ShellHost, public AdvertHost {
public:
    static constexpr int kLevelMenuFrame = 4;

    // games[i] makes the document of menu slot i (index 0 and missing slots:
    // none); stores[i] names the store of its saved game, which the level
    // menu marks as a game in progress.
    explicit Ads(std::vector<GameFactory> games, std::vector<std::string> stores = {});

    ET_SHELL_FIELDS(ET_DECLARE_FIELD)

    // The hosted game document (none while the menu is idle or loading).
    GameDocument* currentSWF = nullptr;
    // The slot whose game is loading or shown.
    SlotButton* tmc = nullptr;
    std::vector<GameFactory> nArr;
    std::vector<std::string> slot_stores;

    // ---- start-up and screens
    void EnFunc() { setInputLocked(false); }
    // The level menu's "In progress" ribbons: on every slot whose store holds a saved game.
    void markGamesInProgress();
    // pages[i]: the address of slot i's walkthrough page ("" for none).
    void setWalkthroughPages(std::vector<std::string> pages) { walkthrough_pages_ = std::move(pages); }
    // Each slot's solve order for the step tips (none: that game offers no tip).
    void setSolveOrders(std::vector<std::shared_ptr<const SolveOrder>> orders) { solve_orders_ = std::move(orders); }
    void DisFunc() { setInputLocked(true); }
    void playNow1();
    void nxtpage1();
    void morebtn_fun1() { openLink(kMore); }
    void rtnpage1() { monetisation_.showRatingsPageNow(); }
    void privacyFun() { openLink(kPrivacy); }
    void startFun(int first, int last);
    void m_load(SlotButton& slot);

    // ---- hosting
    void SourceMovie();
    void LoadCompleteFun();
    void ListenerCallFun();
    void ListenerFun() override;
    // On the final page, once a visit: the level menu's badge learns the score and the hints.
    void noteFinishedGame(GameDocument& doc);
    GameDocument* hostedGame() const override { return currentSWF; }
    void DisabledFunc() { DisFunc(); }
    void EnabledFunc() { EnFunc(); }
    void nxtpage();
    void loadbtn_fun();
    void playNow();
    void muteFun();
    void mutTween();
    void nc_Fun();
    void hmeyes_Fun();
    void hmeno_Fun();
    void NextLev_fun();
    void morebtn_fun() { openLink(kMore); }
    void rtnpage() { monetisation_.showRatingsPageNow(); }
    void walk_fun() { monetisation_.walk_fun(); }

    // ---- clocks
    void timerFun();
    void gametimer();
    void initAds();
    // The one decision whether a tick may advance its clock.
    bool clockMayAdvance(ShellClock kind) const;
    // Starting a clock cancels the running one of its kind first.
    void startClock(ShellClock kind);
    void cancelClock(ShellClock kind);
    void startCountdown();
    void startScoreClock();
    void cancelClocks() override;
    // Timers of that kind running on the hosted game (one at most, unless a fault).
    int clocksRunning(ShellClock kind) const;

    // ---- lifecycle
    void handleActivate();
    void handleDeactivate();
    void onResume();
    void handleKeys(bool back_key);
    // A pause of the hosted game ended: music and clocks start again where no
    // other pause is still in force.
    void resumeGame();

    // ---- sound panel
    void soundPanelClosed();
    void musicToggled();
    void effectsToggled();
    // The game's sound button shows when music and effects are both off.
    void syncSoundButton();

    // ---- desktop keys
    // Escape: closes the topmost open panel or dialog as its own close
    // control would, or in a game opens the leave dialog; elsewhere nothing.
    // Returns whether it did something.
    bool escapeKey();

    // ---- network
    void isConnectionOn();
    void onNetwork_ChangeHandler();
    bool online() const { return hasWifi || hasMobile; }

    // ---- adverts, the hint and the rating prompt (src/monetisation)
    Monetisation& monetisation() override { return monetisation_; }
    bool isOnline() const override { return online(); }
    bool networkPaused() const override { return gameInterPause; }
    void startClocks() override;
    std::string walkthroughLink() const override;

    std::optional<nlohmann::json> field(std::string_view name) const override;
    bool setField(std::string_view name, const nlohmann::json& value) override;

private:
    std::vector<std::string> walkthrough_pages_;
    std::vector<std::shared_ptr<const SolveOrder>> solve_orders_;
    void onAttached() override;
    enum LinkKind { kMore, kPrivacy };
    static Timeline timeline();
    void frame1();
    void frame2();
    void frame3();
    void frame4();
    void wireTitleLinks();
    void openLink(LinkKind kind);
    void releaseGame();
    void resetSoundToggles();
    void subscribeAppEvents();
    void watchNetwork();
    void showCountdown();
    TimerHandle& clockHandle(ShellClock kind) const;

    Clip* soundPanelChild(const char* name) const;
    template <class Fn>
    void wire(Clip* c, EventType type, const char* method, Fn fn);

    FieldSet fields_;
    // The document whose visit of the final page has been recorded.
    const GameDocument* finish_noted_ = nullptr;
    // Every clock timer started on the hosted game, by kind.
    std::vector<TimerHandle> started_[2];
    Monetisation monetisation_;
};

}  // namespace et
