#pragma once
// Clip paths of scripts: instance names from the root separated by '/',
// `@shell` for the root, `@game` for the hosted game document, `**` for zero
// or more levels.
#include <string>
#include <string_view>
#include <vector>

#include "platform/clip.h"

namespace et {

// Every clip the path names; `game` may be null (then `@game` names nothing).
std::vector<Clip*> matchPath(Clip* root, Clip* game, std::string_view path);
// The path of a clip from the root, as scripts write it.
std::string pathOf(const Clip& c);

}  // namespace et
