#pragma once
// The clips of the shell's screens, each a timeline of its own.
#include "platform/clip.h"

namespace et {

class Ads;

// The shell this clip is on, if any.
Ads* shellAds(const Clip& c);

// The opening animation: locks the shell's input while it plays, then shows the title.
class SplashClip : public Clip {
public:
    static constexpr int kFrames = 100;
    SplashClip();
private:
    void pose(int frame);
};

// The intro: four pictures that tell the player they are locked in.
class IntroClip : public Clip {
public:
    static constexpr int kFrames = 375;
    static constexpr int kSteps = 4;
    IntroClip();
private:
    void pose(int frame);
};

// A clip that is itself a button and opens the privacy page when pressed.
class PrivacyButton : public Clip {
public:
    PrivacyButton();
};

// One slot of the level menu.
class SlotButton : public Clip {
public:
    explicit SlotButton(const std::string& art);
    int num = 0;
    bool frnd = false;          // the slot has a game (kept, not consulted)
    Clip* enemy = nullptr;
    std::optional<nlohmann::json> field(std::string_view name) const override;
};

class LevelMenu : public Clip {
public:
    LevelMenu();
};

// red2: idle, passed (next game), loaded, loading.
class LoadingClip : public Clip {
public:
    static constexpr int kIdle = 1, kPassed = 2, kLoaded = 3, kLoading = 4;
    LoadingClip();
};

// load_mc: the 220-frame loading animation.
class LoadingAnimation : public Clip {
public:
    static constexpr int kFrames = 220;
    LoadingAnimation();
private:
    void pose(int frame);
};

// red: the game container.
class Red1 : public Clip {};

class HomeDialog : public Clip {
public:
    HomeDialog();
};

class SoundPanel : public Clip {
public:
    SoundPanel();
    void syncToggles();
};

// A small notice that an address could not be opened, with the address; it
// goes away by itself after a few seconds, or when clicked.
class LinkNotice : public Clip {
public:
    static constexpr TimeMs kShownMs = 5000;
    // The longest part of an address that is shown; the rest is cut off.
    static constexpr std::size_t kShownChars = 56;
    LinkNotice();
    void show(const std::string& url);
    void hide();

private:
    TimerHandle hide_timer_;
};

class NoNetworkPopUp : public Clip {
public:
    NoNetworkPopUp();
};

}  // namespace et
