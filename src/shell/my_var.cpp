/*
 * Defines MyVar's field set from the flag list in its header.
 */
#include "shell/my_var.h"

#include "platform/field_values.h"

namespace et {

FieldSet& MyVar::fields() { ET_STATIC_FIELD_SET(ET_MYVAR_FIELDS) }

}  // namespace et
