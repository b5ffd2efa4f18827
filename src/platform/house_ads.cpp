/*
 * Answers advert, video and rating calls with timers on the runtime's scheduler, puts the
 * resulting views on the stage's platform layer and reports to subscribers. The three nested
 * services only forward to the shared HouseAds object, which holds the state: where the
 * interstitial stands, which video is filled or playing, and whether a rating prompt is due.
 * attach() has to come first, then init for banners and interstitials, configure for videos and
 * create for ratings; requests made before that start nothing. Views are looked up by name each
 * time and no pointers to them are kept, so a view that has gone is simply not found.
 */
#include "platform/house_ads.h"

#include <chrono>

#include "platform/clip.h"
#include "platform/house_ad_views.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/network.h"
#include "platform/runtime.h"
#include "platform/store.h"

namespace et {

namespace {
// Indexed by AdKind, as are kViews in shown() and the config's `unsupported`: a new or moved
// enumerator has to be matched in each, and in the loop bound below.
constexpr const char* kKindNames[] = {"banner", "interstitial", "video", "rating"};
constexpr const char* kNoFill = "No fill";
}  // namespace

std::optional<AdKind> adKindNamed(std::string_view name) {
    for (int i = 0; i < 4; ++i)
        if (name == kKindNames[i]) return static_cast<AdKind>(i);
    return std::nullopt;
}

const char* adKindName(AdKind kind) { return kKindNames[static_cast<int>(kind)]; }

HouseAds::HouseAds(Log& log, HouseAdsConfig config) : log_(log), config_(std::move(config)) {}

HouseAds::~HouseAds() = default;

void HouseAds::attach(Runtime& rt) { rt_ = &rt; }

// Needs an attached runtime; callers check rt_ themselves or are reached only from code that did.
Clip& HouseAds::layer() { return rt_->stage.platformLayer(); }

// Null before attach(), when the stage has no platform layer, or when no view of that name is on
// it.
Clip* HouseAds::view(const char* name) const {
    Clip* layer = rt_ ? rt_->stage.platformLayerIfAny() : nullptr;
    return layer ? layer->child(name) : nullptr;
}

void HouseAds::removeView(const char* name) {
    if (Clip* v = view(name)) v->parent()->removeChild(v);
}

bool HouseAds::shown(AdKind kind) const {
    static constexpr const char* kViews[] = {house_ad_views::kBanner, house_ad_views::kInterstitial,
                                             house_ad_views::kVideo, house_ad_views::kRating};
    const Clip* v = view(kViews[static_cast<int>(kind)]);
    return v && v->visible();
}

const HouseAdCreative* HouseAds::nextGame() {
    if (config_.games.empty()) return nullptr;
    // Banners and interstitials share this one rotation; the trailer shows the whole list and does
    // not advance it. With 3 games and game_ at 2, games[2] is returned and game_ becomes 0.
    const std::size_t g = static_cast<std::size_t>(game_) % config_.games.size();
    game_ = static_cast<int>((g + 1) % config_.games.size());
    return &config_.games[g];
}

template <class Fn>
void HouseAds::emitAd(Fn&& fn) {
    // A copy: a handler may subscribe or leave.
    const std::vector<AdSubscriber> subs = ad_subscribers_;
    // The token is tested just before each call, so a subscriber that an earlier handler destroyed
    // is skipped. One added by a handler first hears the next event.
    for (const AdSubscriber& s : subs)
        if (!s.alive.expired()) fn(s.listener);
}

void HouseAds::emitVideo(VideoEvent ev) {
    // Copied for the same reason as in emitAd: a handler may subscribe and so reallocate the
    // vector being walked.
    const auto subs = video_subscribers_;
    for (const auto& [fn, alive] : subs)
        if (!alive.expired() && fn) fn(ev);
}

void HouseAds::emitRating(RatingEvent ev) {
    const auto subs = rating_subscribers_;
    for (const auto& [fn, alive] : subs)
        if (!alive.expired() && fn) fn(ev);
}

void HouseAds::followAdvert(bool video) {
    if (video) {
        const std::optional<std::string> zone = playing_ ? std::optional(playing_->zone) : std::nullopt;
        emitVideo({VideoEventType::Clicked, playing_, zone});
        emitVideo({VideoEventType::LeftApplication, playing_, zone});
    } else {
        emitAd([](const AdListener& l) { if (l.leaveApplication) l.leaveApplication(); });
    }
    // Subscribers have been told by now, so they hear of the tap even when the link fails to open;
    // that failure is only logged.
    if (rt_ && rt_->services.links)
        if (Status s = rt_->services.links->open(config_.more_games_link); !s)
            log_.line("house advert: link not opened: " + s.error());
}

// ---------------------------------------------------------------- banner

void HouseAds::requestBanner() {
    if (!rt_ || !supports(AdKind::Banner) || !initialised_) return;
    // A repeated request replaces the pending one: the wait starts again and one answer comes, not
    // two. Passing alive_ ties the timer to this object's lifetime, as the lambda holds a bare
    // `this`.
    rt_->scheduler.cancel(banner_answer_);
    banner_answer_ = rt_->scheduler.once(kAnswerMs, [this] { answerBanner(); }, alive_);
}

void HouseAds::answerBanner() {
    // Cleared before any event goes out, because a handler may request again at once; clearing it
    // later would lose the new timer's handle.
    banner_answer_ = {};
    if (fail_next_banner_) {
        // Holds for one request only, unlike the interstitial and video answers, which stay as
        // set. A failed request leaves a banner that is already up in place.
        fail_next_banner_ = false;
        emitAd([](const AdListener& l) { if (l.failedToReceive) l.failedToReceive(kNoFill, false); });
        return;
    }
    const HouseAdCreative* game = nextGame();
    if (!game) {
        emitAd([](const AdListener& l) { if (l.failedToReceive) l.failedToReceive(kNoFill, false); });
        return;
    }
    // The old strip goes first: both carry the same name, and view() could otherwise find the
    // wrong one.
    removeView(house_ad_views::kBanner);
    // Wired once on the stage: a listener lives as long as its clip is there.
    Clip& banner = layer().addChild(house_ad_views::banner(*game, kBannerHeight));
    banner.on(EventType::Tap, banner, "follow", [this](const Event&) { followAdvert(false); });
    emitAd([](const AdListener& l) {
        if (l.received) l.received("banner", static_cast<int>(Stage::kWidth), static_cast<int>(kBannerHeight));
    });
}

void HouseAds::destroyBanner() {
    if (!rt_) return;
    // Without the cancel, a request still waiting would put a banner up after it was destroyed.
    rt_->scheduler.cancel(banner_answer_);
    banner_answer_ = {};
    removeView(house_ad_views::kBanner);
}

// ---------------------------------------------------------------- interstitial

Status HouseAds::loadInterstitial(bool show_when_loaded) {
    if (!rt_ || !supports(AdKind::Interstitial) || !initialised_) return Error{"interstitials are not supported"};
    // Ready is not refused: loading again goes back to Loading, and interstitialReady() is false
    // until the new answer. No game is used up by this, since one is picked only when the advert
    // is presented.
    if (interstitial_ == Interstitial::Loading || interstitial_ == Interstitial::Showing)
        return Error{"an interstitial is already loading or showing"};
    interstitial_ = Interstitial::Loading;
    interstitial_answer_timer_ = rt_->scheduler.once(
        kAnswerMs, [this, show_when_loaded] { answerInterstitial(show_when_loaded); }, alive_);
    return {};
}

void HouseAds::answerInterstitial(bool show_when_loaded) {
    interstitial_answer_timer_ = {};
    if (!interstitial_answer_ || config_.games.empty()) {
        interstitial_ = Interstitial::None;
        emitAd([](const AdListener& l) { if (l.failedToReceive) l.failedToReceive(kNoFill, true); });
        return;
    }
    // Set before the event, so that a handler asking interstitialReady() gets true.
    interstitial_ = Interstitial::Ready;
    emitAd([](const AdListener& l) {
        if (l.received) l.received("interstitial", static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight));
    });
    if (show_when_loaded) presentInterstitial();
}

