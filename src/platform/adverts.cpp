/*
 * Logs refused advertising calls by name.
 */
#include "platform/adverts.h"

#include "platform/log.h"

namespace et {

// Copies the view because + needs a string.
void UnsupportedAds::refuse(std::string_view what) {
    log_.line("[ads] " + std::string(what) + ": unsupported on this platform");
}

}  // namespace et
