// The shell's use of the adverts with the house adverts behind it: the score
// clock under an advert, and the hint flow where a finger cannot go (offline,
// the no-network pop-up lies over the dialog).
#include <gtest/gtest.h>

#include "monetisation/advert_overlay.h"
#include "monetisation/monetisation_settings.h"
#include "platform/house_ads.h"
#include "shell/shell_fixture.h"

namespace et {
namespace {

using namespace et::test;

class MonetisationTest : public ShellTest {
protected:
    MonetisationTest() {
        rt.services.ads = &ads.adService();
        rt.services.video = &ads.videoService();
        rt.services.rating = &ads.ratingService();
        ads.attach(rt);
    }
    // A new game on its first scene with both clocks running.
    ::testing::AssertionResult playing() {
        if (auto r = loadSlot(1); !r) return r;
        // The interstitial of the load covers the game until its close button is pressed.
        wait(HouseAds::kCloseAfterMs);
        if (Status s = ads.dismiss(); !s) return ::testing::AssertionFailure() << s.error();
        return startNewGame();
    }
    Clip* overlay() const { return shell->child("nMc"); }
    Clip* hintButton(const char* name) const { return shell->child("watch_vid")->child(name); }
    bool musicPlaying() const {
        for (const std::string& c : sound.playingClasses())
            if (c == "bgSound") return true;
        return false;
    }

    HouseAds ads{log, HouseAdsConfig{.more_games_link = "https://example.com/more",
                                     .rating_link = settings::kRatingLink,
                                     .games = {{.title = "A", .tagline = "a", .picture = "p", .banner = "b", .card = "c"}}}};
};

TEST_F(MonetisationTest, TheScoreStandsStillWhileAnAdvertCoversTheGameAndGoesOnAfter) {
    struct Case {
        const char* what;
        bool video;
        TimeMs until_close;
    } cases[] = {
        {"interstitial", false, HouseAds::kCloseAfterMs},
        {"video", true, HouseAds::kTrailerMs},
    };
    ASSERT_TRUE(playing());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wait(1000);  // a new interstitial or video is ready by now
        ASSERT_TRUE(clocksRunning());
        const int score = game()->score;
        if (c.video) rt.services.video->show(*shell->monetisation().interstitialVideoAd);
        else rt.services.ads->showPendingInterstitial();
        ASSERT_EQ(overlay()->currentLabel(), "adv");
        Clip* ins = overlay()->child("ins");
        ASSERT_NE(ins, nullptr);
        wait(c.until_close);
        EXPECT_EQ(game()->score, score) << "the score moved under the advert";
        EXPECT_EQ(ins->currentFrame(), AdvertOverlay::kInnerFrames) << "ins has played its frames";
        ASSERT_TRUE(ads.dismiss().ok());
        EXPECT_NE(overlay()->currentLabel(), "adv");
        wait(1000);
        EXPECT_EQ(game()->score, score + 7) << "the score goes on after the advert";
    }
}

TEST_F(MonetisationTest, OfflineTheHintCannotShowTheVideoAndDecliningBringsBackOnlyTheMusic) {
    ASSERT_TRUE(playing());
    wait(1000);
    ASSERT_TRUE(shell->monetisation().RequestFilled);
    ASSERT_TRUE(tap(control("walk_btn")));
    EXPECT_FALSE(musicPlaying());
    network.setOnline(false);
    wait(100);
    ASSERT_TRUE(shell->child("popUp")->visible());
    // Accepting offline with a video ready: nothing happens, the dialog stays.
    fireTap(*hintButton("vid_Btn"));
    EXPECT_FALSE(ads.shown(AdKind::Video));
    EXPECT_TRUE(shell->child("watch_vid")->visible());
    EXPECT_TRUE(MyVar::Hint_clicked);
    EXPECT_FALSE(MyVar::yes_Clicked) << "watch can be tapped again";
    EXPECT_TRUE(links.opened().empty());
    // Declining offline: the music again, the clocks not.
    fireTap(*hintButton("vidNo_Btn"));
    EXPECT_FALSE(shell->child("watch_vid")->visible());
    EXPECT_FALSE(MyVar::Hint_clicked);
    EXPECT_TRUE(musicPlaying());
    EXPECT_FALSE(clocksRunning());
    // The network's return brings the clocks back.
    network.setOnline(true);
    wait(10);
    EXPECT_TRUE(clocksRunning());
}

TEST_F(MonetisationTest, AWalkthroughPageThatCannotBeOpenedGivesTheGameBackItsClocksAndMusic) {
    // No return from a browser will come to start them again.
    struct Case {
        const char* what;
        std::string page;
    } cases[] = {
        {"the game has no page", ""},
        {"no browser takes the page", "https://example.com/walkthrough"},
    };
    ASSERT_TRUE(playing());
    links.failWith("no browser could be started");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell->my_VIDEO_ID[1] = c.page;
        ASSERT_TRUE(tap(control("walk_btn")));
        ASSERT_FALSE(clocksRunning());
        ASSERT_FALSE(musicPlaying());
        shell->monetisation().RequestFilled = false;  // no video: "watch" goes straight to the page
        fireTap(*hintButton("vid_Btn"));
        EXPECT_FALSE(shell->child("watch_vid")->visible());
        EXPECT_TRUE(clocksRunning());
        EXPECT_TRUE(musicPlaying());
        const int score = game()->score;
        const double left = game()->timeCnt;
        wait(1000);
        EXPECT_EQ(game()->score, score + 7);
        EXPECT_EQ(game()->timeCnt, left - 1) << "the countdown goes on";
    }
}

