#pragma once
// MyVar2: the progress of this game, its zoom state and its saved-game store.
#include <string>
#include <vector>

#include "platform/fields.h"

namespace et {

class Store;

#define ET_MYVAR2_FIELDS(X)                                    \
    X(int, lastFrame, 0)                                      \
    X(int, TopCount, 0)                                       \
    X(bool, HitClip, false)                                   \
    X(bool, DragClip, false)                                  \
    X(int, panelFrame, 1)

struct MyVar2 {
    ET_MYVAR2_FIELDS(ET_DECLARE_STATIC_FIELD)
    // The saved-game store "vorlen", opened when the game is created.
    static inline Store* so = nullptr;
    static constexpr const char* kStoreName = "vorlen";

    static FieldSet& fields();
    static void reset_fun() { fields().resetAll(); }
};

}  // namespace et
