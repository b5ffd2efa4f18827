#pragma once
// Where the art lives and how an art id names a file in it.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace et {

// The folders the art may be in, in the order they are tried: $ET_ASSETS,
// ../share/escape-trio/assets next to the running binary (an install, also
// one moved elsewhere), the source tree's assets (a developer build) and the
// installed data folder.
std::vector<std::filesystem::path> assetRootCandidates();
// The first candidate that is a folder, else the first candidate (so that a
// missing folder is reported against a sensible path).
std::filesystem::path findAssetsRoot();

// "shell/title_bg" -> <root>/shell/title_bg.svg. Ids are slash-separated
// names of letters, digits, '_', '-' and '.'; anything that could leave the
// assets folder ("..", absolute, empty parts, backslashes) is refused.
std::optional<std::filesystem::path> artFile(const std::filesystem::path& root, std::string_view art_id);

}  // namespace et
