#include "app/window_settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace et {

namespace {

constexpr std::size_t kMaxFileBytes = 4096;  // the file holds five small values

// A whole number within [lo, hi] under `key`, if the record has one.
std::optional<int> number(const nlohmann::json& j, const char* key, int lo, int hi, std::string& refused) {
    const auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (it->is_number_integer() || it->is_number_unsigned()) {
        // Compared as the widest type first: 1e30 or -2^63 must not wrap into range.
        if (it->is_number_unsigned()) {
            // The upper bound is tested first: once v is known to be at most hi, the cast to a
            // signed type for the test against lo cannot change its value. This relies on hi not
            // being negative.
            const auto v = it->get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(hi) && static_cast<std::int64_t>(v) >= lo) return static_cast<int>(v);
        } else {
            const auto v = it->get<std::int64_t>();
            if (v >= lo && v <= hi) return static_cast<int>(v);
        }
    }
    // Reached when the key exists but its value has the wrong type or range; an absent key has
    // already returned without a note. A width of 50 and a height of 20 leave "width, height"
    // here.
    refused += std::string(refused.empty() ? "" : ", ") + key;
    return std::nullopt;
}

}  // namespace

WindowSettings::WindowSettings(FileSystem& fs, Log& log, std::filesystem::path file)
    : fs_(fs), log_(log), file_(std::move(file)) {}

std::filesystem::path WindowSettings::fileFrom(std::string_view xdg_config_home, std::string_view home) {
    // The base-directory rules ignore a relative XDG_CONFIG_HOME.
    const std::filesystem::path xdg(xdg_config_home);
    // With home "/home/u", "/cfg" gives /cfg/escape-trio/window.json, while "cfg" or an empty
    // value gives /home/u/.config/escape-trio/window.json.
    const std::filesystem::path dir =
        !xdg.empty() && xdg.is_absolute() ? xdg : std::filesystem::path(home) / ".config";
    return dir / "escape-trio" / "window.json";
}

std::filesystem::path WindowSettings::defaultFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string home_dir = home ? home : "";
    // An empty HOME counts as unset, and the user's passwd entry is asked instead.
    if (home_dir.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home_dir = pw->pw_dir;
    return fileFrom(xdg ? xdg : "", home_dir);
}

WindowPlace WindowSettings::load() {
    WindowPlace place;
    Result<FileRead> read = fs_.readFile(file_, kMaxFileBytes);
    if (!read) {
        log_.line("window settings ignored: " + read.error());
        return place;
    }
    if (read.value().kind == FileRead::Kind::missing) return place;
    if (read.value().kind == FileRead::Kind::special) {
        log_.line("window settings ignored: " + file_.string() + " is not a regular file");
        return place;
    }
    const std::string& bytes = read.value().bytes;
    // The parser would stop at a NUL and take what came before it.
    const nlohmann::json j = bytes.find('\0') != std::string::npos ? nlohmann::json(nlohmann::json::value_t::discarded)
                                                                     : nlohmann::json::parse(bytes, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log_.line("window settings ignored: " + file_.string() + " is not a JSON object");
        return place;
    }
    std::string refused;
    const auto w = number(j, "width", WindowPlace::kMinWidth, WindowPlace::kMaxSide, refused);
    const auto h = number(j, "height", WindowPlace::kMinHeight, WindowPlace::kMaxSide, refused);
    // A size is only taken whole: half of one would give a window of a shape nobody chose.
    if (w && h) {
        place.width = *w;
        place.height = *h;
    }
    const auto x = number(j, "x", -WindowPlace::kMaxOffset, WindowPlace::kMaxOffset, refused);
    const auto y = number(j, "y", -WindowPlace::kMaxOffset, WindowPlace::kMaxOffset, refused);
    // A corner also needs both halves; a lone x leaves the window centred.
    if (x && y) {
        place.x = x;
        place.y = y;
    }
    if (const auto it = j.find("fullscreen"); it != j.end()) {
        if (it->is_boolean()) place.fullscreen = it->get<bool>();
        else refused += std::string(refused.empty() ? "" : ", ") + "fullscreen";
    }
    if (!refused.empty()) log_.line("window settings: refused " + refused + " in " + file_.string());
    return place;
}

Status WindowSettings::save(const WindowPlace& place) {
    nlohmann::json j{{"width", place.width}, {"height", place.height}, {"fullscreen", place.fullscreen}};
    if (place.x && place.y) {
        j["x"] = *place.x;
        j["y"] = *place.y;
    }
    const std::filesystem::path dir = file_.parent_path();
    // A name of this process's own: files are created anew, never opened
    // over, so one left by an earlier run is taken away first.
    const std::filesystem::path tmp = file_.string() + ".tmp-" + std::to_string(::getpid());
    Status st = fs_.makeDirectories(dir);
    if (st) st = fs_.remove(tmp);
    if (st) {
        Result<FileHandle> out = fs_.createFile(tmp);
        if (!out) {
            st = Error{out.error()};
        } else {
            st = fs_.write(out.value(), j.dump(2) + "\n");
            if (st) st = fs_.sync(out.value());
            const Status closed = fs_.close(out.value());
            if (st) st = closed;
            if (st) st = fs_.rename(tmp, file_);
            if (st) st = fs_.syncDirectory(dir);
            if (!st) (void)fs_.remove(tmp);
        }
    }
    if (!st) log_.line("window settings not saved: " + st.error());
    return st;
}

}  // namespace et
