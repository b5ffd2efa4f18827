/*
 * Builds the one-frame hint question and, when that frame's script runs, joins its two buttons to
 * the hint flow in Monetisation. The wiring waits for the frame script because the host is found
 * through the stage, which a clip under construction is not yet on.
 */
#include "monetisation/hint_dialog.h"

#include "monetisation/advert_host.h"
#include "monetisation/monetisation.h"

namespace et {

namespace {
std::unique_ptr<Clip> button(const char* art) {
    auto c = std::make_unique<Clip>(Timeline{.frames = 1, .art = {{1, art}}});
    return c;
}
}  // namespace

HintDialog::HintDialog()
    : Clip(Timeline{.frames = 1,
                    .art = {{1, "shell/hint_dialog"}},
                    .placements = {Placement{.name = "vid_Btn", .make = [] { return button("shell/btn_watch"); }, .x = 290, .y = 384},
                                   Placement{.name = "vidNo_Btn", .make = [] { return button("shell/btn_no_thanks"); }, .x = 490, .y = 384},
                                   // Shown only when a video advert can play (see walk_fun).
                                   Placement{.name = "adNote", .make = [] { return button("shell/hint_ad_note"); }, .x = 180, .y = 344}}}) {
    setFrameScript(1, [this] {
        stop();
        AdvertHost* host = advertHostOf(*this);
        // On a stage whose root is no AdvertHost the dialog still shows, but its buttons do
        // nothing.
        if (!host) return;
        Monetisation& m = host->monetisation();
        struct Row {
            const char* button;
            const char* method;
            void (Monetisation::*handler)();
        };
        for (const Row& r : {Row{"vid_Btn", "videocall_Fun", &Monetisation::videocall_Fun},
                             Row{"vidNo_Btn", "videoNo_Fun", &Monetisation::videoNo_Fun}}) {
            Clip* b = child(r.button);
            if (!b) continue;
            b->handCursor = true;
            // The handler is copied because the row is gone after the loop; `m` is held by
            // reference, so Monetisation must outlive these listeners.
            b->on(EventType::Tap, *this, r.method, [&m, h = r.handler](const Event&) { (m.*h)(); });
        }
    });
}

}  // namespace et
