// The app going to the background and coming back, key presses, and the
// network watch: what is saved, what is silenced, what starts again, and
// what the adverts are asked for meanwhile.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/adverts.h"
#include "shell_fixture.h"

namespace et {
namespace {

using namespace et::test;

// An advertising service that is there and counts what it is asked.
class CountingAds final : public AdService {
public:
    // Supported, and below always ready, so that when a count does not rise it is the shell that
    // held the advert back.
    bool isSupported() const override { return true; }
    void init(std::string_view) override {}
    void subscribe(AdListener, std::weak_ptr<void>) override {}
    void showSmartBanner(BannerAlign, BannerAlign) override { ++banners; }
    void destroyBanner() override {}
    Status loadInterstitial(std::string_view, bool) override { return {}; }
    bool interstitialReady() const override { return true; }
    void showPendingInterstitial() override { ++interstitials; }
    int banners = 0;
    int interstitials = 0;
};

// A pause of a game in progress followed by its resume.
struct ResumeStep {
    // Shown when a check fails, to tell which step it was.
    const char* what;
    // Must leave the app active and online, because the tests run the steps one after another on
    // the same game.
    std::function<void()> act;
};

// The shell with counting adverts, plus helpers that read the outcome from outside: the record on
// disk, the sounds playing and the number of clocks running.
class LifecycleTest : public ShellTest {
protected:
    LifecycleTest() { rt.services.ads = &ads; }

