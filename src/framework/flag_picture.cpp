/*
 * Shows or hides a picture by two flags, checked again when its frame 1 script runs or when a
 * whole clip tree is refreshed.
 */
#include "framework/flag_picture.h"

namespace et {

FlagPicture::FlagPicture(const std::string& art_id, Flag shown_when, Flag hidden_when)
    : Clip(Timeline{.art = {{1, art_id}}}), shown_when_(std::move(shown_when)), hidden_when_(std::move(hidden_when)) {
    setInputEnabled(false);
    setFrameScript(1, [this] {
        stop();
        refresh();
    });
}

void FlagPicture::refresh() {
    // A flag that is none sets no condition; once hidden_when_ is set, shown_when_ cannot bring
    // the picture back.
    bool shown = hidden_when_.none() || !flagSet(*this, hidden_when_);
    if (!shown_when_.none()) shown = shown && flagSet(*this, shown_when_);
    if (visible() != shown) setVisible(shown);
}

void refreshFlagPictures(Clip& c) {
    if (auto* p = dynamic_cast<FlagPicture*>(&c)) p->refresh();
    for (const auto& k : c.children()) refreshFlagPictures(*k);
}

}  // namespace et
