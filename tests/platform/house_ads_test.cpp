// The house adverts and the rating prompt's rule: when requests are answered,
// what is refused, what the player's buttons do and what is kept between runs.
#include "platform/house_ads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/posix_file_system.h"
#include "platform/rating_rule.h"
#include "platform/runtime.h"
#include "platform/store.h"
#include "platform/temp_dir.h"
#include "platform/testing/box_shapes.h"
#include "platform/testing/recording_links.h"
#include "platform/testing/scripted_network.h"

namespace et {
namespace {

using ::testing::ElementsAre;

// ---------------------------------------------------------------- the rule

struct RuleFixture {
    // Members are destroyed in reverse order, so the stores go before the directory, log and file
    // system they use.
    testing::TempDir dir;
    Log log;
    PosixFileSystem fs;
    std::unique_ptr<Stores> stores = std::make_unique<Stores>(dir.path(), log, fs);
    // Days and events are zero, so the launches alone decide unless a test changes this before it
    // builds a rule.
    RatingPromptDef def{.days_before_prompt = 0, .launches_before_prompt = 3, .events_before_prompt = 0};
    // Call this again after reopen: a reference from before belongs to the Stores that was
    // replaced.
    Store& store() { return stores->open(RatingRule::kStoreName); }
    // A new run: the store read again from disk.
    void reopen() { stores = std::make_unique<Stores>(dir.path(), log, fs); }
};

// In LLLL the fourth launch is due as well, because nobody answered at the third. In LLLlLLL the
// answer starts the count again, so the sixth launch is the next one due; after x none is.
TEST(RatingRule, ThePromptComesOnTheThirdLaunchAndOnTheThirdAfterLater) {
    // Each step is one launch (L), or an answer: later (l), rated or never (x);
    // `due` says which launches bring the prompt.
    struct Case {
        const char* steps;
        const char* due;  // one letter a launch: y or n
    } cases[] = {
        {"LLLL", "nnyy"},
        {"LLLlLLL", "nnynny"},
        {"LLLxLLL", "nnynnn"},
        {"LLlLLLlLL", "nnnnynn"},  // "later" before the prompt also starts again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        RuleFixture f;
        std::string due;
        for (const char* s = c.steps; *s; ++s) {
            // Every launch is a new run, with the counts read back from disk.
            f.reopen();
            RatingRule rule(f.store(), f.def);
            // The day is the same for every launch, which is enough as the rule here asks for no
            // days.
            if (*s == 'L') due += rule.launch(20000) ? 'y' : 'n';
            if (*s == 'l') rule.later();
            if (*s == 'x') rule.finished();
        }
        EXPECT_EQ(due, c.due);
    }
}

// The first launch, on day 100, starts the days: 101 is one day on and 102 is two, which meets the
// limit. No launches are required, so they hold nothing back.
TEST(RatingRule, DaysAndEventsHoldThePromptBack) {
    RuleFixture f;
    f.def.days_before_prompt = 2;
    f.def.launches_before_prompt = 0;
    RatingRule rule(f.store(), f.def);
    EXPECT_FALSE(rule.launch(100)) << "the first day";
    EXPECT_FALSE(rule.launch(101));
    EXPECT_TRUE(rule.launch(102));
    // A clock set back starts the days again rather than counting negative.
    EXPECT_FALSE(rule.launch(50));
    f.def.events_before_prompt = 1;
    // This rule shares the store, where the days began again at 50. Day 60 is ten days on, so only
    // the missing event can keep the prompt away.
    RatingRule waiting(f.store(), f.def);
    EXPECT_FALSE(waiting.launch(60)) << "no significant event has been reported";
}

// The limit is three launches. A count read as none becomes 1 at the next launch and is not due,
// while a stored 2 becomes 3 and is.
TEST(RatingRule, DamagedCountsAreReadAsSafeValues) {
    struct Case {
        nlohmann::json launches;
        bool due_at_next;
    } cases[] = {
        {"three", false},                    // not a number: none counted
        {-5, false},                         // negative: none counted
        {2.5, false},                        // not whole: none counted
        {std::int64_t{1} << 62, true},       // huge: held at the bound, no wrap
        {2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launches.dump());
        RuleFixture f;
        f.store().set("launches", c.launches);
        f.store().set("done", "yes");  // not a boolean: not done
        RatingRule rule(f.store(), f.def);
        EXPECT_EQ(rule.launch(1), c.due_at_next);
        // The launch just made is counted whatever was stored; a total that stayed negative or
        // wrapped below zero would fail here.
        EXPECT_GE(rule.launches(), 1);
    }
}

// ---------------------------------------------------------------- the services

struct AdsFixture {
    AdsFixture(std::array<bool, 4> unsupported = {}) : ads(log, config(unsupported)) {
        log.setCapture(true);
        // Plain boxes give the art its size for taps. The veil is as large as the app's button, so
        // it covers all of it.
        shapes.define("box", Rect{0, 0, 960, 640});
        shapes.define("ads/veil", Rect{0, 0, 960, 640});
        shapes.define("ads/close", Rect{0, 0, 64, 64});
        // ads is built before rt, because rt is given pointers to its services, so it can only be
        // told of the runtime here.
        ads.attach(rt);
        // The app under the adverts: one stage-sized button that counts its taps.
        Clip& root = rt.stage.setRoot(std::make_unique<Clip>());
        auto made = std::make_unique<Clip>();
        made->setArt("box");
        Clip& button = root.addChild(std::move(made));
        button.on(EventType::Tap, button, "count", [this](const Event&) { ++app_taps; });
    }
    // Static, because the constructor calls it while the members are still being built.
    static HouseAdsConfig config(std::array<bool, 4> unsupported) {
        HouseAdsConfig c{.more_games_link = "https://example.com/more", .rating_link = "https://example.com/rate",
                         .games = {{.title = "A", .tagline = "a", .picture = "box", .banner = "box", .card = "box"},
                                   {.title = "B", .tagline = "b", .picture = "box", .banner = "box", .card = "box"}}};
        c.unsupported = unsupported;
        return c;
    }
    // Time moves only when a test moves it, and the timers due on the way run inside advanceTo.
    // Clips taken off in the meantime are disposed of afterwards, when none of their handlers is
    // still running.
    void wait(TimeMs ms) {
        rt.scheduler.advanceTo(rt.now_ms() + ms);
        rt.disposeRetired();
    }
    // Null both without a platform layer and without a view of that name, so check that the advert
    // is shown before using the result.
    Clip* view(const char* name) {
        Clip* layer = rt.stage.platformLayerIfAny();
        return layer ? layer->child(name) : nullptr;
    }
    // Press and release at one point make a tap. Disposal waits until both are over, since a
    // handler may take down the very view that was tapped.
    void tapAt(Point p) {
        rt.stage.pointerDown(p);
        rt.stage.pointerUp(p);
        rt.disposeRetired();
    }

