#pragma once
// MyVar: the shell's flags shared with its clips.
#include "platform/fields.h"

namespace et {

#define ET_MYVAR_FIELDS(X)            \
    X(bool, Hint_clicked, false)      \
    X(bool, yes_Clicked, false)       \
    X(bool, no_Clicked, false)        \
    X(bool, screenDismiss, false)     \
    X(bool, monopen, false)           \
    X(bool, monVal, false)            \
    X(bool, resume_Clicked, false)    \
    X(int, ntmc, 0)

struct MyVar {
    ET_MYVAR_FIELDS(ET_DECLARE_STATIC_FIELD)
    static FieldSet& fields();
};

}  // namespace et
