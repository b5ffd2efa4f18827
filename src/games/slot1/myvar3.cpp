#include "games/slot1/myvar3.h"

#include "platform/field_values.h"

namespace et {

FieldSet& MyVar3::fields() { ET_STATIC_FIELD_SET(ET_MYVAR3_FIELDS) }

void MyVar3::reset_fun() {
    fields().resetAll();
    yes_Clicked = no_Clicked = screenDismiss = monopen = monVal = Hint_clicked = false;
}

}  // namespace et
