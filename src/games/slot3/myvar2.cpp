#include "games/slot3/myvar2.h"

#include "platform/field_values.h"

namespace et {

FieldSet& MyVar2::fields() { ET_STATIC_FIELD_SET(ET_MYVAR2_FIELDS) }

void MyVar2::reset_fun() {
    fields().resetAll();
    yes_Clicked = no_Clicked = screenDismiss = monopen = monVal = Hint_clicked = false;
}

}  // namespace et
