#include "framework/art_places.h"

#include <cstdio>
#include <string>

namespace et {

void logUnknownArtKey(std::string_view game, std::string_view kind, std::string_view key) {
    // Written whole, so a key with a NUL in it is not cut short in the log.
    std::string line;
    line.append(game).append(": no ").append(kind).append(" named ").append(key).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace et
