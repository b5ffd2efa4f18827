#include "games/slot2/myvar1.h"

#include "platform/field_values.h"

namespace et {

FieldSet& MyVar1::fields() { ET_STATIC_FIELD_SET(ET_MYVAR1_FIELDS) }

void MyVar1::reset_fun() {
    fields().resetAll();
    yes_Clicked = no_Clicked = screenDismiss = monopen = monVal = Hint_clicked = false;
}

}  // namespace et
