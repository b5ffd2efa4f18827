// The shell's dialogs and panels: leave-game, sound, no network.
#include "framework/art_clip.h"
#include "shell/ads.h"
#include "shell/shell_clips.h"

namespace et {

// The buttons are wired in the frame script, not here, because the constructor runs before this
// clip is placed in the shell that the handlers call.
HomeDialog::HomeDialog()
    : Clip(Timeline{.frames = 1,
                    .art = {{1, "shell/home_dialog"}},
                    .placements = {placeArt({.name = "hmeyes_Btn", .art = "shell/btn_yes", .x = 270, .y = 384}),
                                   placeArt({.name = "hmeno_Btn", .art = "shell/btn_no", .x = 486, .y = 384})}}) {
    setFrameScript(1, [this] {
        stop();
        Ads* shell = shellAds(*this);
        // Without a shell both buttons stay plain pictures that answer nothing.
        if (!shell) return;
        if (Clip* yes = child("hmeyes_Btn")) {
            makeButton(*yes);
            yes->on(EventType::Tap, *shell, "hmeyes_Fun", [shell](const Event&) { shell->hmeyes_Fun(); });
        }
        if (Clip* no = child("hmeno_Btn")) {
            makeButton(*no);
            no->on(EventType::Tap, *shell, "hmeno_Fun", [shell](const Event&) { shell->hmeno_Fun(); });
        }
    });
}

// The two sound toggles have two frames, 1 for on and 2 for off, and syncToggles relies on that
// order. The close button has the same picture on both frames, so its frame does not matter.
SoundPanel::SoundPanel()
    : Clip(Timeline{
          .frames = 1,
          .art = {{1, "shell/sound_panel"}},
          .placements = {
              Placement{.name = "cls", .make = [] { return framesClip({"shell/btn_close", "shell/btn_close"}); }, .x = 444, .y = 420},
              Placement{.name = "bg_snd", .make = [] { return framesClip({"shell/snd_music_on", "shell/snd_music_off"}); }, .x = 290, .y = 230},
              Placement{.name = "e_snd", .make = [] { return framesClip({"shell/snd_fx_on", "shell/snd_fx_off"}); }, .x = 520, .y = 230},
              placeArt({.name = "rateBtn", .art = "shell/btn_rate", .x = 656, .y = 140}),
          }}) {
    setFrameScript(1, [this] {
        stop();
        Ads* shell = shellAds(*this);
        if (!shell) return;
        struct Toggle {
            const char* child;
            const char* method;
            void (Ads::*handler)();
        };
        const Toggle toggles[] = {{"cls", "soundPanelClosed", &Ads::soundPanelClosed},
                                  {"bg_snd", "musicToggled", &Ads::musicToggled},
                                  {"e_snd", "effectsToggled", &Ads::effectsToggled}};
        for (const Toggle& t : toggles) {
            Clip* c = child(t.child);
            if (!c) continue;
            makeButton(*c);
            // The handler pointer is copied into the closure, since the table is a local array
            // that is gone by the time of a tap.
            c->on(EventType::Tap, *shell, t.method, [shell, h = t.handler](const Event&) { (shell->*h)(); });
        }
        if (Clip* rate = child("rateBtn")) {
            makeButton(*rate);
            // This button acts on the press, while the three above wait for a full tap.
            rate->on(EventType::Press, *shell, "rtnpage", [shell](const Event&) { shell->rtnpage(); });
        }
        syncToggles();
    });
}

// Copies the hosted game's mute flags to the pictures: with bg_mut true and ef_mut false, music
// shows frame 2 and effects frame 1. With no game hosted the toggles keep the frames they have.
void SoundPanel::syncToggles() {
    Ads* shell = shellAds(*this);
    GameDocument* doc = shell ? shell->currentSWF : nullptr;
    if (!doc) return;
    if (Clip* music = child("bg_snd")) music->gotoAndStop(doc->bg_mut ? 2 : 1);
    if (Clip* fx = child("e_snd")) fx->gotoAndStop(doc->ef_mut ? 2 : 1);
}

LinkNotice::LinkNotice()
    : Clip(Timeline{.frames = 1,
                    .art = {{1, "shell/link_notice"}},
                    .placements = {Placement{.name = "words", .make = [] {
                        return textClip(Rect{84, 12, 520, 60},
                                        TextStyle{.size = 18, .rgb = 0xfff4da, .width = 520});
                    }}}}) {
    setFrameScript(1, [this] {
        stop();
        // The whole notice is one button, so a tap anywhere on it closes it before its time is up.
        makeButton(*this);
        on(EventType::Tap, *this, "hide", [this](const Event&) { hide(); });
    });
}

// A call while the notice is already up replaces its text and gives it the full time again.
void LinkNotice::show(const std::string& url) {
    // Only printable ASCII reaches the screen: an address is not trusted text.
    std::string shown;
    // The test is per byte, so a two-byte UTF-8 letter shows as two question marks.
    for (char ch : url.substr(0, kShownChars)) shown += ch >= 0x20 && ch < 0x7f ? ch : '?';
    // An address of exactly kShownChars bytes is shown whole, without dots.
    if (url.size() > kShownChars) shown += "...";
    if (Clip* words = child("words")) words->setText("This page could not be opened:\n" + shown);
    setVisible(true);
    if (parent()) parent()->putOnTop(this);
    // Without this, the timer of an earlier call would hide the new message too soon.
    cancel(hide_timer_);
    hide_timer_ = after(kShownMs, [this] { hide(); });
}

// Reached by tap or by timer; cancelling here keeps no timer pending after a tap.
void LinkNotice::hide() {
    cancel(hide_timer_);
    setVisible(false);
}

// Needs no shell: the button's listener belongs to this clip and goes straight to the runtime.
NoNetworkPopUp::NoNetworkPopUp()
    : Clip(Timeline{.frames = 1,
                    .art = {{1, "shell/popup_offline"}},
                    .placements = {placeArt({.name = "okBtn", .art = "shell/btn_exit", .x = 390, .y = 384})}}) {
    setFrameScript(1, [this] {
        stop();
        if (Clip* ok = child("okBtn")) {
            makeButton(*ok);
            // The only way on from here is out: the app ends.
            ok->on(EventType::Tap, *this, "okFun", [this](const Event&) { runtime()->requestExit(); });
        }
    });
}

}  // namespace et
