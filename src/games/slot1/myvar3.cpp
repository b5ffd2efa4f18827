#include "games/slot1/myvar3.h"

namespace et {

FieldSet& MyVar3::fields() { ET_STATIC_FIELD_SET(ET_MYVAR3_FIELDS) }

}  // namespace et
