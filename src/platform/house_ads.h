#pragma once
// House adverts: the advertising, video and rating services of the desktop,
// showing the maker's own games from our own art, drawn on the stage's
// platform layer. Every request is answered a fixed second later; what the
// answer is can be set by test scripts (the defaults: banners, interstitials
// and videos all come).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/house_ad_views.h"
#include "platform/rating_rule.h"
#include "platform/scheduler.h"

namespace et {

class Clip;
class Log;
class Runtime;

enum class AdKind { Banner, Interstitial, Video, Rating };
std::optional<AdKind> adKindNamed(std::string_view name);
const char* adKindName(AdKind kind);

struct HouseAdsConfig {
    std::string more_games_link;  // where the adverts lead
    std::string rating_link;      // the store's rating page of the app
    std::vector<HouseAdCreative> games;  // what the adverts show, by turns
    // Services that report "unsupported" (no adverts at all with --no-ads).
    std::array<bool, 4> unsupported{};
};

class HouseAds {
public:
    static constexpr TimeMs kAnswerMs = 1000;          // every request is answered after this
    static constexpr TimeMs kCloseAfterMs = 3000;      // the interstitial's close button
    static constexpr TimeMs kTrailerMs = 15000;        // the rewarded video
    static constexpr double kBannerHeight = 50;        // the strip along the stage's bottom

    HouseAds(Log& log, HouseAdsConfig config);
    ~HouseAds();
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;
    // The runtime whose clock answers requests and whose stage shows the adverts.
    void attach(Runtime& rt);

    // The three services, each with its own is-supported answer.
    AdService& adService() { return banners_; }
    VideoAdService& videoService() { return videos_; }
    RatingService& ratingService() { return rating_; }

    bool supports(AdKind kind) const { return !config_.unsupported[static_cast<int>(kind)]; }

    // ---- what test scripts set and look at
    void failNextBanner() { fail_next_banner_ = true; }
    void setInterstitialAnswer(bool ready) { interstitial_answer_ = ready; }
    void setVideoAnswer(bool fill) { video_answer_ = fill; }
    // Presses the close button of the advert that shows; fails when none shows
    // or its close button is not up yet.
    Status dismiss();
    enum class RatingButton { Rate, Later, Never };
    Status pressRating(RatingButton button);
    bool shown(AdKind kind) const;
    // Escape on the desktop: the rating prompt is put off ("later"), an advert
    // closed once its close button shows. True when something of ours covered
    // the app (so the key goes no further), whether or not it could close.
    bool escapeKey();
    const VideoConsent& consent() const { return consent_; }

private:
    enum class Interstitial { None, Loading, Ready, Showing };
    class Banners final : public AdService {
    public:
        explicit Banners(HouseAds& a) : a_(a) {}
        bool isSupported() const override;
        void init(std::string_view banner_unit) override;
        void subscribe(AdListener listener, std::weak_ptr<void> alive) override;
        void showSmartBanner(BannerAlign horizontal, BannerAlign vertical) override;
        void destroyBanner() override;
        Status loadInterstitial(std::string_view unit, bool show_when_loaded) override;
        bool interstitialReady() const override;
        void showPendingInterstitial() override;
    private:
        HouseAds& a_;
    };
    class Videos final : public VideoAdService {
    public:
        explicit Videos(HouseAds& a) : a_(a) {}
        bool isSupported() const override;
        void setConsent(const VideoConsent& options) override;
        void configure(const VideoConsent& options, std::string_view app_id, std::string_view zone) override;
        void subscribe(std::function<void(const VideoEvent&)> fn, std::weak_ptr<void> alive) override;
        void request(std::string_view zone) override;
        void show(const VideoAd& ad) override;
    private:
        HouseAds& a_;
    };
    class Rating final : public RatingService {
    public:
        explicit Rating(HouseAds& a) : a_(a) {}
        bool isSupported() const override;
        void create(const RatingPromptDef& def) override;
        void subscribe(std::function<void(RatingEvent)> fn, std::weak_ptr<void> alive) override;
        void appLaunched() override;
        void openRatingPageNow() override;
        void betweenScreens() override;
    private:
        HouseAds& a_;
    };

    void requestBanner();
    void destroyBanner();
    Status loadInterstitial(bool show_when_loaded);
    void showPendingInterstitial();
    void requestVideo(std::string zone);
    void showVideo(const VideoAd& ad);
    void createRating(const RatingPromptDef& def);
    void countLaunch();
    void showDuePrompt();
    void openRatingPage();
    Clip& layer();
    Clip* view(const char* name) const;
    void removeView(const char* name);
    void answerBanner();
    void answerInterstitial(bool show_when_loaded);
    void presentInterstitial();
    void closeInterstitial();
    void answerVideo(std::string zone);
    void closeVideo();
    void showRatingPrompt();
    void answerRating(RatingButton button);
    void followAdvert(bool video);
    Status press(Clip& control);
    void emitVideo(VideoEvent ev);
    void emitRating(RatingEvent ev);
    template <class Fn>
    void emitAd(Fn&& fn);
    const HouseAdCreative* nextGame();

    Log& log_;
    HouseAdsConfig config_;
    Banners banners_{*this};
    Videos videos_{*this};
    Rating rating_{*this};
    Runtime* rt_ = nullptr;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    struct AdSubscriber {
        AdListener listener;
        std::weak_ptr<void> alive;
    };
    std::vector<AdSubscriber> ad_subscribers_;
    std::vector<std::pair<std::function<void(const VideoEvent&)>, std::weak_ptr<void>>> video_subscribers_;
    std::vector<std::pair<std::function<void(RatingEvent)>, std::weak_ptr<void>>> rating_subscribers_;

    bool initialised_ = false;
    TimerHandle banner_answer_;
    bool fail_next_banner_ = false;
    Interstitial interstitial_ = Interstitial::None;
    TimerHandle interstitial_answer_timer_;
    bool interstitial_answer_ = true;
    TimerHandle close_timer_;
    bool configured_ = false;
    VideoConsent consent_;
    std::string video_zone_;
    TimerHandle video_answer_timer_;
    bool video_answer_ = true;
    std::optional<VideoAd> filled_;
    std::optional<VideoAd> playing_;
    std::uint64_t next_video_id_ = 1;
    TimerHandle trailer_end_;
    TimerHandle countdown_;
    std::optional<RatingPromptDef> rating_def_;
    std::unique_ptr<RatingRule> rating_rule_;
    // Due at a launch, shown at the next change of screen.
    bool rating_due_ = false;
    static constexpr TimeMs kRatingRecheckMs = 100;
    TimerHandle rating_recheck_;
    int game_ = 0;  // which of our games the next advert shows
};

}  // namespace et
