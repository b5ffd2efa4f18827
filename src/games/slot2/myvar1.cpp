#include "games/slot2/myvar1.h"

namespace et {

FieldSet& MyVar1::fields() {
    static FieldSet set = [] {
        FieldSet set;
        ET_MYVAR1_FIELDS(ET_REGISTER_FIELD)
        return set;
    }();
    return set;
}

}  // namespace et
