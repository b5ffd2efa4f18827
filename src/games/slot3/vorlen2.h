#pragma once
// VORLEN2: the game document of menu slot 3.
#include "framework/game_document.h"

namespace et {

class VORLEN2 : public GameDocument {
public:
    VORLEN2();
};

}  // namespace et
