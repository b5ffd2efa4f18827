#pragma once
// A seeded monkey: random events a player could make (taps on what can be
// tapped and on random points, item selections, drags, waits, the platform's
// events, restarts), each written as a script line and run through the script
// runner, with the game's invariants checked after each. A failure prints the
// seed and the events up to it as a script that replays it.
#include <cstdint>
#include <iosfwd>

#include "app/script_host.h"

namespace et {

struct MonkeyOptions {
    long long events = 0;
    std::uint64_t seed = 1;
    int slot = 0;  // 1-3: the monkey starts a new game there; 0: it starts on the title
};

// True when every event ran and every invariant held.
bool runMonkey(ScriptHost& host, const MonkeyOptions& options, std::ostream& out, std::ostream& err);

}  // namespace et
