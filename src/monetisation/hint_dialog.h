#pragma once
// watch_vid: asks whether the player wants the walkthrough video; its
// buttons vid_Btn (watch) and vidNo_Btn (decline) lead to the hint flow.
#include "platform/clip.h"

namespace et {

class HintDialog : public Clip {
public:
    HintDialog();
};

}  // namespace et
