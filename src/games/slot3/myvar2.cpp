#include "games/slot3/myvar2.h"

namespace et {

FieldSet& MyVar2::fields() { ET_STATIC_FIELD_SET(ET_MYVAR2_FIELDS) }

}  // namespace et
