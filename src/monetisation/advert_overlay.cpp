/*
 * Moves a five-frame clip by the advert events: idle until the first advert, playing from "adv" to
 * its stop at kShown while one is up, then on to kClosed. The idle frame's script does the
 * subscribing, so the clip must enter that frame on a stage before it can react.
 */
#include "monetisation/advert_overlay.h"

#include "platform/adverts.h"
#include "platform/runtime.h"

namespace et {

namespace {
std::unique_ptr<Clip> innerClip() {
    auto ins = std::make_unique<Clip>(Timeline{.frames = AdvertOverlay::kInnerFrames});
    ins->setFrameScript(AdvertOverlay::kInnerFrames, [c = ins.get()] { c->stop(); });
    return ins;
}
}  // namespace

AdvertOverlay::AdvertOverlay()
    : Clip(Timeline{.frames = kClosed,
                    .labels = {{kShowing, "adv"}, {kClosing, "closed"}},
                    .placements = {Placement{.name = "ins", .make = innerClip, .first = kShowing, .last = kShown}}}) {
    setFrameScript(kIdle, [this] {
        stop();
        setInputLocked(true);
        follow();
    });
    setFrameScript(kShown, [this] { stop(); });
    setFrameScript(kClosed, [this] { stop(); });
}

void AdvertOverlay::follow() {
    // Subscribes once even if the idle frame runs again; without a runtime the flag stays unset,
    // so a later run can still subscribe.
    if (following_ || !runtime()) return;
    following_ = true;
    Services& s = runtime()->services;
    if (s.ads)
        s.ads->subscribe(AdListener{.screenPresented = [this] { advertShown(); },
                                    .screenDismissed = [this] { advertGone(); }},
                         aliveToken());
    if (s.video)
        s.video->subscribe(
            [this](const VideoEvent& ev) {
                if (ev.type == VideoEventType::Opened) advertShown();
                if (ev.type == VideoEventType::Closed) advertGone();
            },
            aliveToken());
}

void AdvertOverlay::advertShown() {
    setInputLocked(true);
    gotoAndPlay("adv");
}

void AdvertOverlay::advertGone() {
    // A dismissal with no advert showing, or a second one, leaves the clip where it is.
    if (currentLabel() == "adv") gotoAndPlay("closed");
}

}  // namespace et
