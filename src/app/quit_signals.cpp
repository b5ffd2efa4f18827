#include "app/quit_signals.h"

#include <signal.h>

#include <csignal>

namespace et {
namespace {

// A signal handler can only leave a mark for the one thread to find.
volatile std::sig_atomic_t noted_signal = 0;

void note(int sig) { noted_signal = sig; }

// SDL's own handler sends its quit event for SIGINT and SIGTERM only, so a
// hang-up is passed on to it as a SIGTERM (raise is safe in a handler).
void terminateInstead(int) { std::raise(SIGTERM); }

bool ignoredSinceStart(int sig) {
    struct sigaction old {};
    ::sigaction(sig, nullptr, &old);
    return !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN;
}

}  // namespace

void quitOnHangUpAsOnTerminate() {
    struct sigaction terminate {};
    if (::sigaction(SIGTERM, nullptr, &terminate) != 0) return;
    const bool handled = (terminate.sa_flags & SA_SIGINFO) ? terminate.sa_sigaction != nullptr
                                                           : terminate.sa_handler != SIG_DFL &&
                                                                 terminate.sa_handler != SIG_IGN;
    if (!handled) {
        // No quit event to send (SDL was told to leave the signals alone):
        // at least the mark is left for the loop.
        noteQuitSignals();
        return;
    }
    // A hang-up that was ignored when we were started (nohup) stays ignored.
    if (ignoredSinceStart(SIGHUP)) return;
    struct sigaction act {};
    act.sa_handler = terminateInstead;
    sigemptyset(&act.sa_mask);
    act.sa_flags = SA_RESTART;
    ::sigaction(SIGHUP, &act, nullptr);
}

void noteQuitSignals() {
    struct sigaction act {};
    act.sa_handler = note;
    sigemptyset(&act.sa_mask);
    act.sa_flags = SA_RESTART;
    for (int sig : {SIGHUP, SIGINT, SIGTERM}) {
        if (sig == SIGHUP && ignoredSinceStart(sig)) continue;
        ::sigaction(sig, &act, nullptr);
    }
}

std::optional<int> quitSignalNoted() {
    const int sig = noted_signal;
    if (sig == 0) return std::nullopt;
    return sig;
}

}  // namespace et
