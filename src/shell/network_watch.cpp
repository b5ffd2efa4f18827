// The network watch: the level menu needs a connection. Offline there, a
// pop-up whose only button ends the app covers everything and the game is
// silenced and its clocks stopped; back online, the pop-up goes and the game
// picks up again where no other pause holds it.
#include "platform/network.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace et {

namespace {
// The handler returns before the pop-up shows and the game is stopped.
constexpr TimeMs kOfflineWaitMs = 10;
}  // namespace

void Ads::watchNetwork() {
    hasWifi = hasMobile = false;
    if (Clip* popup = child("popUp")) popup->setVisible(false);
    NetworkService* net = runtime()->services.network;
    if (!net) return;
    net->onChange([this, alive = aliveToken()] {
        if (!alive.expired()) onNetwork_ChangeHandler();
    });
}

void Ads::onNetwork_ChangeHandler() { isConnectionOn(); }

void Ads::isConnectionOn() {
    const bool was_online = online();
    // 1-2. Where interfaces cannot be listed the flags keep their values.
    NetworkService* net = runtime()->services.network;
    if (net && net->listsInterfaces()) {
        const std::vector<NetInterface> list = net->interfaces();
        // Every interface but loopback gone is offline too, or losing the
        // last interface would never be noticed.
        if (list.empty()) hasWifi = hasMobile = false;
        for (const NetInterface& i : list) {
            if (i.active) {
                hasWifi = true;
                break;
            }
            hasWifi = hasMobile = false;
        }
    }
    if (online() != was_online) runtime()->log.line(online() ? "network: online" : "network: offline");

    if (online()) {
        // 3.
        if (Clip* popup = child("popUp")) popup->setVisible(false);
        if (gameInterPause) {
            gameInterPause = false;
            if (gametimeStart) monetisation_.showSmartBanner();
        }
        if (MyVar::monVal) {
            const bool game_on = (currentSWF && currentSWF->once) || MyVar::monopen;
            // Cleared even with no game in progress: left set after a blip on
            // the level menu, it would keep the next game's first activation
            // from restarting music and clocks.
            MyVar::monVal = false;
            if (game_on) resumeGame();
        }
        return;
    }
    // 4. Offline on the splash, title or intro does nothing.
    if (currentLabel() != "main") return;
    MyVar::monVal = gameInterPause = true;
    after(kOfflineWaitMs, [this] {
        if (!gameInterPause) return;  // back online within the wait
        if (Clip* popup = child("popUp")) {
            popup->setVisible(true);
            putOnTop(popup);
        }
        if (SoundService* sound = runtime()->services.sound) sound->stopAll();
        if (currentSWF) {
            cancelClocks();
            runtime()->log.line("game paused: no network");
        }
    });
}

}  // namespace et
