#include "shell/my_var.h"

namespace et {

FieldSet& MyVar::fields() {
    static FieldSet set = [] {
        FieldSet set;
        ET_MYVAR_FIELDS(ET_REGISTER_FIELD)
        return set;
    }();
    return set;
}

}  // namespace et
