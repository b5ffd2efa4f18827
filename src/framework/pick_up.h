#pragma once
// An item lying in a scene or a close-up, to be picked up: offered until its
// taken flag is set; taken (by the tap or press its game's layout chooses) it
// sets the flag, hides its picture and gives the item. A counting pick-up is one
// of several of one item held as a count (the layout's `PickUpWay::count`):
// only the first held brings the item into the bar.
#include <functional>
#include <string>

#include "framework/game_art.h"
#include "framework/game_flags.h"
#include "framework/pick_up_way.h"
#include "platform/clip.h"

namespace et {

class PickUp;

struct PickUpRow {
    int item = 0;
    Flag flag;  // the taken flag; none: takenFlag(item)
    bool counting = false;
    bool keeps_zoom = false;              // taken in a scene: the layout's `leaves_zoom` does not apply
    std::function<void(PickUp&)> before;  // just before the item is given (and the record saved)
    std::function<void(PickUp&)> then;    // after it is given
};

// The row's taken flag: its own, else "obj<item>_taken".
Flag takenFlagOf(const PickUpRow& row);

class PickUp : public Clip {
public:
    // `art` is the item's picture.
    PickUp(PickUpRow row, std::string art);
    int item() const { return row_.item; }
    const Flag& flag() const { return flag_; }
    bool taken() const { return flagSet(*this, flag_); }
    // The event that takes it in the hosting game (its kind's default off the stage).
    EventType takenBy() const;
    // Offered (hand cursor, taking taps or presses) unless taken, then hidden.
    void refresh();

private:
    void take();
    void disarm();
    PickUpRow row_;
    Flag flag_;
};

// A pick-up named `name` where the game's art puts `key`, showing the item's picture. In an
// art of boxes it lies at the box's corner and the box's shape says how tall a press may land.
Placement pickUpAt(const GameArt& art, std::string name, const std::string& key, PickUpRow row, int first = 1,
                   int last = 0);

}  // namespace et
