/*
 * Builds the field set through which MyVar's shared flags are reached.
 */
#include "shell/my_var.h"

namespace et {

FieldSet& MyVar::fields() { ET_STATIC_FIELD_SET(ET_MYVAR_FIELDS) }

}  // namespace et