    testing::TempDir dir;
    Log log;
    PosixFileSystem fs;
    Stores stores{dir.path(), log, fs};
    BoxShapes shapes;
    RecordingLinks links;
    ScriptedNetwork network;
    HouseAds ads;
    // Built after the members it points to and destroyed before them; keep it below them.
    Runtime rt{log, Services{.stores = &stores, .links = &links, .network = &network, .ads = &ads.adService(),
                             .video = &ads.videoService(), .rating = &ads.ratingService(), .shapes = &shapes}};
    // Subscriptions made with this token last as long as the fixture.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> events;
    int app_taps = 0;
};

TEST(HouseAds, TheInterstitialIsReadyAfterASecondAndClosesOnlyOnceItsButtonIsUp) {
    AdsFixture f;
    AdService& s = f.ads.adService();
    s.init("unit");
    s.subscribe(AdListener{.received = [&](const std::string& kind, int, int) { f.events.push_back("received " + kind); },
                           .screenPresented = [&] { f.events.push_back("presented"); },
                           .screenDismissed = [&] { f.events.push_back("dismissed"); }},
                f.owner);
    ASSERT_TRUE(s.loadInterstitial("unit", false).ok());
    EXPECT_FALSE(s.loadInterstitial("unit", false).ok()) << "one load at a time";
    // 999 ms and then 1 ms pin the answer to exactly one second after the first load, which the
    // refused second load has not put off.
    f.wait(999);
    EXPECT_FALSE(s.interstitialReady());
    f.wait(1);
    EXPECT_TRUE(s.interstitialReady());
    s.showPendingInterstitial();
    EXPECT_TRUE(f.ads.shown(AdKind::Interstitial));
    EXPECT_FALSE(s.interstitialReady()) << "an interstitial shows once";
    EXPECT_FALSE(s.loadInterstitial("unit", false).ok()) << "not while one shows";
    // Taps on the veil around the card reach nothing underneath, and do not close it.
    f.tapAt({20, 620});
    EXPECT_TRUE(f.ads.shown(AdKind::Interstitial));
    EXPECT_EQ(f.app_taps, 0);
    // The close button comes up 3000 ms after the advert: dismissing is refused at 2999 and works
    // at 3000.
    f.wait(2999);
    EXPECT_FALSE(f.ads.dismiss().ok());
    f.wait(1);
    EXPECT_TRUE(f.ads.dismiss().ok());
    EXPECT_FALSE(f.ads.shown(AdKind::Interstitial));
    // The refused loads and the early dismiss have told the listener nothing.
    EXPECT_THAT(f.events, ElementsAre("received interstitial", "presented", "dismissed"));
    EXPECT_TRUE(s.loadInterstitial("unit", false).ok()) << "after it has gone, a new one may load";
}

TEST(HouseAds, UnsupportedServicesSayNoAndShowNothing) {
    struct Case {
        // The first two flags belong to the ad service, which in these cases is unsupported only
        // when both are set. The third goes with the video service and the fourth with the rating
        // service.
        std::array<bool, 4> unsupported;
        bool ads, video, rating;
    } cases[] = {
        {{true, true, true, false}, false, false, true},  // --no-ads
        {{true, false, false, false}, true, true, true},  // the banner alone: the service is still there
        {{false, false, true, true}, true, false, false},
    };
    for (const Case& c : cases) {
        AdsFixture f(c.unsupported);
        EXPECT_EQ(f.ads.adService().isSupported(), c.ads);
        EXPECT_EQ(f.ads.videoService().isSupported(), c.video);
        EXPECT_EQ(f.ads.ratingService().isSupported(), c.rating);
        f.ads.adService().init("unit");
        f.ads.videoService().configure({}, "app", "zone");
        // The requests are made whether or not the service is supported, to show that an
        // unsupported one ignores them.
        f.ads.adService().showSmartBanner(BannerAlign::Centre, BannerAlign::Bottom);
        f.ads.videoService().request("zone");
        // Well past the second that an answer takes, so a supported request has been answered too
        // and has no timer left.
        f.wait(5000);
        EXPECT_EQ(f.ads.shown(AdKind::Banner), !c.unsupported[0]);
        EXPECT_EQ(f.rt.scheduler.timerCount(), 0u) << "nothing left waiting";
    }
}

TEST(HouseAds, TheVideoCountsDownFifteenSecondsThenOffersItsCloseButton) {
    AdsFixture f;
    VideoAdService& v = f.ads.videoService();
    std::vector<VideoEvent> seen;
    v.configure({}, "app", "zone");
    v.subscribe([&](const VideoEvent& e) { seen.push_back(e); }, f.owner);
    v.request("zone");
    f.wait(1000);
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_EQ(seen[0].type, VideoEventType::RequestFilled);
    v.show(VideoAd{.zone = "zone", .id = seen[0].ad->id + 1});
    EXPECT_FALSE(f.ads.shown(AdKind::Video)) << "an advert that was never filled does not play";
    v.show(*seen[0].ad);
    ASSERT_TRUE(f.ads.shown(AdKind::Video));
    // Belongs to the video's view, so it is read only until the video is dismissed.
    Clip* count = f.view(house_ad_views::kVideo)->child(house_ad_views::kCountdown);
    // The waits add up to 0, 999, 1000 and 14000 ms into the video. The count is the time left in
    // seconds, rounded up: at 999 ms there are 14.001 s left, shown as 15, and at 14000 ms there
    // is one, shown as 1.
    struct Step {
        TimeMs wait;
        const char* shows;
    } steps[] = {{0, "15"}, {999, "15"}, {1, "14"}, {13000, "1"}};
    for (const Step& s : steps) {
        f.wait(s.wait);
        EXPECT_EQ(count->text(), s.shows) << "after " << f.rt.now_ms();
    }
    // One of the fifteen seconds is still to run.
    EXPECT_FALSE(f.ads.dismiss().ok());
    f.wait(1000);
    // The countdown goes at 15000 ms, while the view itself stays up until it is dismissed.
    EXPECT_FALSE(count->visible());
    ASSERT_TRUE(f.ads.dismiss().ok());
    EXPECT_FALSE(f.ads.shown(AdKind::Video));
    // Filled, opened and closed: neither the show of an unknown advert nor the early dismiss has
    // sent an event.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].type, VideoEventType::Opened);
    EXPECT_EQ(seen[2].type, VideoEventType::Closed);
    EXPECT_EQ(seen[2].zone, "zone");
    v.show(*seen[0].ad);
    EXPECT_FALSE(f.ads.shown(AdKind::Video)) << "a video plays once";
}

TEST(HouseAds, TappingAnAdvertFollowsItToTheMoreGamesPage) {
    AdsFixture f;
    f.ads.adService().init("unit");
    int left = 0;
    f.ads.adService().subscribe(AdListener{.leaveApplication = [&] { ++left; }}, f.owner);
    f.ads.adService().showSmartBanner(BannerAlign::Centre, BannerAlign::Bottom);
    f.wait(1000);
    // The banner lies along the bottom of the stage, which is 640 high, so y = 620 hits it and y =
    // 300, further down, hits the app.
    f.tapAt({480, 620});
    EXPECT_THAT(f.links.opened(), ElementsAre("https://example.com/more"));
    EXPECT_EQ(left, 1);
    // The banner keeps the tap to itself, though the app's button lies under the same point.
    EXPECT_EQ(f.app_taps, 0);
    f.tapAt({480, 300});
    EXPECT_EQ(left, 1);
    EXPECT_EQ(f.app_taps, 1) << "above the strip is the app";
}

TEST(HouseAds, TheRatingPromptShowsByItsRuleAndItsButtonsAnswer) {
    AdsFixture f;
    RatingService& r = f.ads.ratingService();
    std::vector<RatingEvent> seen;
    r.create(RatingPromptDef{.title = "T", .message = "M", .rate_label = "R", .later_label = "L", .never_label = "N",
                             .launches_before_prompt = 3});
    r.subscribe([&](RatingEvent e) { seen.push_back(e); }, f.owner);
    f.wait(0);
    r.appLaunched();
    EXPECT_FALSE(f.ads.shown(AdKind::Rating));
    EXPECT_FALSE(f.ads.escapeKey()) << "nothing of ours is up";
    f.network.setOnline(false);
    // An offline launch counts all the same: this is the second, and the next one makes the prompt
    // due. It also gives the NetworkUnavailable that heads the list of events.
    r.appLaunched();
    EXPECT_FALSE(f.ads.shown(AdKind::Rating));
    f.network.setOnline(true);
    r.appLaunched();
    EXPECT_FALSE(f.ads.shown(AdKind::Rating)) << "due, it waits for the next screen";
    // A screen that changed under a finger keeps it away while the finger
    // stays; it comes once the finger has left.
    f.rt.stage.pointerDown({480, 320});
    r.betweenScreens();
    f.wait(1000);
    EXPECT_FALSE(f.ads.shown(AdKind::Rating));
    f.rt.stage.pointerUp({480, 320});
    EXPECT_FALSE(f.ads.shown(AdKind::Rating)) << "not under the release either";
    f.wait(100);
    ASSERT_TRUE(f.ads.shown(AdKind::Rating));
    EXPECT_TRUE(f.ads.escapeKey()) << "Escape puts it off";
    EXPECT_FALSE(f.ads.shown(AdKind::Rating));
    // Escape counted as "later", so the launches start again from none.
    r.betweenScreens();
    EXPECT_FALSE(f.ads.shown(AdKind::Rating)) << "put off, it is not due again at the next screen";
    // Three new launches make the prompt due a second time, but it still waits for a change of
    // screen.
    for (int i = 0; i < 3; ++i) r.appLaunched();
    // Due while offline at its screen, it waits for one that is online.
    f.network.setOnline(false);
    r.betweenScreens();
    EXPECT_FALSE(f.ads.shown(AdKind::Rating));
    f.network.setOnline(true);
    // No finger is down this time, so the prompt is up at once and its button can be pressed on
    // the next line.
    r.betweenScreens();
    ASSERT_TRUE(f.ads.pressRating(HouseAds::RatingButton::Rate).ok());
    EXPECT_THAT(f.links.opened(), ElementsAre("https://example.com/rate"));
    EXPECT_FALSE(f.ads.pressRating(HouseAds::RatingButton::Rate).ok()) << "it has gone";
    // More launches than the three required, so it is the answer that keeps the prompt away, not
    // the count.
    for (int i = 0; i < 5; ++i) r.appLaunched();
    r.betweenScreens();
    EXPECT_FALSE(f.ads.shown(AdKind::Rating));
    // NetworkUnavailable stands here once: the screen change made offline sent no event of its
    // own.
    EXPECT_THAT(seen, ElementsAre(RatingEvent::NetworkUnavailable, RatingEvent::PromptShown, RatingEvent::Later,
                                  RatingEvent::PromptShown, RatingEvent::Rated));
}

TEST(HouseAds, AStandingBannerWakesNothing) {
    AdsFixture f;
    f.ads.adService().init("unit");
    f.ads.adService().showSmartBanner(BannerAlign::Centre, BannerAlign::Bottom);
    // Long enough for the request to be answered, which also uses up the timer that was waiting
    // for it.
    f.wait(1000);
    ASSERT_TRUE(f.ads.shown(AdKind::Banner));
    EXPECT_FALSE(f.rt.scheduler.nextDue()) << "no timer and no frame tick while it stands still";
    EXPECT_FALSE(f.rt.stage.wantsTicks());
}

TEST(HouseAds, ListenersThatLeftHearNothing) {
    AdsFixture f;
    f.ads.adService().init("unit");
    int heard = 0;
    {
        // The test's hold on the token ends with this block, before the banner is asked for, so
        // the subscription has lapsed by the time there is something to hear.
        auto gone = std::make_shared<int>(0);
        f.ads.adService().subscribe(AdListener{.received = [&](const std::string&, int, int) { ++heard; }}, gone);
    }
    f.ads.adService().showSmartBanner(BannerAlign::Centre, BannerAlign::Bottom);
    f.wait(1000);
    // Without this check the count of zero could also mean that no advert arrived.
    EXPECT_TRUE(f.ads.shown(AdKind::Banner));
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace et
