/*
 * Turns a description of a spot's looks into a factory that builds the spot afresh on each call.
 * Defaults are filled in and the frames checked once, when the factory is made; each call then
 * lays out the look art, the close-up and the parts on a timeline, and gives the frames other than
 * 2 a script that stops and follows the look rules. The factory copies the looks but refers to the
 * `GameArt`, which must outlive it.
 */
#include "framework/spot_looks.h"

#include <algorithm>

#include "framework/flag_picture.h"
#include "framework/pick_up.h"

namespace et {

LookPart lookReward(const GameArt& art, int frame, int item, std::string name) {
    if (name.empty()) name = "obj" + std::to_string(item) + "_0";
    return LookPart{.frame = frame, .name = std::move(name), .art = art.item(item), .hidden_when = takenFlag(item)};
}

namespace {
// A two-frame mark holding `inner` on frame 2, shown once `when` is set.
std::unique_ptr<Clip> markClip(const Placement& inner, const Flag& when) {
    auto m = std::make_unique<Clip>(Timeline{.frames = 2, .placements = {inner}});
    Clip* raw = m.get();
    // The flag is read when frame 1's script runs; the stop comes first, so an unset flag leaves
    // the clip waiting there.
    raw->setFrameScript(1, [raw, when] {
        raw->stop();
        if (flagSet(*raw, when)) raw->gotoAndStop(2);
    });
    raw->setFrameScript(2, [raw] { raw->stop(); });
    return m;
}

// Logs every frame a rule or a part of `looks` names that has no look: the looks come from the
// art's table and the rules from the game's rows, and a frame without art would show the spot
// as nothing at all.
void checkLookFrames(const GameArt& art, const SpotLooks& looks) {
    auto check = [&](int frame) {
        // Frame 2 is exempt because the close-up supplies its picture.
        if (frame != 2 && !looks.art.contains(frame))
            logUnknownArtKey(art.dir, "look", looks.key + " frame " + std::to_string(frame));
    };
    for (const LookRule& r : looks.rules) {
        check(r.from);
        check(r.to);
    }
    for (const LookPart& p : looks.parts) check(p.frame);
}
}  // namespace

std::function<std::unique_ptr<SpotClip>()> lookingSpot(const GameArt& art, SpotLooks looks) {
    if (looks.art.empty()) looks.art = art.looks(looks.key);
    // The map is ordered, so its last key is the highest look frame: looks on 1 and 5 give 5
    // frames, a look on 1 alone gives 3. The art has to be filled in first.
    if (looks.frames == 0) looks.frames = std::max(3, looks.art.empty() ? 0 : looks.art.rbegin()->first);
    checkLookFrames(art, looks);
    return [&art, looks] {
        Timeline tl{.frames = looks.frames};
        for (const auto& [frame, state] : looks.art) tl.art[frame] = art.lookArt(looks.key, state);
        if (looks.closeup)
            tl.placements.push_back(Placement{.name = "cl", .make = looks.closeup, .first = 2, .last = 2});
        for (const LookPart& p : looks.parts) {
            const std::string key = looks.key + ".look." + (p.place.empty() ? p.name : p.place);
            Placement pl = art.placeAt(
                p.name, key, [p] { return std::make_unique<FlagPicture>(p.art, p.shown_when, p.hidden_when); }, p.frame, p.frame, p.art_w);
            if (p.mark.empty()) {
                tl.placements.push_back(std::move(pl));
                continue;
            }
            // Inside the mark the picture sits on that clip's own frame 2, while the mark takes
            // `p.frame` on the spot. Left at 4, say, the picture would never show in a two-frame
            // clip.
            pl.first = pl.last = 2;
            tl.placements.push_back(Placement{.name = p.mark,
                                              .make = [pl, when = p.mark_when] { return markClip(pl, when); },
                                              .first = p.frame,
                                              .last = p.frame});
        }
        auto s = std::make_unique<SpotClip>(tl);
        SpotClip* raw = s.get();
        for (int f = 1; f <= looks.frames; ++f)
            if (f != 2)
                raw->setFrameScript(f, [raw, rules = looks.rules] {
                    raw->stop();
                    followLooks(*raw, rules);
                });
        return s;
    };
}

SpotRow lookingSpotRow(const GameArt& art, int k, SpotLooks looks, AllOf closed_when) {
    // Read before `looks` is moved into the factory below, which takes the key with it.
    const Rect at = art.box(looks.key + ".look");
    return SpotRow{.number = k,
                   .x = at.x,
                   .y = at.y,
                   .make = lookingSpot(art, std::move(looks)),
                   .closed_when = std::move(closed_when)};
}

}  // namespace et
