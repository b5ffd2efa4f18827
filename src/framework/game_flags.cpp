#include "framework/game_flags.h"

#include "framework/game_document.h"
#include "framework/shell_host.h"
#include "platform/clip_fields.h"

namespace et {

GameDocument* hostedGame(const Clip& c) {
    ShellHost* shell = shellOf(c);
    return shell ? shell->hostedGame() : nullptr;
}

bool flagSet(const Clip& c, const std::string& name) {
    GameDocument* doc = hostedGame(c);
    return doc && doc->flag(name);
}

void setFlag(const Clip& c, const std::string& name) {
    if (GameDocument* doc = hostedGame(c)) doc->layout().state.fields->set(name, true);
}

bool allSet(const Clip& c, const std::vector<std::string>& names) {
    for (const std::string& n : names)
        if (!flagSet(c, n)) return false;
    return true;
}

std::string takenFlag(int item) { return "obj" + std::to_string(item) + "_taken"; }

}  // namespace et