void HouseAds::showPendingInterstitial() {
    if (interstitial_ == Interstitial::Ready) presentInterstitial();
}

void HouseAds::presentInterstitial() {
    interstitial_ = Interstitial::Showing;
    // nextGame() cannot be null here: Ready is reached only with a non-empty game list, and the
    // list does not change afterwards.
    Clip& shown = layer().addChild(house_ad_views::interstitial(*nextGame()));
    if (Clip* close = shown.child(house_ad_views::kClose))
        close->on(EventType::Tap, *close, "close", [this](const Event&) { closeInterstitial(); });
    if (Clip* picture = shown.child(house_ad_views::kPicture))
        picture->on(EventType::Tap, *picture, "follow", [this](const Event&) { followAdvert(false); });
    // The token belongs to this very clip, so the timer does nothing once the clip is gone, even
    // if another interstitial is up under the same name by then.
    close_timer_ = rt_->scheduler.once(kCloseAfterMs, [this, alive = shown.aliveToken()] {
        if (alive.expired()) return;
        if (Clip* v = view(house_ad_views::kInterstitial))
            if (Clip* close = v->child(house_ad_views::kClose)) close->setVisible(true);
    }, alive_);
    emitAd([](const AdListener& l) { if (l.screenPresented) l.screenPresented(); });
}

