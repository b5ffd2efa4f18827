/*
 * Turns a Flag into a bool inside a game document's state, then reads it, writes it or combines
 * several. Both flagSet and setFlag reach the state through flagIn, so a flag that resolves to
 * null reads false and is not written. The clip overloads find the document with hostedGame first
 * and hand over to the document overloads, and the holds functions run flagSet over a set.
 */
#include "framework/game_flags.h"

#include <algorithm>

#include "framework/game_document.h"
#include "framework/shell_host.h"
#include "platform/check.h"
#include "platform/clip_fields.h"

namespace et {

GameDocument* hostedGame(const Clip& c) {
    // The document above a clip is its own, even beside another document of the same game.
    for (const Clip* p = &c; p; p = p->parent())
        if (auto* doc = dynamic_cast<const GameDocument*>(p)) return const_cast<GameDocument*>(doc);
    ShellHost* shell = shellOf(c);
    return shell ? shell->hostedGame() : nullptr;
}

bool* flagIn(GameDocument& doc, const Flag& flag) {
    if (flag.none()) return nullptr;
    if (flag.takenItem()) {
        // The item's flag is looked up at each use, since it depends on the document. An item with
        // no taken flags gives null, like no flag at all.
        const std::vector<Flag> taken = doc.takenFlagsOf(flag.takenItem());
        return taken.empty() ? nullptr : flagIn(doc, taken.front());
    }
    bool* at = flag.field().in(doc.state());
    ET_FAIL_IF(!at, "a flag of another game's state class", nullptr);
    return at;
}

bool flagSet(const GameDocument& doc, const Flag& flag) {
    // The const is cast away only to share flagIn; the bool is just read here.
    const bool* at = flagIn(const_cast<GameDocument&>(doc), flag);
    return at && *at;
}

bool flagSet(const Clip& c, const Flag& flag) {
    const GameDocument* doc = hostedGame(c);
    return doc && flagSet(*doc, flag);
}

void setFlag(GameDocument& doc, const Flag& flag, bool on) {
    if (bool* at = flagIn(doc, flag)) *at = on;
}

void setFlag(const Clip& c, const Flag& flag, bool on) {
    if (GameDocument* doc = hostedGame(c)) setFlag(*doc, flag, on);
}

bool holds(const GameDocument& doc, const AllOf& all) {
    return std::all_of(all.flags.begin(), all.flags.end(), [&](const Flag& f) { return flagSet(doc, f); });
}

bool holds(const GameDocument& doc, const AnyOf& any) {
    return std::any_of(any.flags.begin(), any.flags.end(), [&](const Flag& f) { return flagSet(doc, f); });
}

bool holds(const Clip& c, const AllOf& all) {
    // Off the stage every flag reads unset, so only an empty AllOf holds there.
    const GameDocument* doc = hostedGame(c);
    return doc ? holds(*doc, all) : all.empty();
}

bool holds(const Clip& c, const AnyOf& any) {
    const GameDocument* doc = hostedGame(c);
    return doc && holds(*doc, any);
}

}  // namespace et
