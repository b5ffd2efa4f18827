#pragma once
// nMc: stands at its label "adv" while a full-screen advert (an interstitial
// or the video) covers the app, so the score clock stands still; its inner
// clip `ins` plays its 88 frames meanwhile. It follows the advert services'
// own events: the shell never moves it.
#include "platform/clip.h"

namespace et {

class AdvertOverlay : public Clip {
public:
    static constexpr int kIdle = 1, kShowing = 2, kShown = 3, kClosing = 4, kClosed = 5;
    static constexpr int kInnerFrames = 88;
    AdvertOverlay();

private:
    void follow();
    void advertShown();
    void advertGone();
    bool following_ = false;
};

}  // namespace et
