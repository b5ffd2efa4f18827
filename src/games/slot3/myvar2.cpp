#include "games/slot3/myvar2.h"

namespace et {

FieldSet& MyVar2::fields() {
    static FieldSet set = [] {
        FieldSet set;
        ET_MYVAR2_FIELDS(ET_REGISTER_FIELD)
        return set;
    }();
    return set;
}

}  // namespace et
