#pragma once
// Where and how big the window was, kept between runs in a small JSON file in
// the XDG config home ($XDG_CONFIG_HOME/escape-trio/window.json, by default
// ~/.config/escape-trio/window.json). A missing file gives the defaults; a
// damaged one is logged and ignored, never fatal.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/result.h"

namespace et {

struct WindowPlace {
    static constexpr int kMinWidth = 96, kMinHeight = 64, kMaxSide = 16384;
    static constexpr int kMaxOffset = 1 << 20;  // how far off the screen's origin a position may be

    int width = 960, height = 640;  // of the window when not full screen
    std::optional<int> x, y;        // its top-left corner; none: centred
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

class WindowSettings {
public:
    WindowSettings(FileSystem& fs, Log& log, std::filesystem::path file);

    // The file's place, or the defaults. Values out of range are refused one by one.
    WindowPlace load();
    // Written to a temporary file and renamed over the old one; a failure is logged.
    Status save(const WindowPlace& place);

    const std::filesystem::path& file() const { return file_; }
    static std::filesystem::path defaultFile();
    // The rule behind defaultFile(), given the two variables (empty when unset).
    static std::filesystem::path fileFrom(std::string_view xdg_config_home, std::string_view home);

private:
    FileSystem& fs_;
    Log& log_;
    std::filesystem::path file_;
};

}  // namespace et
