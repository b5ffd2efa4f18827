#pragma once
// Compiled-in settings of the adverts and the rating prompt: the units and
// zones the shell asks the services for, and the retry wait.
namespace et::settings {

inline constexpr const char* kBannerUnit = "house-ads/0000000001";
inline constexpr const char* kInterstitialUnit = "house-ads/0000000002";
inline constexpr const char* kVideoAppId = "escapetriohouseads001";
inline constexpr const char* kVideoZone = "escapetriohintzone01";
inline constexpr const char* kRatingAppId = "escapetrio";
// The store's rating page of the app.
inline constexpr const char* kRatingLink = "https://escapetrio.example.com/rate";
// A failed banner is asked for again after this, while a game is set up.
inline constexpr long kBannerRetryMs = 50;

}  // namespace et::settings
