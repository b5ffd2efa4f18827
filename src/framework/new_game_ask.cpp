/*
 * Builds a hidden yes/no dialog and routes its answer. The placement makes the dialog and its
 * buttons for a single frame; askNewGame attaches the tap handlers, then shows and raises it;
 * newGameAnswered hides it and starts a new game only on yes.
 */
#include "framework/new_game_ask.h"

#include <tuple>

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "platform/store.h"

namespace et {

Placement newGameAskPlacement(int frame) {
    return Placement{.name = "restart_ask",
                     .make = [] {
                         auto ask = artClip("shell/restart_dialog");
                         for (auto [name, art, x] : {std::tuple{"restart_yes", "shell/btn_restart_yes", 270.0},
                                                     std::tuple{"restart_no", "shell/btn_restart_no", 486.0}}) {
                             auto b = artClip(art);
                             // askNewGame looks the buttons up by these names; one it cannot find
                             // gets no handler.
                             b->setName(name);
                             b->setPosition(x, 384);
                             ask->addChild(std::move(b));
                         }
                         return ask;
                     },
                     .first = frame,
                     .last = frame,
                     .visible = false};
}

bool GameDocument::hasSavedGame() const {
    const Clip* load = child("loadbtn");
    // Needs both the load button on its first frame and a store that is not empty.
    return load && load->currentFrame() == 1 && so().size() > 0;
}

void GameDocument::askNewGame() {
    Clip* ask = child("restart_ask");
    if (!ask) return;
    playSound(layout_.button_sound);
    struct Answer {
        const char* button;
        bool yes;
    };
    for (const Answer& a : {Answer{"restart_yes", true}, Answer{"restart_no", false}})
        if (Clip* b = ask->child(a.button)) {
            makeButton(*b);
            // The answer is copied into the handler because `a` is gone by the time of the tap.
            b->on(EventType::Tap, *this, a.button, [this, yes = a.yes](const Event&) { newGameAnswered(yes); });
        }
    ask->setVisible(true);
    putOnTop(ask);
}

void GameDocument::newGameAnswered(bool yes) {
    if (Clip* ask = child("restart_ask")) ask->setVisible(false);
    if (yes) startNewGame();
    else playSound(layout_.button_sound);
}

}  // namespace et
