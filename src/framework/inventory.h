#pragma once
// The inventory: the model (which items are held, newest first, and which
// one is selected) and the bar that shows it (framework/inventory_bar.h):
// giving, selecting, using up and taking away items, and laying the held
// items out on the bar's slots.
#include <vector>

namespace et {

class Clip;
class GameDocument;
class InventoryBar;
class ItemClip;

class Inventory {
public:
    explicit Inventory(GameDocument& doc) : doc_(doc) {}

    InventoryBar* bar() const;
    Clip* itemClip(int n) const;
    Clip* slotMarker(int a) const;
    // The pick-up's picture `called`: one frame per item.
    Clip* pickUpPicture() const;
    // The item tapped last, while it is there, and its number (0: none).
    Clip* tappedItem() const { return tapped_ ? itemClip(tapped_) : nullptr; }
    int tappedNumber() const { return tapped_; }
    // `called` while it shows the item selected last (the paged bar's selection).
    Clip* selectionPicture() const { return selection_shown_ ? pickUpPicture() : nullptr; }
    bool isSelected(int n) const;
    // Forgets the tap: nothing tapped, nothing shown as selected.
    void forgetTap();

    // Items answer taps (at the first scene's set-up).
    void armItems();
    void itemTapped(ItemClip& item);
    void deselectAll();

    // Gives item N (once at most), with the layout's arrival.
    void give(int n);
    void showPickUpPicture(int n);
    void vanish(Clip& pickup);
    void layOut();
    void settleOnSlots();
    void useUpTapped();
    void takeAway(int n);
    void takeOut(int n);

private:
    // The item number of a tapped clip, from its identity (0: not one of this game's).
    int numberOf(const ItemClip& item) const;
    void selectOnPagedBar(ItemClip& item, int n);
    void selectOnSlidingBar(ItemClip& item);
    // The two arrivals of a given item: it flies from the touch to the bar's
    // corner (paged bar), or zooms up from the touch while the bar slides it in.
    void flyToCorner(int n);
    void zoomAndSlideIn(int n);
    void unlightSlots();

    GameDocument& doc_;
    int tapped_ = 0;                 // item number of the clip tapped last
    bool selection_shown_ = false;   // `called` shows it (the paged bar)
};

}  // namespace et
