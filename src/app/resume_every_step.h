#pragma once
// --resume-every-step: after each script command that changed the hosted
// game, and once the game rests where its record can hold it, the game is
// saved, the app ended as the platform would and started again on the same
// data folder, and the game resumed as a player would (the level menu, the
// game's slot, the play screen's resume). The resumed game must be the game
// that was left, aspect by aspect (app/game_snapshot.h).
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_snapshot.h"
#include "platform/result.h"

namespace et {

class ScriptHost;

// Script lines after which no resume is made, each with the reason: a step
// whose state the record cannot hold, found by this check and reported.
struct ResumeSkip {
    int first = 0, last = 0;
    std::string why;
};

// A skip list: one range a line, "FIRST-LAST WHY" or "LINE WHY", `#` comments.
// Fails naming the line of a malformed entry.
Result<std::vector<ResumeSkip>> parseResumeSkips(const std::string& text);

class ResumeEveryStep {
public:
    explicit ResumeEveryStep(ScriptHost& host, std::vector<ResumeSkip> skips = {})
        : host_(host), skips_(std::move(skips)) {}

    // After each command of the script (at `line`): resumes when the game
    // changed since the last resume and can be resumed now; fails saying
    // what differs.
    Status afterCommand(int line);

    // How many times the game was resumed.
    std::size_t resumes() const { return resumes_; }

private:
    // The hosted game as it stands, if a game is hosted.
    std::optional<GameSnapshot> snapshot() const;
    Status resume(const GameSnapshot& left);
    Status play(const std::string& line);
    // An advert or the rating prompt over the app is put away as a player would.
    Status clearOverlays();

    // The skip list's entry for `line`, if any.
    const ResumeSkip* skipAt(int line) const;

    ScriptHost& host_;
    std::vector<ResumeSkip> skips_;
    std::optional<GameSnapshot> last_;  // the game after the last command, or as last resumed
    bool changed_ = false;              // it changed since the last resume
    std::size_t resumes_ = 0;
    std::ostringstream quiet_;          // the resume's own lines print nothing
};

}  // namespace et
