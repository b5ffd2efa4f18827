#pragma once
// The saved game: writing the whole record, reading it back safely (a
// damaged value loads as its default, the bar is made to agree with the
// flags), and finding the scene it resumes.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/game_flags.h"

namespace et {

class GameDocument;

class SavedGame {
public:
    explicit SavedGame(GameDocument& doc) : doc_(doc) {}

    // The whole record, in the declared order, flushed.
    void write();
    void load();
    std::optional<int> savedScene() const;
    static bool namesASceneFrame(const nlohmann::json& last_frame, int final_frame);
    // Shows the saved scene, or the first when the record names none.
    void showSavedScene();
    std::vector<Flag> takenFlagsOf(int item) const;

private:
    void sanitiseOrder(std::vector<int>& order) const;
    // A held item is a taken one: a record saying otherwise would offer its
    // pick-up again and put it in the bar twice.
    void markHeldItemsTaken();
    // An item the rows say is held but the loaded bar lost goes back in it.
    void restoreHeldItems();

    GameDocument& doc_;
};

}  // namespace et
