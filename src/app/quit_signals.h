#pragma once
// The signals that ask the app to end: closing the terminal it was started
// from (SIGHUP), Ctrl+C (SIGINT) and SIGTERM. Each ends the game as closing
// the window does, saved, never in the middle of a write.
#include <optional>

namespace et {

// In a window, SDL already turns SIGINT and SIGTERM into a quit event that
// wakes the event wait; SIGHUP is given the same handler. Call after the
// window's event system is up.
void quitOnHangUpAsOnTerminate();

// Headless there is no event loop to wake: the three signals only note that
// they came, and the script runner's steps look. The handlers stay for the
// life of the process.
void noteQuitSignals();
// The signal noted by noteQuitSignals(), if one came.
std::optional<int> quitSignalNoted();

}  // namespace et