    // A new game on its first scene, played for `seconds`, with the
    // first-scene set-up taken as done (it is what lets saveFun write).
    ::testing::AssertionResult playing(int slot_number, int seconds) {
        // A failed step is returned at once, so ASSERT_TRUE reports it before game() is used. With
        // `seconds` 0 no time passes and the score clock has added nothing.
        if (auto r = loadSlot(slot_number); !r) return r;
        if (auto r = startNewGame(); !r) return r;
        game()->once = true;
        wait(seconds * 1000);
        return ::testing::AssertionSuccess();
    }
    // A missing file reads as an empty object, so "nothing written yet" can be compared like any
    // record. A file that does not parse gives a discarded value instead of throwing.
    nlohmann::json storeOnDisk(const std::string& name) const {
        std::ifstream in(dir.path() / (name + ".json"));
        if (!in) return nlohmann::json::object();
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Counts the music loops and not just whether there is one, so that a loop started twice shows
    // as 2.
    int musicPlaying() const {
        int n = 0;
        for (const std::string& c : sound.playingClasses()) n += c == "bgSound";
        return n;
    }
    // A count for the same reason: two clocks of one kind would make the game run at double speed.
    int running(ShellClock kind) const { return shell->clocksRunning(kind); }
    // Raises the event and then lets the runtime dispose of what it has retired, so the checks
    // that follow see the state after both.
    void raise(AppEvent ev) {
        rt.app.raise(ev);
        rt.disposeRetired();
    }

    // The steps capture the fixture, so they may be used only within the test that asked for them.
    std::vector<ResumeStep> everyResume();

    CountingAds ads;
};

std::vector<ResumeStep> LifecycleTest::everyResume() {
    return {
        {"background and back", [&] { raise(AppEvent::Deactivate); raise(AppEvent::Activate); }},
        {"network lost and back", [&] { network.setOnline(false); wait(10); network.setOnline(true); }},
        {"network back twice", [&] { network.setOnline(false); wait(10); network.setOnline(true);
                                      // A second network event while already online, now with two
                                      // active interfaces; it must not start anything again.
                                      network.setInterfaces({{"test0", true}, {"wlan0", true}}); }},
        {"network lost in the background", [&] { raise(AppEvent::Deactivate); network.setOnline(false); wait(10);
                                                   // The network returns while the app is still away,
                                                   // so the activation that follows is what ends the
                                                   // pause.
                                                   network.setOnline(true); raise(AppEvent::Activate); }},
        {"sound panel music off and on", [&] { shell->muteFun(); wait(100); shell->musicToggled();
                                                // Two toggles leave the music setting as it was;
                                                // closing the panel then has to bring back one loop,
                                                // not two.
                                                shell->musicToggled(); shell->soundPanelClosed(); wait(100); }},
    };
}

TEST_F(LifecycleTest, DeactivationAndKeyPressesWriteTheRecordOnlyOnceASceneIsSetUp) {
    struct Case {
        const char* what;
        AppEvent event;
        bool scene_set_up;
        bool written;
    };
    // The written cases come first, so the later ones have a record to leave alone: scores 7, 14
    // and 21 reach the disk, while 28 and 35 must not change it.
    const Case cases[] = {
        {"deactivation", AppEvent::Deactivate, true, true},
        {"a key press", AppEvent::KeyDown, true, true},
        {"the back key", AppEvent::BackKey, true, true},
        {"deactivation before the set-up", AppEvent::Deactivate, false, false},
        {"a key press before the set-up", AppEvent::KeyDown, false, false},
    };
    ASSERT_TRUE(playing(1, 0));
    const std::string store = game()->state().storeName();
    int score = 0;
    for (const Case& c : cases) {
        game()->once = c.scene_set_up;
        // Read just before the event, so that the comparison covers this event alone.
        const nlohmann::json before = storeOnDisk(store);
        game()->score = score += 7;  // a new moment of the game each time
        raise(c.event);
        const nlohmann::json record = storeOnDisk(store);
        if (c.written)
            EXPECT_EQ(record.value("score", nlohmann::json()), score) << c.what << ": " << record.dump();
        else
            EXPECT_EQ(record, before) << c.what;
        // Brings the app back after each case, so that the next deactivation starts from an active
        // app.
        raise(AppEvent::Activate);
    }
}

TEST_F(LifecycleTest, DeactivationSilencesTheGameAndActivationBringsMusicAndClocksBackOnce) {
    ASSERT_TRUE(playing(2, 2));
    game()->BgonFun();  // the first scene's music
    ASSERT_EQ(musicPlaying(), 1);

    raise(AppEvent::Deactivate);
    EXPECT_EQ(musicPlaying(), 0);
    // No sound of any kind may go on, not only the music.
    EXPECT_TRUE(sound.playingClasses().empty());
    EXPECT_EQ(running(ShellClock::Countdown), 0);
    EXPECT_EQ(running(ShellClock::Score), 0);
    // Five seconds away must earn nothing: the score stays at the 2 x 7 = 14 of the two seconds
    // played.
    wait(5000);
    EXPECT_EQ(game()->score, 14);

    raise(AppEvent::Activate);
    EXPECT_TRUE(rt.app.keptAwake());
    EXPECT_EQ(musicPlaying(), 1);
    EXPECT_EQ(running(ShellClock::Countdown), 1);
    EXPECT_EQ(running(ShellClock::Score), 1);
    // Activations without a deactivation between them change nothing.
    raise(AppEvent::Activate);
    raise(AppEvent::Activate);
    EXPECT_EQ(musicPlaying(), 1);
    EXPECT_EQ(running(ShellClock::Countdown), 1);
    wait(1000);
    // Three seconds played in all, two before the pause and one after, give 3 x 7 = 21. A doubled
    // score clock would have made it 28.
    EXPECT_EQ(game()->score, 21);
    EXPECT_EQ(game()->timeCnt, 477);
}

TEST_F(LifecycleTest, MusicNeverPlaysTwiceOverThroughAnyResume) {
    ASSERT_TRUE(playing(3, 1));
    game()->BgonFun();
    // The steps follow each other on one game without a reset, so a loop or clock left over from
    // one step also shows in the next.
    for (const ResumeStep& s : everyResume()) {
        s.act();
        // Needed here because the network and sound panel steps do not go through raise(), which
        // does this itself.
        rt.disposeRetired();
        EXPECT_EQ(musicPlaying(), 1) << s.what;
        EXPECT_EQ(running(ShellClock::Countdown), 1) << s.what;
        EXPECT_EQ(running(ShellClock::Score), 1) << s.what;
    }
}

// A game can stop its countdown for good before it ends (the garden house's
// final key): every resume brings its music and score clock back all the
// same, and never the countdown.
TEST_F(LifecycleTest, ACountdownStoppedForGoodStaysStoppedWhileMusicAndScoreComeBack) {
    ASSERT_TRUE(playing(3, 1));
    game()->BgonFun();
    // Cancelled through the game's own handle, so the shell is not told and has to find out for
    // itself on each resume that the countdown is over.
    rt.scheduler.cancel(game()->tInt);
    game()->gameStatus = true;
    for (const ResumeStep& s : everyResume()) {
        // Taken before the step. Some steps wait a little themselves, so afterwards the score is
        // only required to have grown, while the countdown must be exactly the same.
        const double score = game()->score, count = game()->timeCnt;
        s.act();
        rt.disposeRetired();
        EXPECT_EQ(musicPlaying(), 1) << s.what;
        EXPECT_EQ(running(ShellClock::Countdown), 0) << s.what;
        EXPECT_EQ(running(ShellClock::Score), 1) << s.what;
        wait(1000);
        EXPECT_GT(game()->score, score) << s.what;
        EXPECT_EQ(game()->timeCnt, count) << s.what;
    }
}

TEST_F(LifecycleTest, ResumingAfterTheSoundPanelClosedOnThePlayScreenLeavesOneClockOfEachKind) {
    saveEarlierGame("part3");
    ASSERT_TRUE(loadSlot(1));
    // Closing the panel starts both clocks even here, before any game.
    shell->muteFun();
    // Lets the panel finish its movement before the next call.
    wait(kPanelTweenMs);
    shell->soundPanelClosed();
    wait(kPanelTweenMs);
    ASSERT_EQ(running(ShellClock::Score), 1);
    // Loading the saved game starts its clocks while those from the panel are already running;
    // they must be replaced, not joined.
    ASSERT_TRUE(tap(control("loadbtn")));
    EXPECT_EQ(running(ShellClock::Countdown), 1);
    EXPECT_EQ(running(ShellClock::Score), 1);
    wait(1000);
    // One score clock adds 7 in this second; two would add 14 and miss this total.
    EXPECT_EQ(game()->score, 147);
}

TEST_F(LifecycleTest, TheNetworkCheckCountsAnyActiveInterfaceAndAnEmptyListAsOffline) {
    struct Case {
        const char* what;
        std::vector<NetInterface> listing;
        bool online;
    };
    // The order matters: each listing replaces the one before on the same shell, so the last row
    // checks the return from having no interface at all.
    const Case cases[] = {
        {"one active", {{"eth0", true}}, true},
        {"inactive, then active", {{"wlan0", false}, {"eth0", true}}, true},
        {"active, then inactive", {{"eth0", true}, {"wlan0", false}}, true},
        {"all inactive", {{"eth0", false}, {"wlan0", false}}, false},
        {"every interface gone", {}, false},
        {"back again", {{"eth0", true}}, true},
    };
    for (const Case& c : cases) {
        network.setInterfaces(c.listing);
        wait(10);
        EXPECT_EQ(shell->online(), c.online) << c.what;
        // The notice and the pause flag must both agree with the online state, in either
        // direction.
        EXPECT_EQ(shell->child("popUp")->visible(), !c.online) << c.what;
        EXPECT_EQ(shell->gameInterPause, !c.online) << c.what;
    }
}

TEST_F(LifecycleTest, TheNetworkComingBackAsksForTheBannerOnlyOnceTheIntroIsPassed) {
    for (bool intro_passed : {true, false}) {
        shell->gametimeStart = intro_passed;
        // The service keeps counting through both rounds, so each round looks at the difference.
        // It is taken before the loss, so a banner asked for while going offline would be noticed
        // too.
        const int before = ads.banners;
        network.setOnline(false);
        wait(10);
        network.setOnline(true);
        EXPECT_EQ(ads.banners - before, intro_passed ? 1 : 0) << "intro passed: " << intro_passed;
        EXPECT_FALSE(shell->child("popUp")->visible());
        EXPECT_FALSE(MyVar::monVal);
    }
}

TEST_F(LifecycleTest, LosingTheNetworkOnTheMenuDoesNotHoldTheNextGameBack) {
    // The loss and the return both happen before a game exists, so any pause they left behind
    // would hold up the game started next.
    network.setOnline(false);
    wait(10);
    network.setOnline(true);
    ASSERT_TRUE(playing(1, 0));
    game()->BgonFun();
    raise(AppEvent::Deactivate);
    raise(AppEvent::Activate);
    EXPECT_EQ(musicPlaying(), 1);
    EXPECT_EQ(running(ShellClock::Score), 1);
    // A later network event does not start a second music loop.
    network.setOnline(false);
    wait(10);
    network.setOnline(true);
    EXPECT_EQ(musicPlaying(), 1);
}

TEST_F(LifecycleTest, NoInterstitialWhileTheAppIsAwayOrOfflineDuringLoading) {
    struct Case {
        const char* what;
        std::function<void()> away, back;
    };
    const Case cases[] = {
        {"in the background", [&] { raise(AppEvent::Deactivate); }, [&] { raise(AppEvent::Activate); }},
        {"offline", [&] { network.setOnline(false); }, [&] { network.setOnline(true); }},
    };
    for (const Case& c : cases) {
        const int before = ads.interstitials;
        ASSERT_TRUE(tap(slot(1))) << c.what;
        // 1000 ms and then 150 frames at 30 a second, 5000 ms, make 6000 ms in all.
        wait(1000 + 150 * 1000 / 30);  // the opening wait, then some way into the animation
        c.away();
        // A whole loading time spent away, long enough for an interstitial to come up if nothing
        // held it back.
        wait(kLoadingMs);
        EXPECT_EQ(ads.interstitials, before) << c.what;
        c.back();
        wait(kLoadingMs);
        ASSERT_NE(game(), nullptr) << c.what << ": the load completes";
        // Held in the background it shows the interstitial on return; offline it is skipped.
        EXPECT_EQ(ads.interstitials - before, c.what == std::string("offline") ? 0 : 1) << c.what;
        shell->hmeyes_Fun();
    }
}

// Offline, neither clock advances, even one started again meanwhile (closing
// the sound panel starts both): time without the network is not played time.
TEST_F(LifecycleTest, NoClockAdvancesWhileTheNetworkIsLost) {
    ASSERT_TRUE(playing(1, 2));
    network.setOnline(false);
    wait(10);
    ASSERT_TRUE(shell->gameInterPause);
    shell->muteFun();
    wait(kPanelTweenMs);
    shell->soundPanelClosed();
    // The clock counts as running, yet it must not advance: the checks below look at the values,
    // not at whether a timer exists.
    ASSERT_EQ(running(ShellClock::Countdown), 1) << "the panel restarts the clocks";
    const int score = game()->score;
    const double count = game()->timeCnt;
    wait(5000);
    EXPECT_EQ(game()->score, score);
    EXPECT_EQ(game()->timeCnt, count);
    network.setOnline(true);
    wait(3000);
    EXPECT_GT(game()->score, score) << "back online, the game goes on";
}

TEST_F(LifecycleTest, TheFinalPageShowsTheScoreAtTheMomentTheGameEnded) {
    // Sixty seconds at 7 points each make the 420 expected on the final page.
    ASSERT_TRUE(playing(1, 60));
    game()->allremovedfuns();
    wait(5000);  // the clip's own ending animation
    game()->gotoAndStop("finalpages");
    // With the 5000 ms above, 7 seconds pass after the end; a score clock still going would have
    // added 49 points.
    wait(2000);
    EXPECT_EQ(game()->child("total_txt")->text(), "420");
    EXPECT_EQ(running(ShellClock::Countdown), 0);
    EXPECT_EQ(running(ShellClock::Score), 0);
    EXPECT_FALSE(shell->child("SampTxt")->visible());
}

TEST_F(LifecycleTest, TheLogRecordsEventsNotClockTicks) {
    ASSERT_TRUE(playing(1, 0));
    const std::size_t before = log.captured().size();
    // A minute of play lets both clocks tick many times; a single line logged by a tick would
    // break the equality.
    wait(60000);
    EXPECT_EQ(log.captured().size(), before) << log.captured().back();
    raise(AppEvent::Deactivate);
    EXPECT_GT(log.captured().size(), before) << "a pause is an event";
}

}  // namespace
}  // namespace et
