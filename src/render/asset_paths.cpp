/*
 * Finds the folder the art is read from and turns art ids into paths under it. Candidate folders
 * are gathered in order of preference, and the first that exists on disk wins. Ids are checked
 * part by part before being joined to the root, as text only: whether the file exists is left to
 * the caller.
 */
#include "render/asset_paths.h"

#include <cstdlib>
#include <system_error>

namespace et {

namespace {

std::optional<std::filesystem::path> besideBinary() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::nullopt;
    // Normalised as text: /usr/bin/game gives /usr/share/escape-trio/assets.
    return (exe.parent_path() / ".." / "share" / "escape-trio" / "assets").lexically_normal();
}

bool validPart(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    for (char ch : part) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                        ch == '_' || ch == '-' || ch == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::vector<std::filesystem::path> assetRootCandidates() {
    std::vector<std::filesystem::path> out;
    // An empty variable counts as unset.
    if (const char* env = std::getenv("ET_ASSETS"); env && *env) out.emplace_back(env);
    // An installed binary uses the art installed with it, even where the
    // tree it was built from is still there.
    if (auto p = besideBinary()) out.push_back(*p);
#ifdef ET_SOURCE_ASSETS
    out.emplace_back(ET_SOURCE_ASSETS);
#endif
#ifdef ET_INSTALLED_ASSETS
    out.emplace_back(ET_INSTALLED_ASSETS);
#endif
    return out;
}

std::filesystem::path findAssetsRoot() {
    const auto candidates = assetRootCandidates();
    for (const auto& c : candidates) {
        // With an error code, a candidate that can't be examined is passed over instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(c, ec)) return c;
    }
    return candidates.empty() ? std::filesystem::path("assets") : candidates.front();
}

std::optional<std::filesystem::path> artFile(const std::filesystem::path& root, std::string_view art_id) {
    if (art_id.empty() || art_id.size() > 200) return std::nullopt;
    std::filesystem::path rel;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = art_id.find('/', start);
        // For "shell/title_bg" this takes "shell", then "title_bg"; a leading, doubled or trailing
        // slash yields an empty part, which is refused.
        const std::string_view part = art_id.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (!validPart(part)) return std::nullopt;
        rel /= std::string(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::filesystem::path file = root / rel;
    // Appended, not replace_extension(), as ids may hold dots: "a.b" becomes "a.b.svg".
    file += ".svg";
    return file;
}

}  // namespace et