TEST_F(MonetisationTest, ABannerThatFailsIsAskedAgainOnlyOnceAGameIsSetUp) {
    // The level menu's banner fails with no game set up: given up.
    ads.failNextBanner();
    wait(10000);
    EXPECT_FALSE(ads.shown(AdKind::Banner));
    // With a game set up, the failed banner is taken down and asked for again 50 ms later.
    ASSERT_TRUE(playing());
    shell->monetisation().showSmartBanner();
    wait(HouseAds::kAnswerMs);
    ASSERT_TRUE(ads.shown(AdKind::Banner));
    ads.failNextBanner();
    shell->monetisation().showSmartBanner();
    wait(HouseAds::kAnswerMs);
    EXPECT_FALSE(ads.shown(AdKind::Banner)) << "taken down on the failure";
    wait(settings::kBannerRetryMs + HouseAds::kAnswerMs - 1);
    EXPECT_FALSE(ads.shown(AdKind::Banner));
    wait(1);
    EXPECT_TRUE(ads.shown(AdKind::Banner));
}

TEST_F(MonetisationTest, EveryVideoEventIsLoggedAndTheUnfilledAndClosedOnesAskAgain) {
    wait(1000);
    Monetisation& m = shell->monetisation();
    ASSERT_TRUE(m.RequestFilled);
    const std::string zone = settings::kVideoZone;
    struct Case {
        VideoEventType type;
        const char* line;  // "" for none
        bool filled_after;
        bool asks_again;
    } cases[] = {
        {VideoEventType::Clicked, "Ad Clicked: ", true, false},
        {VideoEventType::Expiring, "Ad Expiring: ", true, false},
        {VideoEventType::InAppPurchase, "On IAP: ", true, false},
        {VideoEventType::LeftApplication, "Left App: ", true, false},
        {VideoEventType::Opened, "Ad Opened: ", true, false},
        {VideoEventType::RequestNotFilled, "Request Not Filled: ", false, true},
        {VideoEventType::RequestFilled, "", true, false},
        {VideoEventType::Closed, "Ad Closing: ", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        m.RequestFilled = true;
        const std::size_t lines = log.captured().size();
        m.handleInterstitialEvent(VideoEvent{.type = c.type, .ad = std::nullopt, .zone = zone});
        const std::vector<std::string> written(log.captured().begin() + static_cast<long>(lines), log.captured().end());
        if (*c.line) EXPECT_EQ(written, std::vector<std::string>{c.line + zone});
        else EXPECT_TRUE(written.empty());
        EXPECT_EQ(m.RequestFilled, c.filled_after);
        EXPECT_EQ(m.zoneStr, zone);
        // A new request is answered a second later: filled, by default.
        wait(HouseAds::kAnswerMs);
        EXPECT_EQ(m.RequestFilled, c.filled_after || c.asks_again);
    }
    // An event for another zone is noted but its advert is not kept for the hint.
    const VideoAd kept = *m.interstitialVideoAd;
    m.handleInterstitialEvent(VideoEvent{.type = VideoEventType::RequestFilled, .ad = VideoAd{.zone = "other", .id = 99}});
    EXPECT_EQ(m.zoneStr, "other");
    EXPECT_EQ(m.interstitialVideoAd->id, kept.id);
}

}  // namespace
}  // namespace et
