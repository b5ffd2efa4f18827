/*
 * Constructs the game's state from the header's one field list.
 */
#include "games/slot3/myvar2.h"

#include "platform/field_values.h"

namespace et {

MyVar2::MyVar2() ET_STATE_FIELDS(ET_MYVAR2_FIELDS)

}  // namespace et
