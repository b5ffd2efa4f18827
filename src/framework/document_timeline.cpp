// The game document's timeline: its pages, one scene frame per scene row,
// and the clips the framework places on the scene frames (scene view,
// arrows, bar, panels, pick-up display, fade) from the game's rows.
#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/inventory_bar.h"
#include "framework/new_game_ask.h"
#include "framework/scene_navigation.h"
#include "framework/scene_view.h"
#include "framework/step_hints.h"
#include "platform/stage.h"

namespace et {

namespace {

// The round buttons every game screen carries, in a row at the top right.
constexpr double kTopRowY = 6;
constexpr double kTopRowX[] = {584, 660, 736, 812, 888};
constexpr double kTopRowStep = 76;
// Left of the shell's countdown pill (x 330), which covers the row's middle.
constexpr double kEyeX = 330 - kTopRowStep;

// The fade: clear on frame 1, black on frame 2, clear again by frame 22.
std::unique_ptr<Clip> fadeClip(GameDocument& doc) {
    auto c = std::make_unique<Clip>(Timeline{.frames = 22, .art = {{1, "framework/fade"}}});
    Clip* raw = c.get();
    raw->setInputEnabled(false);  // it never takes a tap, whatever it shows
    raw->setFrameScript(1, [raw] { raw->stop(); });
    raw->setFrameScript(2, [&doc] { doc.DisabledFunc(); });
    raw->setFrameScript(21, [&doc] { doc.EnabledFunc(); });
    // It ends out of sight, so its clear picture covers no tap.
    raw->setFrameScript(22, [raw] {
        raw->stop();
        raw->setVisible(false);
    });
    raw->setEveryFrameScript([raw](int frame) { raw->setAlpha(frame <= 1 || frame >= 22 ? 0.0 : (22 - frame) / 20.0); });
    return c;
}

std::unique_ptr<Clip> panelClip(const PanelRow& row, bool close_button) {
    Timeline tl{.frames = static_cast<int>(std::max<std::size_t>(row.art.size(), 1))};
    for (std::size_t i = 0; i < row.art.size(); ++i) tl.art[static_cast<int>(i) + 1] = row.art[i];
    tl.placements = row.parts;
    // The close button is there on every frame, so it can be wired once;
    // on the closed frame it is out of sight.
    if (close_button)
        tl.placements.push_back(placeArt({.name = "btn", .art = "framework/panel_close", .x = row.close_x, .y = row.close_y}));
    auto c = std::make_unique<Clip>(std::move(tl));
    Clip* raw = c.get();
    raw->setFrameScript(1, [raw] { raw->stop(); });
    raw->setEveryFrameScript([raw](int frame) {
        if (Clip* btn = raw->child("btn")) btn->setVisible(frame != 1);
        if (Clip* cover = raw->parent() ? raw->parent()->child("panel_cover") : nullptr) cover->setVisible(frame != 1);
    });
    return c;
}

// A dim veil: the scene shows through it, plainly behind the close-up.
std::unique_ptr<Clip> panelCover() {
    auto c = std::make_unique<Clip>(Timeline{.art = {{1, "framework/fade"}}});
    c->setAlpha(0.35);
    c->setHitArea(Rect{0, 0, Stage::kWidth, Stage::kHeight});
    c->focusable = false;
    return c;
}

std::unique_ptr<Clip> calledClip(const GameLayout& L) {
    Timeline tl{.frames = std::max(L.total, 1)};
    for (int n = 1; n <= L.total; ++n)
        if (const ItemRow* row = L.content.item(n)) tl.art[n] = row->art;
        else tl.art[n] = "";
    auto c = std::make_unique<Clip>(std::move(tl));
    Clip* raw = c.get();
    raw->setInputEnabled(false);
    raw->setFrameScript(1, [raw] { raw->stop(); });
    return c;
}

}  // namespace

Timeline GameDocument::timelineOf(const GameLayout& L, GameDocument* self) {
    const int scenes = static_cast<int>(L.content.scenes.size());
    const int first_scene = kFirstScene;
    const int final_frame = kFirstScene + scenes;
    const int last_scene = final_frame - 1;
    const std::string dir = L.art_dir + "/";
    const bool back_arrow = L.scene_arrows == SceneArrows::RightAndBack;
    const bool panel_saved = L.panel_persistence == PanelPersistence::Saved;
    Timeline tl{.frames = final_frame};
    tl.labels = {{kPlayPage, "playpage"}, {kInstructions, "instrcutionpage"}, {final_frame, "finalpages"}};
    tl.art = {{1, ""}, {kPlayPage, dir + "playpage"}, {kInstructions, dir + "instructions"},
              {final_frame, dir + "final"}};
    for (int i = 0; i < scenes; ++i) {
        const int frame = kFirstScene + i;
        tl.labels[frame] = L.content.scenes[i].label;
        tl.art[frame] = dir + "room_" + L.content.scenes[i].label;
        // Rows are read when the frame is shown, from the document's own copy.
        tl.placements.push_back(Placement{
            .name = "view",
            .make = [self, i] { return std::make_unique<SceneView>(*self, self->layout_.content.scenes[i]); },
            .first = frame,
            .last = frame});
    }
    auto onScenes = [&](Placement p) {
        p.first = first_scene;
        p.last = last_scene;
        return p;
    };
    tl.placements.push_back(onScenes(placeArt({.name = "Left_btn", .art = "shell/arrow_left", .x = kLeftArrowX, .y = kSceneArrowY, .visible = !back_arrow})));
    tl.placements.push_back(onScenes(placeArt({.name = "Right_btn", .art = "shell/arrow_right", .x = kRightArrowX, .y = kSceneArrowY})));
    // The document's own zoom-out button only plays the button sound; the
    // scene view's `Down_btn` zooms out.
    tl.placements.push_back(onScenes(placeArt({.name = "Down_btn", .art = "shell/arrow_down", .x = 444, .y = 520, .visible = false})));
    if (back_arrow)
        tl.placements.push_back(onScenes(placeArt({.name = "next_bg", .art = "shell/arrow_left", .x = 8, .y = kSceneArrowY, .visible = false})));
    // While an item's close-up is open, the scene and its arrows under it take no tap; the
    // bar, the panel and the shell's buttons above it still do.
    tl.placements.push_back(onScenes(Placement{.name = "panel_cover", .make = [] { return panelCover(); }, .visible = false}));
    const BarRow& bar = L.content.bar;
    tl.placements.push_back(onScenes(Placement{.name = "pannals", .make = [self] { return std::make_unique<InventoryBar>(*self); },
                                               .x = bar.x, .y = bar.y}));
    if (!panel_saved)
        tl.placements.push_back(onScenes(Placement{.name = "panel1", .make = [self] {
                                                       PanelRow row{.art = self->layout_.content.panel1_art,
                                                                    .parts = self->layout_.content.panel1_parts};
                                                       return panelClip(row, false);
                                                   }}));
    const PanelRow& panel = L.content.panel;
    tl.placements.push_back(onScenes(Placement{
        .name = "panel",
        .make = [self] { return panelClip(self->layout_.content.panel, self->layout_.panel_close_button); },
        // A panel whose open state is saved waits off stage while closed.
        .x = panel_saved ? 1000 : panel.x,
        .y = panel_saved ? 0 : panel.y}));
    tl.placements.push_back(onScenes(Placement{.name = "called", .make = [self] { return calledClip(self->layout_); }, .x = -500}));
    if (L.clock_label)
        // The old clock label reads 0:0 for ever; the shell shows the real countdown.
        tl.placements.push_back(onScenes(Placement{.name = "tmt", .make = [] {
                                                       auto c = std::make_unique<Clip>();
                                                       c->addChild(textClip(Rect{0, 0, 120, 32}, TextStyle{.size = 20}))
                                                           .setName("timer_txt");
                                                       return c;
                                                   },
                                                   .x = -500}));
    if (L.transition == Transition::Fade)
        tl.placements.push_back(onScenes(Placement{.name = "BlackTween", .make = [self] { return fadeClip(*self); }}));
    const std::vector<Placement> pages = {
        placeArt({.name = "play_btn", .art = "shell/btn_new_game", .first = kPlayPage, .last = kPlayPage, .x = 350, .y = 340}),
        Placement{.name = "loadbtn",
                  .make = [] { return framesClip({"shell/btn_resume", ""}); },
                  .first = kPlayPage, .last = kPlayPage, .x = 350, .y = 440},
        placeArt({.name = "next_btns", .art = "shell/btn_start", .first = kInstructions, .last = kInstructions, .x = 360, .y = 472}),
        placeArt({.name = "total_txt", .art = "", .first = final_frame, .last = final_frame}),
        placeArt({.name = "hints_txt", .art = "", .first = final_frame, .last = final_frame}),
        placeArt({.name = "again_btn", .art = "shell/btn_again", .first = final_frame, .last = final_frame, .x = 230, .y = 440}),
        placeArt({.name = "nxtset", .art = "shell/btn_next_game", .first = final_frame, .last = final_frame, .x = 490, .y = 440}),
        // Held, the eye outlines every control in reach.
        placeArt({.name = "eye_btn", .art = "shell/btn_reveal", .first = kPlayPage, .last = last_scene, .x = kEyeX, .y = kTopRowY}),
        placeArt({.name = "walk_btn", .art = "shell/btn_hint", .first = kPlayPage, .last = last_scene, .x = kTopRowX[0], .y = kTopRowY}),
        // The step tip beside it, in the scenes only; shown once the game has its solve order.
        placeArt({.name = "tip_btn", .art = "shell/btn_tip", .first = first_scene, .last = last_scene,
                  .x = kTopRowX[0] - kTopRowStep, .y = kTopRowY, .visible = false}),
        // Frame 2: music and effects both off.
        Placement{.name = "mute_btn",
                  .make = [] { return framesClip({"shell/btn_sound", "shell/btn_sound_off"}); },
                  .first = kPlayPage, .last = last_scene, .x = kTopRowX[1], .y = kTopRowY},
        placeArt({.name = "more_btn", .art = "shell/btn_more", .first = kPlayPage, .last = final_frame, .x = kTopRowX[2], .y = kTopRowY}),
        placeArt({.name = "rateBtn", .art = "shell/btn_rate", .first = kPlayPage, .last = final_frame, .x = kTopRowX[3], .y = kTopRowY}),
        placeArt({.name = "hm_btn", .art = "shell/btn_home", .first = kPlayPage, .last = last_scene, .x = kTopRowX[4], .y = kTopRowY}),
        newGameAskPlacement(kPlayPage),  // over everything on the play screen
        // Over everything in the scenes, the bar and the panel too.
        Placement{.name = "tip_dialog", .make = [] { return tipDialogClip(); }, .first = first_scene, .last = last_scene,
                  .visible = false},
    };
    tl.placements.insert(tl.placements.end(), pages.begin(), pages.end());
    return tl;
}

// ---------------------------------------------------------------- standard bars

BarRow verticalBar(double x, double y, int per_page, int pages) {
    BarRow bar{.x = x, .y = y, .window = Rect{10, 60, 80, InventoryBar::kPageY}, .art = "framework/bar_vertical"};
    const double step = InventoryBar::kPageY / per_page;
    for (int p = 0; p < pages; ++p)
        for (int i = 0; i < per_page; ++i)
            bar.slots.push_back({10, 60 + p * InventoryBar::kPageY + i * step + (step - 80) / 2});
    return bar;
}

BarRow horizontalBar(double x, double y, int per_page, int pages) {
    BarRow bar{.x = x, .y = y, .window = Rect{60, 8, InventoryBar::kPageX, 80}, .art = "framework/bar_horizontal"};
    const double step = InventoryBar::kPageX / per_page;
    for (int p = 0; p < pages; ++p)
        for (int i = 0; i < per_page; ++i)
            bar.slots.push_back({60 + p * InventoryBar::kPageX + i * step + (step - 80) / 2, 8});
    return bar;
}

}  // namespace et
