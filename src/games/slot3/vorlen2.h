#pragma once
// VORLEN2: the game document of menu slot 3, the garden house. Its own steps
// on top of the framework: the icon item's count, the egg holder's marks, the
// hooks that take an item out of the bar whether or not it is selected, and
// what the panel hands back as it closes.
#include "framework/game_document.h"
#include "games/slot3/myvar2.h"

namespace et {

class VORLEN2 : public GameDocument {
public:
    explicit VORLEN2(Stores& stores);
    // This document's own state.
    MyVar2& var() { return stateAs<MyVar2>(); }
    // md22's marks b1 (green), b2 (yellow), b3 (red), b4 (blue) show the eggs placed.
    void StarVis();
    // Items 1, 6, 10, 15, 22 out of the bar, selected or not.
    void icon_used_fun() { takeOut(1); }
    void paper_used_fun() { takeOut(6); }
    void rod_used_fun() { takeOut(10); }
    void stick_used_fun() { takeOut(15); }
    void eggs_used_fun() { takeOut(22); }
    // md1's gtxt shows IconCount.
    void icon_text();
    void icon_hitted_text() { icon_text(); }
    // Whether any egg sits in the holder.
    bool anyEggPlaced();
    // The countdown stops for good: the final key is in hand.
    void stopCountdown();

protected:
    void firstSceneHooks() override;
    void onItemSelected() override;
    void onPanelClosing(int frame) override;
};

}  // namespace et
