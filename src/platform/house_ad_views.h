#pragma once
// The pictures of the house adverts, built as clips for the stage's platform
// layer: the banner strip, the interstitial card, the video trailer and the
// rating prompt. Art lives under assets/ads/.
#include <memory>
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/scheduler.h"

namespace et {

class Clip;

// One of the maker's games as the adverts show it.
struct HouseAdCreative {
    std::string title;    // "The Study"
    std::string tagline;  // one short line
    std::string picture;  // art of a 960 x 640 scene of the game
    std::string banner;   // art of its 960 x 50 banner
    std::string card;     // art of its interstitial card (620 x 560)
};

namespace house_ad_views {

// Names of the views on the layer and of their parts.
inline constexpr const char* kBanner = "banner";
inline constexpr const char* kInterstitial = "interstitial";
inline constexpr const char* kVideo = "video";
inline constexpr const char* kRating = "rating";
inline constexpr const char* kClose = "close";
inline constexpr const char* kPicture = "picture";
inline constexpr const char* kCountdown = "countdown";
inline constexpr const char* kRateNow = "rate";
inline constexpr const char* kLater = "later";
inline constexpr const char* kNever = "never";

std::unique_ptr<Clip> banner(const HouseAdCreative& game, double height);
// The close button is placed hidden.
std::unique_ptr<Clip> interstitial(const HouseAdCreative& game);
// Plays the games one after another over `length_ms`; its countdown starts full
// and its close button is placed hidden.
std::unique_ptr<Clip> trailer(const std::vector<HouseAdCreative>& games, TimeMs length_ms);
// The countdown shows the seconds left; at 0 the close button takes its place.
void showSecondsLeft(Clip& trailer, TimeMs left_ms);
std::unique_ptr<Clip> ratingPrompt(const RatingPromptDef& def);

}  // namespace house_ad_views
}  // namespace et
