#pragma once
// What a game document needs of the shell that hosts it.
#include "platform/clip.h"
#include "platform/runtime.h"

namespace et {

class GameDocument;

class ShellHost {
public:
    virtual ~ShellHost() = default;
    // Wires the hosted document's shared buttons to the shell's handlers.
    virtual void ListenerFun() = 0;
    virtual GameDocument* hostedGame() const = 0;
};

// The shell that hosts this clip's stage, if any.
inline ShellHost* shellOf(const Clip& c) {
    if (!c.runtime()) return nullptr;
    return dynamic_cast<ShellHost*>(c.runtime()->stage.root());
}

}  // namespace et
