#pragma once
// The advertising and rating services the shell talks to: a banner and
// interstitial service, a video-advert service and a rating-prompt component.
// Events come back on the one thread through subscriptions tied to their
// owner's lifetime: answers to requests later, the player's doings as they happen.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace et {

// ---------------------------------------------------------------- banner and interstitial

struct AdListener {
    // No advert came: why, and whether it was the interstitial (else the banner).
    std::function<void(const std::string& reason, bool interstitial)> failedToReceive;
    // An advert came: "banner" or "interstitial", and its size in stage units.
    std::function<void(const std::string& kind, int width, int height)> received;
    std::function<void()> screenPresented;  // a full-screen advert covers the app
    std::function<void()> screenDismissed;  // ... and was closed by the player
    std::function<void()> leaveApplication; // the player followed an advert out of the app
};

enum class BannerAlign { Centre, Bottom };

class AdService {
public:
    virtual ~AdService() = default;
    virtual bool isSupported() const = 0;
    virtual void init(std::string_view banner_unit) = 0;
    virtual void subscribe(AdListener listener, std::weak_ptr<void> alive) = 0;
    // A banner the full width of the stage.
    virtual void showSmartBanner(BannerAlign horizontal, BannerAlign vertical) = 0;
    virtual void destroyBanner() = 0;
    // Refused while an interstitial is loading or showing.
    virtual Status loadInterstitial(std::string_view unit, bool show_when_loaded) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showPendingInterstitial() = 0;
};

// ---------------------------------------------------------------- video adverts

struct VideoAd {
    std::string zone;
    std::uint64_t id = 0;
};

enum class VideoEventType {
    Clicked, Closed, Expiring, InAppPurchase, LeftApplication, Opened, RequestFilled, RequestNotFilled
};

struct VideoEvent {
    VideoEventType type;
    std::optional<VideoAd> ad;
    std::optional<std::string> zone;
};

struct VideoConsent {
    bool gdpr_required = false;
    std::string consent_string;
};

class VideoAdService {
public:
    virtual ~VideoAdService() = default;
    virtual bool isSupported() const = 0;
    virtual void setConsent(const VideoConsent& options) = 0;
    virtual void configure(const VideoConsent& options, std::string_view app_id, std::string_view zone) = 0;
    virtual void subscribe(std::function<void(const VideoEvent&)> fn, std::weak_ptr<void> alive) = 0;
    virtual void request(std::string_view zone) = 0;
    virtual void show(const VideoAd& ad) = 0;
};

// ---------------------------------------------------------------- rating prompt

struct RatingPromptDef {
    std::string app_id, title, message, rate_label, later_label, never_label;
    int days_before_prompt = 0;     // days since the first launch
    int launches_before_prompt = 0; // launches since the first one (or since "later")
    int events_before_prompt = 0;   // significant events reported by the app
};

enum class RatingEvent { Rated, Later, Never, NetworkUnavailable, PromptShown };

class RatingService {
public:
    virtual ~RatingService() = default;
    virtual bool isSupported() const = 0;
    // Sets the prompt up; creating it counts as a launch of the app.
    virtual void create(const RatingPromptDef& def) = 0;
    virtual void subscribe(std::function<void(RatingEvent)> fn, std::weak_ptr<void> alive) = 0;
    virtual void appLaunched() = 0;
    virtual void openRatingPageNow() = 0;
    // The app is between two screens: a prompt that has come due shows now,
    // never over a screen the player is already tapping.
    virtual void betweenScreens() = 0;
};

}  // namespace et
