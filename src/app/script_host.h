#pragma once
// What the script runner needs of the app it drives.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/result.h"
#include "platform/runtime.h"

namespace et {

class HouseAds;

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual Runtime& runtime() = 0;
    // The hosted game document (`@game`), or null when none is hosted.
    virtual Clip* gameDocument() = 0;
    // deactivate | activate | back | invoke | close | network-off | network-on
    virtual Status raise(std::string_view event) = 0;
    // Ends the app as the platform would and starts it again on the same data folder.
    virtual Status restart() = 0;
    virtual Status screenshot(const std::filesystem::path& png) = 0;
    virtual std::filesystem::path dataDir() const = 0;
    // The app has ended (for instance through its own exit button).
    virtual bool ended() const = 0;
    // Makes an advert service ("banner", "interstitial", "video", "rating")
    // report "unsupported"; only before the script has done anything else.
    virtual Status setAdvertUnsupported(std::string_view kind) = 0;
    // The advert services, for the script's `ads` commands (none: not in this run).
    virtual HouseAds* houseAds() = 0;
    // The address the app last opened in the browser, if it opened any.
    virtual std::optional<std::string> lastLink() const = 0;
    // A key goes down or up, as the desktop's keyboard sends it.
    virtual Status key(Key, bool /*down*/) { return Error{"there is no keyboard in this run"}; }
    // What the hotspot reveal outlines and which control has the keyboard's focus (none: null).
    virtual std::vector<const Clip*> outlined() { return {}; }
    virtual const Clip* focused() { return nullptr; }
    // The controls Tab moves over, in order, and the items 1 to 9 tap.
    virtual std::vector<const Clip*> tabOrder() { return {}; }
    virtual std::vector<const Clip*> itemSlots() { return {}; }
};

}  // namespace et
