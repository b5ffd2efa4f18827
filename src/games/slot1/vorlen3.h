#pragma once
// VORLEN3: the game document of menu slot 1.
#include "framework/game_document.h"

namespace et {

class VORLEN3 : public GameDocument {
public:
    VORLEN3();
};

}  // namespace et
