#pragma once
// The shell's use of the advertising services, the walkthrough hint and the
// rating prompt. The shell owns one and forwards its handlers here.
#include <optional>
#include <string>

#include "monetisation/advert_host.h"
#include "platform/adverts.h"
#include "platform/fields.h"

namespace et {

#define ET_MONETISATION_FIELDS(X)                \
    X(bool, RequestFilled, false)                \
    X(std::string, zoneStr, "")                  \
    X(std::string, cur_app_id, "")               \
    X(std::string, cur_video_zone, "")

class Monetisation {
public:
    Monetisation(Clip& shell, AdvertHost& host, HintFlags flags);

    ET_MONETISATION_FIELDS(ET_DECLARE_FIELD)
    // The last video advert the service reported for our zone.
    std::optional<VideoAd> interstitialVideoAd;
    VideoConsent options;

    // At the shell's construction: the banner and interstitial service, the
    // rating prompt, the video service, in that order.
    void setUp();
    // Frame 1: a video advert for the hint.
    void requestVideoAd();

    // ---- adverts
    void showSmartBanner();
    void destroyAd();
    void preloadInterstitialAd();
    void showPendingInterstitial();
    void handleInterstitialEvent(const VideoEvent& ev);

    // ---- the hint
    void walk_fun();
    void videocall_Fun();
    void videoNo_Fun();
    void playVideo();

    // ---- rating
    void showRatingsPageNow();
    // A new screen is up: the rating prompt, if due, may show now.
    void betweenScreens();
    // The rating prompt this app asks for: its words and when it is due.
    static RatingPromptDef ratingPromptDef();
    // The walkthrough page could not be opened: the clocks and the music come back.
    void walkthroughNotOpened();

    const FieldSet& fields() const { return fields_; }
    FieldSet& fields() { return fields_; }

    // The fixed tag of the banner and interstitial service's log lines.
    static constexpr const char* kAdLogTag = "[adverts] ";

private:
    Runtime& rt() const { return *shell_.runtime(); }
    void adLog(const std::string& text) const;
    void log(const std::string& text) const;
    void onAdFailed(const std::string& reason, bool interstitial);
    void videoClosed();
    void openWalkthrough();
    Clip* hintDialog() const;

    Clip& shell_;
    AdvertHost& host_;
    HintFlags flags_;
    FieldSet fields_;
};

}  // namespace et
