#pragma once
// What changed on the stage since it was last drawn, so a window repaints and
// presents only that. A clip that is about to change how it paints (moved,
// shown or hidden, a new frame, art, text or alpha, joining or leaving) is
// noted once per frame: the box it paints then is damaged at once, and the box
// it paints after the frame's changes when the damage is taken.
#include <memory>
#include <optional>
#include <vector>

#include "platform/clip.h"

namespace et {

class ArtShapes;

// The box a clip and what it holds paint, in stage units: art, text as laid
// out, and glows, with a margin for edge pixels and the pressed look.
std::optional<Rect> paintBox(const Clip& c, ArtShapes* shapes);
// The same for the clip's text alone.
std::optional<Rect> textPaintBox(const Clip& c, ArtShapes* shapes);

struct Damage {
    bool whole = false;       // everything: nothing drawn yet, a new root
    std::vector<Rect> rects;  // otherwise these stage boxes (none: no change shows)
    bool any() const { return whole || !rects.empty(); }
};

class StageDamage {
public:
    // `shapes` answers the art's and texts' bounds (none: art has no size).
    void note(const Clip& c, ArtShapes* shapes);
    // Only the clip's text is about to change: where the text paints now and after.
    void noteText(const Clip& c, ArtShapes* shapes);
    void add(const Rect& stage_box);
    void addWhole();
    // The damage so far, merged and cut to the stage; starts afresh.
    Damage take(ArtShapes* shapes);

    // More separate boxes than this are drawn as the one box around them.
    static constexpr std::size_t kMaxBoxes = 8;
    // Past this many noted clips in one frame (or with no window taking the
    // damage) the whole stage is repainted instead of keeping track.
    static constexpr std::size_t kMaxNoted = 512;
    // The margin added to every box, in stage units.
    static constexpr double kMargin = 3;

private:
    bool whole_ = true;
    std::vector<Rect> rects_;
    using Noted = std::vector<std::pair<const Clip*, std::weak_ptr<void>>>;
    bool full(const Noted& list);
    Noted noted_;
    Noted texts_;
    unsigned serial_ = 1;
};

}  // namespace et
