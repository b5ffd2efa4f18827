/*
 * Builds the state by expanding the header's one field list.
 */
#include "games/slot1/myvar3.h"

#include "platform/field_values.h"

namespace et {

MyVar3::MyVar3() ET_STATE_FIELDS(ET_MYVAR3_FIELDS)

}  // namespace et
