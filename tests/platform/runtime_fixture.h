#pragma once
// A runtime on a test clock with rectangle art, and a clip that records its
// frame scripts, for tests of the runtime contract.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/testing/box_shapes.h"

namespace et::test {

struct RuntimeFixture {
    Log log;
    BoxShapes shapes;
    Runtime rt{log, Services{.shapes = &shapes}};

    RuntimeFixture() { log.setCapture(true); }
    Clip& root(std::unique_ptr<Clip> c) { return rt.stage.setRoot(std::move(c)); }
    void wait(TimeMs ms) { rt.scheduler.advanceTo(rt.now_ms() + ms); rt.disposeRetired(); }
    void tap(Point p) {
        rt.stage.pointerDown(p);
        rt.stage.pointerUp(p);
    }
};

// Appends "name:frame" to a shared journal each time one of its frame scripts runs.
class RecordingClip : public Clip {
public:
    RecordingClip(std::vector<std::string>& journal, Timeline tl) : Clip(std::move(tl)), journal_(journal) {
        for (int f = 1; f <= totalFrames(); ++f)
            setFrameScript(f, [this, f] { journal_.push_back(name() + ":" + std::to_string(f)); });
    }

private:
    std::vector<std::string>& journal_;
};

inline Placement place(std::vector<std::string>& journal, std::string name, int first, int last,
                       Timeline tl = {}) {
    return Placement{.name = name,
                     .make = [&journal, tl] { return std::make_unique<RecordingClip>(journal, tl); },
                     .first = first,
                     .last = last};
}

}  // namespace et::test
