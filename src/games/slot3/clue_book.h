#pragma once
// The garden house's clue book. Each clue the
// player has seen becomes one entry of the document's `clueArr`, drawn as a
// page of its own; the book pages through them.
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"

namespace et {
class GameDocument;
}

namespace et::slot3 {

// The clues in the order their pages are drawn; the first entry of `clueArr`
// (an empty text) is the book's cover.
const std::vector<std::string>& clueNames();
// Keeps a clue the player has just seen (once) and opens the book at it next time.
void keepClue(GameDocument& doc, const std::string& name);
// The page frame of an entry of `clueArr`: 1 the cover, 2 … a clue; a name the
// game does not know (a damaged record) shows the cover.
int pageFrame(const std::string& entry);

std::unique_ptr<Clip> clueViewer();
// The book does not open over a close-up: its button looks inactive meanwhile.
void dimClueButton(Clip& viewer, bool zoomed);

}  // namespace et::slot3
