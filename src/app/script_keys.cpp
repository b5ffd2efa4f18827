/*
 * Sends key strokes to the host for scripts and compares what it outlines and focuses with what a
 * script expects. Clips are compared by address, so both sides must be taken from the same stage;
 * paths are built only for printed text and failures. The expected outlines come from the caller,
 * and the stage walk here can supply them, using the same aim and hit checks as a scripted tap.
 */
#include "app/script_keys.h"

#include <algorithm>

#include "app/clip_paths.h"
#include "app/script_runner.h"
#include "app/script_taps.h"

namespace et {

namespace {
// A clip that is not visible ends the walk for its whole subtree, while one without handlers is
// still descended into. Parents are listed before their children.
void collectTappable(Runtime& rt, const Clip& c, std::vector<const Clip*>& out) {
    if (!c.visible()) return;
    if (c.hasListeners(EventType::Tap) || c.hasListeners(EventType::Press))
        if (Result<Point> p = aimAt(rt, c); p && reaches(rt, c, p.value())) out.push_back(&c);
    for (const auto& k : c.children()) collectTappable(rt, *k, out);
}

std::string names(const std::vector<const Clip*>& clips) {
    if (clips.empty()) return "none";
    std::string out;
    for (const Clip* c : clips) out += (out.empty() ? "" : ", ") + pathOf(*c);
    return out;
}
}  // namespace

Status pressKey(ScriptHost& host, const std::string& name, KeyStroke stroke) {
    const std::optional<Key> k = keyNamed(name);
    if (!k) return Error{"not a key: " + scriptEcho(name, 200)};
    // PressAndRelease passes both tests, so it goes down and then up; when the host refuses the
    // press, no release follows.
    if (stroke != KeyStroke::Up)
        if (Status s = host.key(*k, true); !s) return s;
    if (stroke != KeyStroke::Down) return host.key(*k, false);
    return {};
}

std::vector<const Clip*> tappableControls(ScriptHost& host) {
    std::vector<const Clip*> out;
    if (const Clip* root = host.runtime().stage.root()) collectTappable(host.runtime(), *root, out);
    return out;
}

Status expectOutlines(ScriptHost& host, std::vector<const Clip*> want) {
    std::vector<const Clip*> have = host.outlined();
    // Two one-way searches make the order irrelevant, and a clip listed twice on one side is
    // satisfied by a single entry on the other.
    std::vector<const Clip*> missing, extra;
    for (const Clip* c : want)
        if (std::find(have.begin(), have.end(), c) == have.end()) missing.push_back(c);
    for (const Clip* c : have)
        if (std::find(want.begin(), want.end(), c) == want.end()) extra.push_back(c);
    if (missing.empty() && extra.empty()) return {};
    return Error{"the outlines differ: not outlined: " + names(missing) + "; outlined besides: " + names(extra)};
}

std::string describeKeyboard(ScriptHost& host) {
    const Clip* focus = host.focused();
    std::string out = "tab order:";
    for (const Clip* c : host.tabOrder()) out += " " + std::string(c == focus ? "*" : "") + pathOf(*c);
    out += "\nitem keys:";
    for (const Clip* c : host.itemSlots()) out += " " + pathOf(*c);
    return out;
}

Status expectFocus(ScriptHost& host, const Clip* want) {
    const Clip* have = host.focused();
    if (have == want) return {};
    return Error{"expected the focus on " + std::string(want ? pathOf(*want) : "nothing") + ", found it on " +
                 (have ? pathOf(*have) : "nothing")};
}

}  // namespace et
