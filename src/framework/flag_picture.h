#pragma once
// A picture that shows what was done: shown unless `hidden_when` is set and,
// with `shown_when`, only once that is set (a reward lying in a spot until it is
// taken, a numeral standing in its socket). It never takes a tap.
#include <string>

#include "framework/game_flags.h"
#include "platform/clip.h"

namespace et {

class FlagPicture : public Clip {
public:
    FlagPicture(const std::string& art_id, Flag shown_when, Flag hidden_when = {});
    // Follows the flags again (it does so by itself each time it is shown).
    void refresh();

private:
    Flag shown_when_, hidden_when_;
};

// Refreshes every flag picture in `c` and under it (a room view as a close-up closes).
void refreshFlagPictures(Clip& c);

}  // namespace et
