/*
 * Runs the adverts, the rating prompt and the walkthrough hint on top of the platform services,
 * doing without a service that is absent. setUp subscribes to the services, and their events then
 * reload adverts and record whether a video is ready. A hint starts in walk_fun, goes through the
 * dialog's buttons to playVideo, and ends either in openWalkthrough or, if declined, back in the
 * game. The flags shared with the shell carry the state of that flow between calls, so the order
 * in which they are cleared matters.
 */
#include "monetisation/monetisation.h"

#include "framework/game_document.h"
#include "monetisation/monetisation_settings.h"
#include "platform/field_values.h"
#include "platform/links.h"
#include "platform/sound.h"

namespace et {

// The shell, the host and the flags are kept by reference and must outlive this object.
Monetisation::Monetisation(Clip& shell, AdvertHost& host, HintFlags flags)
    : shell_(shell), host_(host), flags_(flags) {
    FieldSet& set = fields_;
    ET_MONETISATION_FIELDS(ET_REGISTER_FIELD)
}

void Monetisation::adLog(const std::string& text) const { rt().log.line(kAdLogTag + text); }
void Monetisation::log(const std::string& text) const { rt().log.line(text); }

// Looked up by name at each use; null when the shell has no such child, so callers check it.
Clip* Monetisation::hintDialog() const { return shell_.child("watch_vid"); }

// ---------------------------------------------------------------- set-up

void Monetisation::setUp() {
    Services& s = rt().services;
    // The subscriptions last as long as the shell clip, yet their handlers capture `this`: this
    // object must live as long as the shell does.
    const std::weak_ptr<void> alive = shell_.aliveToken();
    // 1. Banner and interstitial service.
    if (s.ads && s.ads->isSupported()) {
        s.ads->init(settings::kBannerUnit);
        s.ads->subscribe(
            AdListener{
                .failedToReceive = [this](const std::string& reason, bool interstitial) { onAdFailed(reason, interstitial); },
                .received = [this](const std::string& kind, int w, int h) {
                    adLog("Received ad: " + kind + " " + std::to_string(w) + "x" + std::to_string(h));
                },
                .screenPresented = [this] { adLog("Ad screen presented"); },
                .screenDismissed = [this] {
                    adLog("Ad screen dismissed");
                    // The next interstitial is loaded as soon as one is dismissed, since
                    // showPendingInterstitial does not load one itself.
                    preloadInterstitialAd();
                },
                .leaveApplication = [this] { adLog("Leaving application"); },
            },
            alive);
    } else {
        adLog("Banner and interstitial adverts are not supported on this device");
    }
    // 2. The rating prompt.
    if (s.rating && s.rating->isSupported()) {
        s.rating->create(ratingPromptDef());
        rt().app.on(AppEvent::Invoke, &shell_, "ratingLaunched", [this] {
            if (RatingService* r = rt().services.rating) r->appLaunched();
        }, alive);
        s.rating->subscribe(
            [this](RatingEvent ev) {
                switch (ev) {
                    case RatingEvent::Rated: log("User did rate!"); break;
                    case RatingEvent::Later: log("user declined to rate."); break;
                    case RatingEvent::Never: log("user will never rate!"); break;
                    case RatingEvent::NetworkUnavailable: log("Prompt could not be shown (internet connection?)"); break;
                    case RatingEvent::PromptShown: log("Prompt is showing"); break;
                }
            },
            alive);
    } else {
        log("The rating prompt is not supported on this device");
    }
    // 3. The video service, with data-protection consent required and given as "0".
    options = VideoConsent{.gdpr_required = true, .consent_string = "0"};
    if (s.video && s.video->isSupported()) {
        s.video->setConsent(options);
        // Consent is set and the handler subscribed before configure, so an event raised during
        // configuration already finds its listener.
        s.video->subscribe([this](const VideoEvent& ev) { handleInterstitialEvent(ev); }, alive);
        cur_app_id = settings::kVideoAppId;
        cur_video_zone = settings::kVideoZone;
        s.video->configure(options, cur_app_id, cur_video_zone);
    }
}

// setUp configures the video service but requests no advert. The first request is made here; later
// ones come from handleInterstitialEvent.
void Monetisation::requestVideoAd() {
    if (VideoAdService* v = rt().services.video; v && v->isSupported()) v->request(settings::kVideoZone);
}

// ---------------------------------------------------------------- banner and interstitial

void Monetisation::showSmartBanner() {
    if (AdService* a = rt().services.ads; a && a->isSupported())
        a->showSmartBanner(BannerAlign::Centre, BannerAlign::Bottom);
}

void Monetisation::destroyAd() {
    if (AdService* a = rt().services.ads; a && a->isSupported()) a->destroyBanner();
}

void Monetisation::preloadInterstitialAd() {
    AdService* a = rt().services.ads;
    if (!a || !a->isSupported()) return;
    adLog("Preoading interstitial..");
    // A refused load is only logged; the next try comes from a dismissal, a failed load or another
    // call.
    if (Status s = a->loadInterstitial(settings::kInterstitialUnit, false); !s) {
        adLog("Can't load right now- did you wait for the old interstitial to finish?");
        return;
    }
    adLog("Waiting for interstitial to preload.");
}

void Monetisation::showPendingInterstitial() {
    AdService* a = rt().services.ads;
    if (!a || !a->isSupported()) return;
    if (!a->interstitialReady()) {
        adLog("The interstitial is not yet preloaded!");
        return;
    }
    adLog("Showing preloaded interstitial.");
    a->showPendingInterstitial();
}

// A failed interstitial is requested again at once, while a failed banner is removed first and
// shown again after kBannerRetryMs.
void Monetisation::onAdFailed(const std::string& reason, bool interstitial) {
    adLog("Failed to receive ad: " + reason + (interstitial ? " (interstitial)" : " (banner)"));
    if (interstitial) {
        preloadInterstitialAd();
        return;
    }
    // A banner is tried again only once a game has been set up.
    const GameDocument* doc = host_.hostedGame();
    if (!((doc && doc->once) || flags_.monopen)) return;
    destroyAd();
    shell_.after(settings::kBannerRetryMs, [this] { showSmartBanner(); });
}

// ---------------------------------------------------------------- video adverts

void Monetisation::handleInterstitialEvent(const VideoEvent& ev) {
    // 1.
    if (ev.ad) {
        // An event names its zone through its advert or directly. With neither, zoneStr keeps the
        // zone of the event before, and that is what gets logged or requested below.
        zoneStr = ev.ad->zone;
        if (ev.ad->zone == settings::kVideoZone) interstitialVideoAd = ev.ad;
    } else if (ev.zone) {
        zoneStr = *ev.zone;
    }
    VideoAdService* video = rt().services.video;
    // 2.
    switch (ev.type) {
        case VideoEventType::RequestFilled:
            // Counts as filled only when an advert of our own zone is held, because playVideo
            // shows that one.
            if (interstitialVideoAd) RequestFilled = true;
            break;
        case VideoEventType::RequestNotFilled:
            log("Request Not Filled: " + zoneStr);
            RequestFilled = false;
            if (video) video->request(zoneStr);
            break;
        case VideoEventType::Closed:
            log("Ad Closing: " + zoneStr);
            // The closed advert is spent though interstitialVideoAd still points to it; clearing
            // the flag keeps playVideo from showing it again before the new request is filled.
            RequestFilled = false;
            if (video) video->request(zoneStr);
            videoClosed();
            break;
        case VideoEventType::Clicked: log("Ad Clicked: " + zoneStr); break;
        case VideoEventType::Expiring: log("Ad Expiring: " + zoneStr); break;
        case VideoEventType::InAppPurchase: log("On IAP: " + zoneStr); break;
        case VideoEventType::LeftApplication: log("Left App: " + zoneStr); break;
        case VideoEventType::Opened: log("Ad Opened: " + zoneStr); break;
    }
}

// ---------------------------------------------------------------- the hint

void Monetisation::walk_fun() {
    if (Clip* dialog = hintDialog()) {
        // Without a video service (--no-ads) no advert comes before the walkthrough.
        if (Clip* note = dialog->child("adNote")) {
            VideoAdService* video = rt().services.video;
            note->setVisible(video && video->isSupported());
        }
        dialog->setVisible(true);
        shell_.putOnTop(dialog);
    }
    // Marks the hint as open. videoClosed acts only while this is set, and the clocks and sounds
    // stopped below stay off until the flow ends.
    flags_.Hint_clicked = true;
    host_.cancelClocks();
    if (SoundService* sound = rt().services.sound) sound->stopAll();
}

void Monetisation::videocall_Fun() {
    if (flags_.yes_Clicked) return;
    // playVideo clears this flag as it starts, so a dialog left open offline can be tapped again.
    flags_.yes_Clicked = true;
    playVideo();
}

void Monetisation::videoNo_Fun() {
    if (flags_.no_Clicked) return;
    flags_.no_Clicked = true;
    playVideo();
}

void Monetisation::openWalkthrough() {
    flags_.yes_Clicked = flags_.no_Clicked = false;
    if (Clip* dialog = hintDialog()) dialog->setVisible(false);
    // Must be cleared before the link is opened: a failure may be reported during open, and
    // walkthroughNotOpened does nothing while a hint is still open.
    flags_.Hint_clicked = false;
    const std::string link = host_.walkthroughLink();
    LinkService* links = rt().services.links;
    if (link.empty() || !links) {
        log("walkthrough: this game has no walkthrough page");
        walkthroughNotOpened();
        return;
    }
    // Logs the part after the last slash: "a/b/page3" gives "page3". With no slash rfind returns
    // npos, which wraps to 0 on adding one, so the whole link is logged.
    log("walkthrough: opening " + link.substr(link.rfind('/') + 1) + " at " + link);
    // A page that cannot be opened is told through the links' failure
    // handler, now or once the opener has ended; it calls walkthroughNotOpened.
    if (Status s = links->open(link); !s) log("walkthrough not opened: " + s.error());
}

void Monetisation::walkthroughNotOpened() {
    // The browser will not take the player away, so no return from it will
    // start the game again: it goes on here, as after declining the hint.
    GameDocument* doc = host_.hostedGame();
    // The failure can arrive late. If the game has gone or a new hint is open by then, clocks and
    // sound are left alone.
    if (!doc || flags_.Hint_clicked) return;
    if (host_.isOnline()) host_.startClocks();
    if (!doc->bg_mut) doc->BgonFun();
}

// For a yes, the first hint with a filled request shows the video and leaves the dialog up until
// videoClosed. With nothing filled, or once screenDismiss is set, the walkthrough opens directly.
// A no hides the dialog and resumes the game.
void Monetisation::playVideo() {
    if (flags_.yes_Clicked) {
        flags_.yes_Clicked = false;
        VideoAdService* video = rt().services.video;
        if (video && video->isSupported() && !flags_.screenDismiss && RequestFilled) {
            // Offline the dialog stays, and the player can only decline.
            if (!host_.networkPaused() && interstitialVideoAd) video->show(*interstitialVideoAd);
        } else if (!flags_.screenDismiss && flags_.Hint_clicked && !RequestFilled) {
            flags_.screenDismiss = false;
            openWalkthrough();
        } else if (flags_.screenDismiss) {
            openWalkthrough();
        }
    }
    if (flags_.no_Clicked) {
        flags_.no_Clicked = flags_.yes_Clicked = false;
        if (Clip* dialog = hintDialog()) dialog->setVisible(false);
        flags_.Hint_clicked = false;
        // Undoes what walk_fun stopped; offline, the clocks stay cancelled.
        if (host_.isOnline()) host_.startClocks();
        if (GameDocument* doc = host_.hostedGame(); doc && !doc->bg_mut) doc->BgonFun();
    }
}

void Monetisation::videoClosed() {
    // Ignores a video closed outside a hint, or after one was already counted. Once set,
    // screenDismiss makes playVideo skip the video while it stays set.
    if (!flags_.Hint_clicked || flags_.screenDismiss) return;
    flags_.screenDismiss = true;
    openWalkthrough();
}

// ---------------------------------------------------------------- rating

RatingPromptDef Monetisation::ratingPromptDef() {
    // Days and events are 0, so the three launches are the only threshold above zero; setUp
    // reports launches through appLaunched on each Invoke event.
    return RatingPromptDef{.app_id = settings::kRatingAppId,
                           .title = "Rate This App",
                           .message = "If you like this app, please rate it!",
                           .rate_label = "Rate Now",
                           .later_label = "Ask Me Later",
                           .never_label = "Don't ask again",
                           .days_before_prompt = 0,
                           .launches_before_prompt = 3,
                           .events_before_prompt = 0};
}

void Monetisation::betweenScreens() {
    if (RatingService* r = rt().services.rating; r && r->isSupported()) r->betweenScreens();
}

void Monetisation::showRatingsPageNow() {
    log("Showing ratings page now...");
    if (RatingService* r = rt().services.rating; r && r->isSupported()) {
        r->openRatingPageNow();
        return;
    }
    // Without the component the page is still the store's own.
    LinkService* links = rt().services.links;
    // Without a link service either, the request ends with just the log line above.
    if (!links) return;
    if (Status s = links->open(settings::kRatingLink); !s) log("rating page not opened: " + s.error());
}

}  // namespace et