void HouseAds::closeInterstitial() {
    if (interstitial_ != Interstitial::Showing) return;
    rt_->scheduler.cancel(close_timer_);
    // State and view are cleared before the event, so a handler may load the next interstitial
    // straight away.
    interstitial_ = Interstitial::None;
    removeView(house_ad_views::kInterstitial);
    emitAd([](const AdListener& l) { if (l.screenDismissed) l.screenDismissed(); });
}

// ---------------------------------------------------------------- video

void HouseAds::requestVideo(std::string zone) {
    // Does not look at playing_: the next video can be requested and filled while one is still
    // running, though showVideo refuses it until that one is closed.
    if (!rt_ || !supports(AdKind::Video) || !configured_) return;
    rt_->scheduler.cancel(video_answer_timer_);
    video_answer_timer_ =
        rt_->scheduler.once(kAnswerMs, [this, zone = std::move(zone)] { answerVideo(zone); }, alive_);
}

void HouseAds::answerVideo(std::string zone) {
    video_answer_timer_ = {};
    if (!video_answer_ || config_.games.empty()) {
        // An unfilled answer also drops a video filled earlier and not yet shown.
        filled_.reset();
        emitVideo({VideoEventType::RequestNotFilled, std::nullopt, zone});
        return;
    }
    // Each fill gets a new id and replaces the last. After fills 1 and 2, showing ad 1 is refused
    // because filled_ holds id 2.
    filled_ = VideoAd{.zone = zone, .id = next_video_id_++};
    emitVideo({VideoEventType::RequestFilled, filled_, zone});
}

void HouseAds::showVideo(const VideoAd& ad) {
    if (!rt_ || playing_ || !filled_ || filled_->id != ad.id) {
        log_.line("house advert: no such video to show");
        return;
    }
    playing_ = filled_;
    // A fill is good for one showing; another needs a new request.
    filled_.reset();
    Clip& shown = layer().addChild(house_ad_views::trailer(config_.games, kTrailerMs));
    if (Clip* close = shown.child(house_ad_views::kClose))
        close->on(EventType::Tap, *close, "close", [this](const Event&) { closeVideo(); });
    if (Clip* picture = shown.child(house_ad_views::kPicture))
        picture->on(EventType::Tap, *picture, "follow", [this](const Event&) { followAdvert(true); });
    // Its parts were made off the stage: the film starts once it is on.
    if (Clip* film = shown.child(house_ad_views::kPicture)) film->gotoAndPlay(1);
    // The countdown and the close button keep to the clock, not to the frames.
    for (TimeMs left = kTrailerMs - 1000; left >= 0; left -= 1000) {
        rt_->scheduler.once(kTrailerMs - left, [this, left] {
            if (Clip* v = view(house_ad_views::kVideo)) house_ad_views::showSecondsLeft(*v, left);
        }, alive_);
    }
    emitVideo({VideoEventType::Opened, playing_, playing_->zone});
}

void HouseAds::closeVideo() {
    if (!playing_) return;
    // Copied out because the event still needs the advert after playing_ is reset, and playing_ is
    // reset first so that a handler can show the next video.
    const VideoAd ad = *playing_;
    playing_.reset();
    removeView(house_ad_views::kVideo);
    emitVideo({VideoEventType::Closed, ad, ad.zone});
}

// ---------------------------------------------------------------- rating

void HouseAds::createRating(const RatingPromptDef& def) {
    if (!rt_ || !supports(AdKind::Rating) || !rt_->services.stores) return;
    // Set together with rating_rule_, so showRatingPrompt may use the definition wherever the rule
    // is known to exist.
    rating_def_ = def;
    rating_rule_ = std::make_unique<RatingRule>(rt_->services.stores->open(RatingRule::kStoreName), def);
    // This start is a launch; counted once the app has subscribed to the prompt's events.
    rt_->scheduler.once(0, [this] { countLaunch(); }, alive_);
}

