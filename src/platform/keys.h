#pragma once
// The keys the app gives a meaning of its own, as the window reports them and
// scripts name them (`key tab`). Every other key is `Other`: still a key press.
#include <optional>
#include <string_view>

namespace et {

enum class Key {
    Other, Escape, Tab, BackTab, Enter, Left, Right, Down, PageUp, PageDown, Space,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

// 1 to 9 for the digit keys, else 0.
inline int digitOf(Key k) {
    const int d = static_cast<int>(k) - static_cast<int>(Key::Digit1) + 1;
    return d >= 1 && d <= 9 ? d : 0;
}

// A script's name of a key: escape, tab, shift-tab, enter, left, right, down,
// page-up, page-down, space, 1 ... 9, other.
inline std::optional<Key> keyNamed(std::string_view name) {
    struct Named {
        std::string_view name;
        Key key;
    };
    static constexpr Named kNames[] = {
        {"other", Key::Other}, {"escape", Key::Escape}, {"tab", Key::Tab}, {"shift-tab", Key::BackTab},
        {"enter", Key::Enter}, {"left", Key::Left}, {"right", Key::Right}, {"down", Key::Down},
        {"page-up", Key::PageUp}, {"page-down", Key::PageDown}, {"space", Key::Space},
    };
    for (const Named& n : kNames)
        if (n.name == name) return n.key;
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (name[0] - '1'));
    return std::nullopt;
}

}  // namespace et
