#pragma once
// What the adverts, the hint flow and the rating prompt need of the shell
// that owns them.
#include <string>

#include "platform/clip.h"
#include "platform/runtime.h"

namespace et {

class GameDocument;
class Monetisation;

// The shell's shared flags that the hint flow reads and writes (they live in `MyVar`).
struct HintFlags {
    bool& Hint_clicked;
    bool& yes_Clicked;
    bool& no_Clicked;
    bool& screenDismiss;
    const bool& monopen;
};

class AdvertHost {
public:
    virtual ~AdvertHost() = default;
    virtual Monetisation& monetisation() = 0;
    virtual GameDocument* hostedGame() const = 0;
    // Online: an active interface was found (`hasWifi` or `hasMobile`).
    virtual bool isOnline() const = 0;
    // The network was lost on the level-menu frame (`gameInterPause`).
    virtual bool networkPaused() const = 0;
    // Both clocks of the hosted game, started afresh or cancelled.
    virtual void startClocks() = 0;
    virtual void cancelClocks() = 0;
    // The walkthrough address of the hosted game's slot ("" when it has none).
    virtual std::string walkthroughLink() const = 0;
};

// The host of the stage this clip is on, if any.
inline AdvertHost* advertHostOf(const Clip& c) {
    if (!c.runtime()) return nullptr;
    return dynamic_cast<AdvertHost*>(c.runtime()->stage.root());
}

}  // namespace et
