#include "framework/game_flags.h"

#include <algorithm>

#include "framework/game_document.h"
#include "framework/shell_host.h"
#include "platform/clip_fields.h"

namespace et {

GameDocument* hostedGame(const Clip& c) {
    ShellHost* shell = shellOf(c);
    return shell ? shell->hostedGame() : nullptr;
}

bool flagSet(const GameDocument& doc, const Flag& flag) { return !flag.none() && doc.flag(flag.name()); }

bool flagSet(const Clip& c, const Flag& flag) {
    const GameDocument* doc = hostedGame(c);
    return doc && flagSet(*doc, flag);
}

void setFlag(const Clip& c, const Flag& flag) {
    if (flag.none()) return;
    if (GameDocument* doc = hostedGame(c)) doc->layout().state.fields->set(flag.name(), true);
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

Flag takenFlag(int item) { return Flag{"obj" + std::to_string(item) + "_taken"}; }

}  // namespace et