void HouseAds::countLaunch() {
    if (!rating_rule_) return;
    using namespace std::chrono;
    // Whole days since the system clock's epoch, cut off and not rounded: 49 hours give day 2. The
    // day therefore changes at midnight UTC, not local time.
    const std::int64_t today = duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24;
    // launch() stands first so that the launch is counted even while a prompt is already up.
    if (!rating_rule_->launch(today) || view(house_ad_views::kRating)) return;
    // The prompt is not shown offline: the store could not be reached from it.
    if (!rt_->services.network || !rt_->services.network->anyActive()) {
        // Nothing is marked due here, so this launch brings no prompt even if the network returns;
        // a later launch has to ask for it.
        emitRating(RatingEvent::NetworkUnavailable);
        return;
    }
    // Shown now it would land under a finger already on its way to the
    // screen: it waits for the next screen.
    rating_due_ = true;
}

void HouseAds::showDuePrompt() {
    if (!rating_due_ || !rating_rule_ || rating_rule_->done()) return;
    if (rt_->stage.pointerIsDown()) {
        // The screen changed under a press (a button that acts as it is
        // pressed): once the finger is up, this screen is still new.
        if (!rating_recheck_)
            rating_recheck_ = rt_->scheduler.once(kRatingRecheckMs, [this] {
                rating_recheck_ = {};
                showDuePrompt();
            }, alive_);
        return;
    }
    if (view(house_ad_views::kRating)) {
        rating_due_ = false;
        return;
    }
    // Gone offline since it came due: it waits for a screen that is online.
    if (!rt_->services.network || !rt_->services.network->anyActive()) return;
    // Cleared before the prompt's event goes out, so a handler that reports another change of
    // screen does not bring up a second one.
    rating_due_ = false;
    showRatingPrompt();
}

void HouseAds::showRatingPrompt() {
    Clip& prompt = layer().addChild(house_ad_views::ratingPrompt(*rating_def_));
    struct Row {
        const char* name;
        RatingButton button;
    };
    for (const Row& row : {Row{house_ad_views::kRateNow, RatingButton::Rate},
                           Row{house_ad_views::kLater, RatingButton::Later},
                           Row{house_ad_views::kNever, RatingButton::Never}}) {
        if (Clip* b = prompt.child(row.name))
            b->on(EventType::Tap, *b, "answer", [this, button = row.button](const Event&) { answerRating(button); });
    }
    emitRating(RatingEvent::PromptShown);
}

void HouseAds::answerRating(RatingButton button) {
    // Once answered, the prompt is off the layer, so a second answer stops here and the rule is
    // told just once.
    if (!view(house_ad_views::kRating) || !rating_rule_) return;
    removeView(house_ad_views::kRating);
    switch (button) {
        case RatingButton::Rate:
            // Recorded before the page is opened and whatever comes of it: a link that fails does
            // not make the prompt come back.
            rating_rule_->finished();
            openRatingPage();
            emitRating(RatingEvent::Rated);
            break;
        case RatingButton::Later:
            rating_rule_->later();
            emitRating(RatingEvent::Later);
            break;
        case RatingButton::Never:
            rating_rule_->finished();
            emitRating(RatingEvent::Never);
            break;
    }
}

void HouseAds::openRatingPage() {
    if (!rt_ || !rt_->services.links) return;
    if (Status s = rt_->services.links->open(config_.rating_link); !s)
        log_.line("rating page not opened: " + s.error());
}

// ---------------------------------------------------------------- scripts

Status HouseAds::press(Clip& control) {
    // As a finger would: at the middle of what shows of it, through the stage's hit test.
    const std::optional<Rect> box = rt_->stage.stageBounds(control);
    // rt_ is not checked: `control` comes from view(), which finds nothing before attach().
    if (!box) return Error{control.name() + " is not shown"};
    const Point p{box->x + box->w / 2, box->y + box->h / 2};
    bool reached = false;
    // The hit may be a child of the control, so the walk goes up the parents until it meets the
    // control or runs out.
    for (Clip* c = rt_->stage.hitTest(p); c && !reached; c = c->parent()) reached = c == &control;
    if (!reached) return Error{control.name() + " cannot be pressed: something lies over it"};
    // Down and up at one point make a tap that reaches the handlers a user's would. The handler
    // may remove the view, so `control` is not used after this.
    rt_->stage.pointerDown(p);
    rt_->stage.pointerUp(p);
    return {};
}

