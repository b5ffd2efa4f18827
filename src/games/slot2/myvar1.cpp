/*
 * Defines the state constructor from the field list its header declares.
 */
#include "games/slot2/myvar1.h"

#include "platform/field_values.h"

namespace et {

MyVar1::MyVar1() ET_STATE_FIELDS(ET_MYVAR1_FIELDS)

}  // namespace et
