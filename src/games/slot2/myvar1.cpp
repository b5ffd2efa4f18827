#include "games/slot2/myvar1.h"

namespace et {

FieldSet& MyVar1::fields() { ET_STATIC_FIELD_SET(ET_MYVAR1_FIELDS) }

}  // namespace et
