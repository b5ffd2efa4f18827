#pragma once
// The scene view (instance `view` on every scene frame) with its zoom-out
// button `Down_btn` and its spot group `dor`, whose spots `m1`, `m2`, …
// zoom into their close-ups. The zoom state lives in the state class
// (`TopCount`, `HitClip`), so a scene left or a game saved while zoomed comes
// back zoomed.
#include <memory>
#include <string>
#include <vector>

#include "framework/game_content.h"
#include "platform/clip.h"

namespace et {

class GameDocument;

// A spot: frame 1 its look at scene scale, frame 2 its close-up, frames 3
// and up its later looks. The close-up is drawn at the view's origin, the
// other frames where the spot lies in the scene.
class SpotClip : public Clip {
public:
    explicit SpotClip(Timeline timeline);
    // What the spot group keeps on each spot.
    int num = 0;
    bool select = false;
    std::size_t ind = 0;
    // Where the spot lies in the scene, and where its close-up is drawn.
    Point scene_at;
    Point closeup_at{0, 0};

    std::optional<nlohmann::json> field(std::string_view name) const override;
};

// A plain spot: one picture per frame ("" shows nothing), stopped on frame 1.
std::unique_ptr<SpotClip> spotOfArt(const std::vector<std::string>& frame_art);

class SpotGroup : public Clip {
public:
    SpotGroup(GameDocument& doc, const SceneRow& row);

    SpotClip* spot(int k) const;
    const std::vector<SpotRow>& rows() const { return row_.spots; }
    bool closed(const SpotRow& row) const;

    void MoveFuns1();
    void clipFuns1();
    // A tap on spot k.
    void spotTapped(int k);
    void setFun(int k);
    void tween_fun();
    void endFun();
    void endFun1();

private:
    void zoomIn(SpotClip& s);
    void zoomOut(bool back_to_first_frame);
    Clip* downButton() const;
    // What a player taps to open the spot of this row.
    Clip* tapTarget(const SpotRow& r) const;

    GameDocument& doc_;
    const SceneRow& row_;
};

class SceneView : public Clip {
public:
    SceneView(GameDocument& doc, const SceneRow& row);
    SpotGroup* dor() const { return childAs<SpotGroup>("dor"); }
    void dfun();

private:
    GameDocument& doc_;
    const SceneRow& row_;
};

}  // namespace et
