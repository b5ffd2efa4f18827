#pragma once
// A spot whose looks follow the flags: frame 1 its first look, frame 2 its
// close-up `cl`, frames 3 and up its later looks, each led on by look rules,
// with pictures on the looks that the flags show and hide (a reward lying in
// the spot until it is taken).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_art.h"
#include "framework/game_content.h"
#include "framework/game_flags.h"
#include "framework/look_rules.h"
#include "framework/scene_view.h"

namespace et {

// A picture on a look frame, named `name` and placed where the art puts
// "<key>.look.<place or name>": shown unless `hidden_when` is set and, with
// `shown_when`, only once that is set. With `mark`, it rides on frame 2 of a
// two-frame clip of that name, which shows it once `mark_when` is set.
struct LookPart {
    int frame;
    std::string name;
    std::string art;
    Flag hidden_when;
    Flag shown_when;
    double art_w = 80;
    std::string place;
    std::string mark;
    Flag mark_when;
};
// A reward lying on look frame `frame` until taken, named like its pick-up ("obj<item>_0").
LookPart lookReward(const GameArt& art, int frame, int item, std::string name = {});

struct SpotLooks {
    std::string key;                 // "f1_m1": art names "<dir>/spot_<key>_<state>" and places
    int frames = 0;                  // the spot's frame count; 0: its last look frame, at least 3
    std::map<int, std::string> art;  // frame -> look state (frame 2 is the close-up's); none: the layout's
    std::vector<LookRule> rules;
    std::vector<LookPart> parts;
    std::function<std::unique_ptr<Clip>()> closeup;  // the close-up clip `cl` on frame 2
};
// Builds the spot: every look frame stops and follows the look rules. Its look
// states, unless given, are the ones the art's layout table lists for its key.
std::function<std::unique_ptr<SpotClip>()> lookingSpot(const GameArt& art, SpotLooks looks);
// The spot row for `looks`, placed at the top-left of the layout's box "<key>.look".
SpotRow lookingSpotRow(const GameArt& art, int k, SpotLooks looks, AllOf closed_when);

}  // namespace et
