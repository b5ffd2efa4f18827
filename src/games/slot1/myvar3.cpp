#include "games/slot1/myvar3.h"

namespace et {

FieldSet& MyVar3::fields() {
    static FieldSet set = [] {
        FieldSet set;
        ET_MYVAR3_FIELDS(ET_REGISTER_FIELD)
        return set;
    }();
    return set;
}

}  // namespace et
