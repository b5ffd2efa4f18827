#pragma once
// An item lying in a scene or a close-up, to be picked up: offered until its
// taken flag ("obj<n>_taken") is set; a tap sets the flag, shrinks the picture
// away and gives the item.
#include <functional>
#include <string>

#include "platform/clip.h"

namespace et {

class PickUp : public Clip {
public:
    // `art` is the item's picture; `then` runs after the item is given.
    PickUp(int item, std::string art, std::function<void(PickUp&)> then = {});
    int item() const { return item_; }
    // Offered (hand cursor, taking taps) unless taken, then hidden.
    void refresh();

private:
    void take();
    int item_;
    std::function<void(PickUp&)> then_;
};

}  // namespace et