Status HouseAds::dismiss() {
    // Looks at the interstitial first; the first view found decides the result, even when its
    // close button is still hidden.
    for (const char* name : {house_ad_views::kInterstitial, house_ad_views::kVideo}) {
        Clip* v = view(name);
        if (!v) continue;
        Clip* close = v->child(house_ad_views::kClose);
        if (!close || !close->visible()) return Error{std::string("the ") + name + "'s close button is not shown yet"};
        return press(*close);
    }
    return Error{"no interstitial or video advert is showing"};
}

Status HouseAds::pressRating(RatingButton button) {
    Clip* prompt = view(house_ad_views::kRating);
    if (!prompt) return Error{"no rating prompt is showing"};
    // Maps the answer to the button's name, the reverse of the table in showRatingPrompt; the two
    // have to agree.
    const char* name = button == RatingButton::Rate    ? house_ad_views::kRateNow
                       : button == RatingButton::Later ? house_ad_views::kLater
                                                       : house_ad_views::kNever;
    Clip* b = prompt->child(name);
    if (!b) return Error{std::string("the rating prompt has no ") + name + " button"};
    return press(*b);
}

bool HouseAds::escapeKey() {
    if (view(house_ad_views::kRating)) {
        (void)pressRating(RatingButton::Later);
        return true;
    }
    // A banner does not count as covering the app, so with only a banner up the key is passed on.
    if (!view(house_ad_views::kInterstitial) && !view(house_ad_views::kVideo)) return false;
    (void)dismiss();  // refused until its close button shows, as a click would be
    return true;
}

// ---------------------------------------------------------------- the three services

bool HouseAds::Banners::isSupported() const { return a_.supports(AdKind::Banner) || a_.supports(AdKind::Interstitial); }
// One flag serves both kinds and is set if either is supported; the requests still check their own
// kind.
void HouseAds::Banners::init(std::string_view) { a_.initialised_ = isSupported(); }
void HouseAds::Banners::subscribe(AdListener listener, std::weak_ptr<void> alive) {
    a_.ad_subscribers_.push_back({std::move(listener), std::move(alive)});
}
// The alignment is ignored: the strip's place is fixed when the view is built.
void HouseAds::Banners::showSmartBanner(BannerAlign, BannerAlign) { a_.requestBanner(); }
void HouseAds::Banners::destroyBanner() { a_.destroyBanner(); }
Status HouseAds::Banners::loadInterstitial(std::string_view, bool show_when_loaded) {
    return a_.loadInterstitial(show_when_loaded);
}
bool HouseAds::Banners::interstitialReady() const { return a_.interstitial_ == Interstitial::Ready; }
void HouseAds::Banners::showPendingInterstitial() { a_.showPendingInterstitial(); }

bool HouseAds::Videos::isSupported() const { return a_.supports(AdKind::Video); }
void HouseAds::Videos::setConsent(const VideoConsent& options) { a_.consent_ = options; }
// The app id and zone are not used here; each request names its own zone.
void HouseAds::Videos::configure(const VideoConsent& options, std::string_view, std::string_view) {
    a_.consent_ = options;
    a_.configured_ = isSupported();
}
void HouseAds::Videos::subscribe(std::function<void(const VideoEvent&)> fn, std::weak_ptr<void> alive) {
    a_.video_subscribers_.emplace_back(std::move(fn), std::move(alive));
}
// Copied into a string because the view's characters need not last until the timer answers.
void HouseAds::Videos::request(std::string_view zone) { a_.requestVideo(std::string(zone)); }
void HouseAds::Videos::show(const VideoAd& ad) { a_.showVideo(ad); }

bool HouseAds::Rating::isSupported() const { return a_.supports(AdKind::Rating); }
void HouseAds::Rating::create(const RatingPromptDef& def) { a_.createRating(def); }
void HouseAds::Rating::subscribe(std::function<void(RatingEvent)> fn, std::weak_ptr<void> alive) {
    a_.rating_subscribers_.emplace_back(std::move(fn), std::move(alive));
}
// Does nothing until create() has made the rule.
void HouseAds::Rating::appLaunched() { a_.countLaunch(); }
void HouseAds::Rating::openRatingPageNow() { a_.openRatingPage(); }
// The app has to call this at each change of screen: a due prompt has no other way to start
// showing.
void HouseAds::Rating::betweenScreens() { a_.showDuePrompt(); }

}  // namespace et
