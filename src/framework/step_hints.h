#pragma once
// Step tips: the `tip_btn` beside the walkthrough's hint button opens the
// dialog `tip_dialog` on the first step of the game's solve order not yet
// done, at the highest level taken for it so far (the first, taken as it
// opens); "Another tip" `tip_more` takes the next level, up to the answer.
// Tips touch no flag, score or clock. The levels taken are kept in the store
// "hints" (one entry per game's store name: {step id: level}), never in the
// game's record, so a resumed game still counts them and a new game forgets
// them; the document answers their sum as its field `hintsTaken`.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/solve_order.h"
#include "platform/clip.h"

namespace et {

class GameDocument;
class Store;

inline constexpr const char* kHintsStore = "hints";

class StepHints {
public:
    explicit StepHints(GameDocument& doc) : doc_(doc) {}

    // The game's table; none (missing or damaged file): no tip is offered.
    void setOrder(std::shared_ptr<const SolveOrder> order) { order_ = std::move(order); }
    const SolveOrder* order() const { return order_.get(); }

    // The levels taken in this game, over every step.
    int hintsTaken() const;
    // The level taken for one step (0: none yet).
    int levelTaken(std::string_view step_id) const;
    // A new game: every level taken is forgotten.
    void forget();

    // The tip button and the dialog on a scene frame (the button shows only with a table).
    void sceneShown();
    void open();
    void takeNext();
    void close();

    // `hintsTaken`, and `tipStep` (the step the dialog shows, "" while closed) for scripts.
    std::optional<nlohmann::json> field(std::string_view name) const;

private:
    Store* store() const;
    nlohmann::json gameEntry() const;
    void setLevel(const std::string& step_id, int level);
    void show(const SolveStep& step, int level);

    GameDocument& doc_;
    std::shared_ptr<const SolveOrder> order_;
    std::string shown_step_;
};

// The dialog's words: its heading row and the tip's box (for the fit tests).
struct TipDialogLayout {
    Rect heading{220, 206, 520, 40};
    double heading_size = 26;
    Rect words{236, 262, 488, 150};
    double words_size = 23;
    int max_rows = 5;
};
inline constexpr TipDialogLayout kTipDialog{};

// The dialog, hidden, with its heading `tip_heading`, words `tip_text` and buttons.
std::unique_ptr<Clip> tipDialogClip();
// "Tip 2 of 3: what to do".
std::string tipHeading(int level);

}  // namespace et
