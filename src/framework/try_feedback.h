#pragma once
// Every try at a lock or with an item is answered. A wrong item or a wrong
// code gives a short shake with a red glow and the soft "nope"; a right
// answer that its lock cannot take yet (a clue not seen, a step not done)
// says so in a line on screen, the same line any short answer in words uses ("It is too high to
// reach"). None of it changes a flag, a score or a saved field, and it locks
// no input: a tap during a shake is a tap like any other.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clip.h"
#include "platform/scheduler.h"

namespace et {

class GameDocument;

inline constexpr const char* kStillMissing = "Something is still missing here";
inline constexpr const char* kNeedsAnItem = "Something could be used here";

// What a try came to, as far as the lock's own rule can tell.
enum class TryResult {
    Partial,  // not a whole answer yet: nothing is said
    Wrong,    // a whole answer, and not the right one
    Right,
};

// The document's share: one shake and one line at a time. A new shake puts
// the clip shaken before back where it was first.
class TryFeedback {
public:
    static constexpr TimeMs kShakeStepMs = 40;
    static constexpr TimeMs kLineMs = 2500;

    explicit TryFeedback(GameDocument& doc) : doc_(doc) {}
    ~TryFeedback();
    TryFeedback(const TryFeedback&) = delete;
    TryFeedback& operator=(const TryFeedback&) = delete;

    void refuse(Clip& shaken);
    // Shows `text` in the line for kLineMs; a new line replaces the one showing.
    void say(const std::string& text);
    // The same, for a right answer told to wait (counted for scripts).
    void tell(const std::string& text);
    // Ends the shake at once, the clip back in place (the document's clean-ups).
    void settle();

    // For scripts: "refusedTries", "lastRefused" (the shaken clip's name),
    // "shaking", "waitingTold" (how many lines were shown).
    std::optional<nlohmann::json> field(std::string_view name) const;

private:
    void step();
    Clip* shaken() const;

    GameDocument& doc_;
    Clip* shaken_ = nullptr;
    std::weak_ptr<void> shaken_alive_;
    // Where the clip stands without the shake, and where the shake last put it: a clip
    // placed anew meanwhile (the bar's layout, a zoom) takes that place as its own.
    double base_x_ = 0, shaken_x_ = 0;
    std::optional<Glow> base_glow_;
    std::size_t step_ = 0;
    TimerHandle shake_timer_, line_timer_;
    int refused_ = 0, told_ = 0;
    std::string last_refused_;
};

// A wrong code, sequence or pattern: `lock` shakes, with the soft "nope".
void refuseTry(Clip& lock);
// An item used where it does not fit: the selected item shakes in the bar
// (with nothing selected, the place tapped does, or a line says so where the
// place has no picture of its own to shake), with the soft "nope".
void refuseItem(Clip& place);
// A right answer that the lock cannot take yet: a short line says so.
void tellStillWaiting(const Clip& lock, const std::string& text = kStillMissing);
// Any other short answer in words, in the same line; `from` is any clip of the game.
void sayLine(const Clip& from, const std::string& text);
// The line's clip, as the document shows it (for checks of what fits on it).
std::unique_ptr<Clip> feedbackLineClip();
// Answers a try at `lock` by its result: a wrong one is refused, a right one
// that is not `ready` is told to wait. True when the lock may open.
bool answerTry(Clip& lock, TryResult result, bool ready);

}  // namespace et
