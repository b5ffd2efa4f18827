#pragma once
// Compiled-in settings of the shell: link addresses, advert identifiers and
// timings (the adverts' own are in monetisation_settings.h). All links are pages of the maker's own site.
namespace et::settings {

inline constexpr const char* kMoreGamesLink = "https://escapetrio.example.com/games";
inline constexpr const char* kPrivacyLink = "https://escapetrio.example.com/privacy";

inline constexpr int kLevelSlots = 5;
inline constexpr int kCountdownStart = 480;
inline constexpr int kScorePerSecond = 7;
inline constexpr long kClockIntervalMs = 1000;
inline constexpr long kLoadingWaitMs = 1000;
inline constexpr long kUnlockAfterLoadMs = 100;
inline constexpr long kSoundPanelTweenMs = 20;
inline constexpr double kSoundPanelParkedY = -650;

}  // namespace et::settings
