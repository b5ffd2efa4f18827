#include "app/resume_every_step.h"

#include "app/play_screen_lines.h"
#include "app/script_host.h"
#include "app/script_runner.h"
#include "framework/game_document.h"
#include "platform/house_ads.h"

namespace et {

namespace {

// A step of the game is a change the record holds: a saved field (the zoom
// and the last scene are saved fields too) or the bar's order. The clocks
// move the score and the countdown every second of play, which alone is no
// step; looks alone (a wheel turned, a lock's entry opened) are not kept by
// the record. Everything is still compared at the resume such a step makes.
bool sameStep(const GameSnapshot& a, const GameSnapshot& b) {
    auto held = [](const std::string& name) {
        return name.rfind("clip ", 0) != 0 && name != "@game.score" && name != "@game.timeCnt";
    };
    for (const auto& [name, value] : a) {
        if (!held(name)) continue;
        auto it = b.find(name);
        if (it == b.end() || it->second != value) return false;
    }
    for (const auto& [name, value] : b)
        if (held(name) && !a.count(name)) return false;
    return true;
}

// Longer than any animation after the play screen's resume (a faded scene
// change is well under a second).
constexpr int kSettleFrames = 150;

std::optional<int> lineNumber(const std::string& s) {
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int n = std::stoi(s);
    return n >= 1 ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

Result<std::vector<ResumeSkip>> parseResumeSkips(const std::string& text) {
    std::vector<ResumeSkip> skips;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos) continue;
        const std::size_t end = line.find_first_of(" \t", start);
        const std::string range = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t why_at = end == std::string::npos ? std::string::npos : line.find_first_not_of(" \t\r", end);
        const std::size_t dash = range.find('-');
        const std::optional<int> first = lineNumber(range.substr(0, dash));
        const std::optional<int> last = dash == std::string::npos ? first : lineNumber(range.substr(dash + 1));
        if (!first || !last || *last < *first || why_at == std::string::npos)
            return Error{"line " + std::to_string(number) + ": expected FIRST-LAST and a reason"};
        std::string why = line.substr(why_at);
        while (!why.empty() && (why.back() == ' ' || why.back() == '\t' || why.back() == '\r')) why.pop_back();
        skips.push_back({*first, *last, why});
    }
    return skips;
}

const ResumeSkip* ResumeEveryStep::skipAt(int line) const {
    for (const ResumeSkip& s : skips_)
        if (line >= s.first && line <= s.last) return &s;
    return nullptr;
}

std::optional<GameSnapshot> ResumeEveryStep::snapshot() const {
    if (host_.ended()) return std::nullopt;
    const auto* doc = dynamic_cast<const GameDocument*>(host_.gameDocument());
    if (!doc) return std::nullopt;
    return snapshotGame(*doc);
}

Status ResumeEveryStep::afterCommand(int line) {
    const std::optional<GameSnapshot> now = snapshot();
    if (!now) {
        last_.reset();
        return {};
    }
    // last_ is the game as last resumed (or first seen): a step is measured from there.
    if (!last_) last_ = now;
    if (sameStep(*last_, *now)) return {};
    if (const ResumeSkip* skip = skipAt(line)) {
        host_.runtime().log.line("resume-every-step: no resume after line " + std::to_string(line) + ": " + skip->why);
        return {};
    }
    const auto* doc = dynamic_cast<const GameDocument*>(host_.gameDocument());
    // Not yet where the record can hold it: the resume waits for a later command.
    if (!whyNotResumable(host_.runtime(), *doc).empty()) return {};
    if (Status s = resume(*now); !s) return s;
    last_ = snapshot();
    return {};
}

Status ResumeEveryStep::clearOverlays() {
    HouseAds* ads = host_.houseAds();
    if (!ads) return {};
    if (ads->shown(AdKind::Rating))
        if (Status s = ads->pressRating(HouseAds::RatingButton::Never); !s) return s;
    // An interstitial's close button is up after 3 s.
    if (ads->shown(AdKind::Interstitial)) {
        ScriptRunner runner(host_, quiet_);
        std::ostringstream err;
        if (!runner.run("wait 3000", "resume", err)) return Error{err.str()};
        if (Status s = ads->dismiss(); !s) return s;
    }
    return {};
}

Status ResumeEveryStep::play(const std::string& line) {
    if (Status s = clearOverlays(); !s) return Error{"resuming, before `" + line + "`: " + s.error()};
    ScriptRunner runner(host_, quiet_);
    std::ostringstream err;
    if (runner.run(line, "resume", err)) return {};
    std::string why = err.str();
    if (!why.empty() && why.back() == '\n') why.pop_back();
    return Error{"resuming, `" + line + "` failed: " + why};
}

Status ResumeEveryStep::resume(const GameSnapshot& left) {
    Clip* root = host_.runtime().stage.root();
    const std::optional<nlohmann::json> slot = root ? root->field("tmc") : std::nullopt;
    if (!slot || !slot->is_string()) return Error{"resuming: the hosted game has no slot on the level menu"};
    std::vector<std::string> lines{"restart"};
    for (std::string& line : linesToPlayScreen(slot->get<std::string>())) lines.push_back(std::move(line));
    lines.push_back("tap @game/loadbtn");
    for (const std::string& line : lines)
        if (Status s = play(line); !s) return s;
    // Until the resumed game rests (a faded game fades in).
    std::string why = "no game is hosted";
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        if (Status s = clearOverlays(); !s) return s;
        const auto* doc = dynamic_cast<const GameDocument*>(host_.gameDocument());
        why = doc ? whyNotResumable(host_.runtime(), *doc) : "no game is hosted";
        if (why.empty()) break;
        if (Status s = play("wait 33"); !s) return s;
    }
    if (!why.empty()) return Error{"resumed, the game does not come to rest: " + why};
    ++resumes_;
    const std::optional<GameSnapshot> back = snapshot();
    if (!back) return Error{"resumed, no game is hosted"};
    if (std::string diff = snapshotDifferences(left, *back); !diff.empty())
        return Error{"saved, restarted and resumed here, the game differs: " + diff};
    return {};
}

}  // namespace et
