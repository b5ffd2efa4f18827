#pragma once
// VORLEN1: the game document of menu slot 2.
#include "framework/game_document.h"

namespace et {

class VORLEN1 : public GameDocument {
public:
    VORLEN1();
};

}  // namespace et
