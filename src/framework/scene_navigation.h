#pragma once
// Scene navigation: the scene frames' script, the arrows between scenes, the
// first-scene set-up and the way a scene change happens (the layout's
// Transition and SceneArrows).
#include <functional>
#include <string>

namespace et {

// Where the scene arrows stand on every scene.
inline constexpr double kSceneArrowY = 260, kLeftArrowX = 112, kRightArrowX = 872;

class GameDocument;
class SceneView;
class SpotGroup;
struct SceneRow;

class SceneNavigation {
public:
    explicit SceneNavigation(GameDocument& doc) : doc_(doc) {}

    SceneView* view() const;
    SpotGroup* spotGroup() const;
    // The row of the scene shown, if a scene is.
    const SceneRow* currentScene() const;

    // The scene frame's script: the set-up on first entry, the arrows, the frame kept.
    void sceneFrame(int frame);
    // Runs `then` the layout's way: at once, or behind the fade.
    void transition(std::function<void()> then);

    void right();
    void left();
    void back();
    void down();
    void removeArrowHandlers();

private:
    // The set-up of the first scene shown after a start or a load, once.
    void setUpFirstScene();
    void armSceneButtons();
    // Zoomed exactly when a spot is.
    void restoreZoomState();
    void armFadeAndBackArrow();
    void showArrowsFor(const SceneRow& row);
    void showChainArrows(const SceneRow& row, bool zoomed);
    void showRowArrows(const SceneRow& row, bool zoomed);
    void goTo(const std::string& target);

    GameDocument& doc_;
};

}  // namespace et
