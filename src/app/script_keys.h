#pragma once
// The scripts' keyboard: keys pressed and released as the desktop sends them,
// and the checks of what the hotspot reveal outlines and what has the focus.
#include <string>
#include <vector>

#include "app/script_host.h"

namespace et {

enum class KeyStroke { PressAndRelease, Down, Up };
Status pressKey(ScriptHost& host, const std::string& name, KeyStroke stroke);

// Every clip a script's `tap` would reach now: shown, with a press or tap
// handler, and hit at its aim point (the runner's own aim and hit checks).
std::vector<const Clip*> tappableControls(ScriptHost& host);
// The outlines are exactly `want`, in any order; the failure names what is
// missing and what is outlined besides.
Status expectOutlines(ScriptHost& host, std::vector<const Clip*> want);
// Writes the Tab order (the focused control marked `*`) and the items 1 to 9 tap, a line each.
std::string describeKeyboard(ScriptHost& host);
// The keyboard's focus is on `want` (null: on nothing).
Status expectFocus(ScriptHost& host, const Clip* want);

}  // namespace et
