#pragma once
// MyVar1: the progress of this game, its zoom state and its saved-game store.
#include <string>
#include <vector>

#include "platform/fields.h"

namespace et {

class Store;

#define ET_MYVAR1_FIELDS(X)                                    \
    X(int, lastFrame, 0)                                      \
    X(int, TopCount, 0)                                       \
    X(bool, HitClip, false)                                   \
    X(std::vector<int>, array, std::vector<int>{})

struct MyVar1 {
    ET_MYVAR1_FIELDS(ET_DECLARE_STATIC_FIELD)
    // The saved-game store "part3111", opened when the game is created.
    static inline Store* so = nullptr;
    static constexpr const char* kStoreName = "part3111";

    static FieldSet& fields();
    static void reset_fun() { fields().resetAll(); }
};

}  // namespace et
