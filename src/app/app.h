#pragma once
// One run of the app: the runtime, the device's services and the shell.
// Headless runs use the test backends (recorded sound and links, scripted
// network); windowed runs the desktop ones.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/script_host.h"
#include "app/window_settings.h"
#include "platform/house_ads.h"
#include "platform/result.h"
#include "platform/log.h"

namespace et {

class Ads;
class ArtLibrary;
class SdlWindow;
struct SlotGame;
class HouseAds;

// Advert services that report "unsupported" for the whole run.
struct UnsupportedAds {
    bool banner = false, interstitial = false, video = false, rating = false;
    bool& of(AdKind kind);
    // In AdKind order, as the house adverts take them.
    std::array<bool, 4> byKind() const { return {banner, interstitial, video, rating}; }
};

struct AppConfig {
    std::filesystem::path data_dir;
    bool headless = false;
    // The slots' games; null: the three games of the level menu.
    const std::vector<SlotGame>* games = nullptr;
    // --no-ads: every service but the rating prompt.
    UnsupportedAds ads_unsupported{};
    // The file that remembers the window's size, place and full screen; empty: none.
    std::filesystem::path window_settings;
};

class App : public ScriptHost {
public:
    App(AppConfig config, Log& log);
    ~App() override;

    // Builds the services and puts the shell on stage at time 0.
    void start();
    // The platform ends the app: a deactivation, then everything is stored and torn down.
    void close();
    Ads* shell() const;
    ArtLibrary& art();

    // ScriptHost
    Runtime& runtime() override;
    Clip* gameDocument() override;
    Status raise(std::string_view event) override;
    Status restart() override;
    Status screenshot(const std::filesystem::path& png) override;
    std::filesystem::path dataDir() const override { return config_.data_dir; }
    bool ended() const override;
    // Another copy of the game was running on the same data folder when this
    // run started: nothing of this one would be saved.
    bool alreadyOpenElsewhere() const;
    Status setAdvertUnsupported(std::string_view kind) override;
    HouseAds* houseAds() override;
    std::optional<std::string> lastLink() const override;

    // A key pressed on the desktop: a key press for the game; Escape also
    // closes what is open or goes back (Ads::escapeKey), the keys of keyboard
    // play do what they stand for (shell/keyboard_play.h).
    void keyPress(Key key);
    void keyRelease(Key key);
    Status key(Key k, bool down) override;
    std::vector<const Clip*> outlined() override;
    const Clip* focused() override;
    std::vector<const Clip*> tabOrder() override;
    std::vector<const Clip*> itemSlots() override;

    // The desktop window, wired to the app's input and events, placed as
    // `place` says or else as the settings file remembers. One at a time.
    Result<SdlWindow*> openWindow(std::optional<WindowPlace> place = std::nullopt);
    SdlWindow* window() const;
    // The window was closed, Ctrl+Q pressed, or the app told to quit (or no window is open).
    bool windowClosed() const;
    // Remembers the window's place in the settings file, then closes it.
    void closeWindow();

    // The interactive loop in a window. A script, when given, runs first and
    // moves the clock itself; the app then ends, or with `stay` (and a script
    // that passed) plays on in the window on the wall clock until closed.
    // Returns the exit status.
    int runWindowed(const std::string& script, const std::string& script_name, const std::string& screenshots,
                    bool stay = false);

private:
    const std::vector<SlotGame>& games() const;
    // The network's and the links' news, looked at after each wake-up of
    // the windowed loop (and on a timer while either needs polling).
    void watchDevices();
    struct Run;
    struct WindowRun;
    AppConfig config_;
    Log& log_;
    std::unique_ptr<ArtLibrary> art_;
    std::unique_ptr<Run> run_;
    std::unique_ptr<WindowRun> window_;
    bool closed_ = false;
};


}  // namespace et
