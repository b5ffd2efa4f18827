#pragma once
// VORLEN1: the game document of menu slot 2, the workshop. Its own step on
// top of the framework: the count label of the white diamonds (item 15).
#include "framework/game_document.h"
#include "games/slot2/myvar1.h"

namespace et {

class VORLEN1 : public GameDocument {
public:
    explicit VORLEN1(Stores& stores);
    // This document's own state.
    MyVar1& var() { return stateAs<MyVar1>(); }
    // Shows the count of white diamonds held on md15's label `gtxt`, and takes
    // item 15 out of the bar while none is held.
    void AtextFun();

protected:
    void firstSceneHooks() override { AtextFun(); }
};

}  // namespace et
