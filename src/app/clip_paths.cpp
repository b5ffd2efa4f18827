/*
 * Turns slash-separated paths into clips of the live tree, and a clip back into its path.
 * matchPath picks a starting clip and replaces the working set once per path part, so it can end
 * with none, one or several clips. pathOf climbs the parents instead and writes "?" for an unnamed
 * clip.
 */
#include "app/clip_paths.h"

#include <algorithm>
#include <set>

namespace et {

namespace {

// Empty parts are dropped: "/a//b/" gives "a" and "b". The views point into `path`, which must
// outlive them.
std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) out.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return out;
}

// Parents come before their children; `c` itself is left to the caller.
void descendants(Clip* c, std::vector<Clip*>& out) {
    for (const auto& k : c->children()) {
        out.push_back(k.get());
        descendants(k.get(), out);
    }
}

}  // namespace

std::vector<Clip*> matchPath(Clip* root, Clip* game, std::string_view path) {
    const std::vector<std::string_view> parts = split(path);
    std::vector<Clip*> current;
    std::size_t i = 0;
    if (!parts.empty() && parts[0] == "@shell") {
        if (root) current.push_back(root);
        i = 1;
    } else if (!parts.empty() && parts[0] == "@game") {
        if (game) current.push_back(game);
        i = 1;
    } else if (root) {
        current.push_back(root);
    }
    for (; i < parts.size() && !current.empty(); ++i) {
        std::vector<Clip*> next;
        if (parts[i] == "**") {
            for (Clip* c : current) {
                next.push_back(c);
                descendants(c, next);
            }
        } else {
            for (Clip* c : current)
                for (const auto& k : c->children())
                    if (k->name() == parts[i]) next.push_back(k.get());
        }
        // `**` can reach one clip along two ways: keep each once, in order.
        std::set<Clip*> seen;
        current.clear();
        for (Clip* c : next)
            if (seen.insert(c).second) current.push_back(c);
    }
    return current;
}

std::string pathOf(const Clip& c) {
    std::vector<std::string> names;
    // The climb stops below the root, which has no parent, so its name is not written.
    for (const Clip* p = &c; p && p->parent(); p = p->parent()) names.push_back(p->name().empty() ? "?" : p->name());
    if (names.empty()) return "@shell";
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += *it;
    }
    return out;
}

}  // namespace et
