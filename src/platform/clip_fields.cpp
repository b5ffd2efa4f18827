/*
 * Lets scripts and tests read a clip's display state by name as JSON; an unknown name gives
 * nullopt, and setting is refused for every name.
 */
#include "platform/clip_fields.h"

namespace et {

std::optional<nlohmann::json> Clip::field(std::string_view name) const {
    // The display properties every clip has, for scripts and tests.
    if (name == "x") return x_;
    if (name == "y") return y_;
    if (name == "scaleX") return sx_;
    if (name == "scaleY") return sy_;
    if (name == "rotation") return rot_;
    if (name == "alpha") return alpha_;
    if (name == "visible") return visible_;
    if (name == "currentFrame") return frame_;
    // Both flags must be set, so false does not tell which of the two is off.
    if (name == "inputEnabled") return input_self_ && input_children_;
    if (name == "handCursor") return handCursor;
    if (name == "art") return art();
    return std::nullopt;
}
bool Clip::setField(std::string_view, const nlohmann::json&) { return false; }

}  // namespace et
