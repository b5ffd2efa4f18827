#include "app/app.h"

namespace et {

int App::runWindowed(const std::string&, const std::string&, const std::string&) {
    log_.line("the window is not available in this build");
    return 1;
}

}  // namespace et
