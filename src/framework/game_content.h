#pragma once
// A game's content as rows, one file per game (games/slotN/content.cpp): the
// scenes and their chain, the spots of each scene with the flags that take a
// spot out of play, the items with where each waits until it is given, the
// bar's slot markers, the close-up panel's frames and which item opens which
// frame. The framework builds the scene frames, the bar and the panel from
// these rows; a game's own code is only its one-of-a-kind pieces.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_flags.h"
#include "platform/affine.h"
#include "platform/clip.h"

namespace et {

class GameDocument;
class SpotClip;

// One spot `m` k of a scene's spot group `dor`.
struct SpotRow {
    int number = 0;  // k
    double x = 0, y = 0;  // where the spot lies in the scene view
    // The spot's clip: frame 1 its look at scene scale, frame 2 its close-up,
    // frames 3 and up its later looks. Null: a plain spot of `art`.
    std::function<std::unique_ptr<SpotClip>()> make;
    // Without `make`: the art of frames 1, 2, … ("" = nothing on that frame).
    std::vector<std::string> art;
    // The closing condition: once every flag is set, the spot is no longer
    // offered. Unlike an AllOf elsewhere, an empty one never closes the spot.
    AllOf closed_when;
    // Another clip of the scene view whose tap opens this spot instead of a
    // tap on the spot itself ("" = the spot's own).
    std::string opened_by;
    // A tap opens the spot only while this holds; a refused tap leaves it
    // offered. Empty: always.
    std::function<bool(const GameDocument&)> opens_if;
};

// One scene frame: its label, where its arrows lead, its spots, and the
// other clips of its scene view: loose items and its own hotspots under the
// spots, a page of its own over them.
struct SceneRow {
    std::string label;         // "main", "f1", …
    std::string right, left;   // arrow targets; "" = this scene sets none
    std::vector<SpotRow> spots;
    std::vector<Placement> extras;
    // Clips of the view that lie over the spots, under the zoom-out button.
    std::vector<Placement> over;
    // Runs as a spot zooms in (true) and as the view zooms out again (false).
    std::function<void(Clip& view, bool zoomed)> on_zoom;
    // Runs when the zoom-out button is tapped, before the fade's wait.
    std::function<void(GameDocument&)> on_back;
};

// One inventory item "md" id.
struct ItemRow {
    int id = 0;
    std::string art;       // as the bar shows it; selected, it also glows
    double park_x = -500;  // where it waits, outside the visible bar, until given
    double park_y = 0;
    // Children of the item clip (marks that a game shows on the item).
    std::vector<Placement> parts;
};

// The inventory bar `pannals`: where it lies, its slot markers "nn" 0, 1, …
// (in the coordinates of its item layer `content`) and the part of `content`
// that shows at one time.
struct BarRow {
    double x = 0, y = 0;
    std::vector<Point> slots;
    Rect window;  // in the bar's coordinates
    std::string art;  // the bar's backdrop
};

// The close-up panel `panel`: frame 1 closed, frames 2 and up item close-ups.
struct PanelRow {
    double x = 0, y = 0;             // where the layout places it (open, where its state is not saved)
    std::vector<std::string> art;    // art of frames 1, 2, … (frame 1 normally "")
    std::vector<Placement> parts;    // hotspots and pieces of the close-up frames
    double close_x = 0, close_y = 0; // its close button `btn`, on every frame
};

// A row of the close-up rule: tapping one of `items` shows panel frame
// `frame`, unless the panel shows one of `blocked_by` or `unless_any` holds
// (an empty AnyOf never holds, so it blocks nothing); `on_open` runs as it opens.
struct CloseUpRow {
    std::vector<int> items;
    int frame = 0;
    std::vector<int> blocked_by;
    AnyOf unless_any;
    std::function<void(GameDocument&)> on_open;
};

struct GameContent {
    std::vector<SceneRow> scenes;
    std::vector<ItemRow> items;
    BarRow bar;
    PanelRow panel;
    std::vector<CloseUpRow> close_ups;
    // The second panel `panel1` (games whose panel state is not saved): its frames' art; item
    // close-ups open only while it shows frame 1.
    std::vector<std::string> panel1_art{""};
    std::vector<Placement> panel1_parts;

    const SceneRow* scene(std::string_view label) const {
        for (const SceneRow& s : scenes)
            if (s.label == label) return &s;
        return nullptr;
    }
    const ItemRow* item(int id) const {
        for (const ItemRow& i : items)
            if (i.id == id) return &i;
        return nullptr;
    }
    // Whether selecting item `id` can open a close-up of it (the bar marks it so).
    bool opensCloseUp(int id) const {
        for (const CloseUpRow& row : close_ups)
            for (int i : row.items)
                if (i == id) return true;
        return false;
    }
};

// The framework's standard bars: slot markers a page at a time, the window
// showing one page. `per_page` markers on each of `pages` pages. The upright
// bar is 500 high, the sliding one 96: keep them clear of the banner advert
// along the stage's bottom 50 (upright at y 84, sliding at y 490).
BarRow verticalBar(double x, double y, int per_page, int pages);    // 380 a page
BarRow horizontalBar(double x, double y, int per_page, int pages);  // 320.5 a page

}  // namespace et
