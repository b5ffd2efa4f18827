#pragma once
// VORLEN3: the game document of menu slot 1, the study. Its own steps on top
// of the framework: the award of the assembled medallion (item 37) and its
// marks (`StarVis`).
#include "framework/game_document.h"
#include "games/slot1/myvar3.h"

namespace et {

class VORLEN3 : public GameDocument {
public:
    explicit VORLEN3(Stores& stores);
    // This document's own state.
    MyVar3& var() { return stateAs<MyVar3>(); }
    // Shows md37's marks s1 and s2 for the halves that are in place.
    void StarVis();

protected:
    void firstSceneHooks() override;
    void onPanelClosing(int frame) override;

private:
    // Gives item 37 once a half is placed, then shows its marks.
    void awardMedallion();
};

}  // namespace et
