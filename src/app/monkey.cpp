#include "app/monkey.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/clip_paths.h"
#include "app/play_screen_lines.h"
#include "app/script_runner.h"
#include "app/script_taps.h"
#include "framework/game_document.h"
#include "platform/fields.h"
#include "platform/store.h"

namespace et {

namespace {

// What the monkey can see of the app between events.
struct Look {
    std::vector<Point> targets;     // where a finger would tap something that takes taps
    std::vector<Point> in_game;     // those of them inside the hosted game
    std::vector<std::string> drag_ends;  // paths that name exactly one tappable clip
    std::vector<int> held;          // the items in the bar
};

void collectTargets(Runtime& rt, Clip* root, Clip* game, Clip& c, bool inside_game, Look& look) {
    if (!c.shownOnStage()) return;
    inside_game = inside_game || &c == game;
    if (c.hasListeners(EventType::Tap) || c.hasListeners(EventType::Press)) {
        if (Result<Point> p = aimAt(rt, c); p && reaches(rt, c, p.value())) {
            look.targets.push_back(p.value());
            if (inside_game) look.in_game.push_back(p.value());
            const std::string path = pathOf(c);
            if (matchPath(root, game, path).size() == 1) look.drag_ends.push_back(path);
        }
    }
    for (const auto& k : c.children()) collectTargets(rt, root, game, *k, inside_game, look);
}

Look lookAt(ScriptHost& host) {
    Look look;
    Runtime& rt = host.runtime();
    Clip* root = rt.stage.root();
    if (!root || host.ended()) return look;
    collectTargets(rt, root, host.gameDocument(), *root, false, look);
    if (Clip* game = host.gameDocument())
        if (auto order = game->field("order"); order && order->is_array())
            for (const auto& n : *order)
                if (n.is_number_integer()) look.held.push_back(n.get<int>());
    return look;
}

std::string number(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// One random event as a script line.
std::string nextEvent(std::mt19937_64& rng, const Look& look, bool ended) {
    if (ended) return "restart";
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    const unsigned roll = static_cast<unsigned>(rng() % 100);
    if (roll < 45 && !look.targets.empty()) {
        // Mostly the game's own buttons and spots, so that a game is played
        // rather than left at its first screen.
        const std::vector<Point>& from = !look.in_game.empty() && rng() % 10 < 9 ? look.in_game : look.targets;
        const Point p = from[pick(from.size())];
        return "tap-at " + number(p.x) + " " + number(p.y);
    }
    if (roll < 55) return "tap-at " + std::to_string(rng() % 960) + " " + std::to_string(rng() % 640);
    if (roll < 63 && !look.held.empty()) return "item " + std::to_string(look.held[pick(look.held.size())]);
    if (roll < 66 && look.drag_ends.size() >= 2)
        return "drag " + look.drag_ends[pick(look.drag_ends.size())] + " " + look.drag_ends[pick(look.drag_ends.size())];
    if (roll < 88) {
        static const TimeMs waits[] = {0, 33, 100, 500, 1100, 3000, 10000};
        return "wait " + std::to_string(waits[pick(std::size(waits))]);
    }
    if (roll < 99 || rng() % 4 != 0) {
        static const char* events[] = {"deactivate", "activate", "back", "key", "escape", "network-off", "network-on", "invoke"};
        return std::string("event ") + events[pick(std::size(events))];
    }
    return "restart";
}

// An item in the bar whose taken flags are all unset, in `taken` (the live
// state or a saved record): a load would offer its pick-up again.
template <class IsSet>
std::string barAgainstFlags(const GameDocument& doc, const std::vector<int>& bar, IsSet taken, const char* where) {
    for (int n : bar) {
        // By their record keys: the saved record is read as well as the state.
        std::vector<std::string> flags;
        for (const Flag& f : doc.takenFlagsOf(n)) flags.push_back(f.field().nameIn(doc.state()));
        if (flags.empty() || std::any_of(flags.begin(), flags.end(), taken)) continue;
        return std::string(where) + " holds item " + std::to_string(n) + " but not its flag \"" + flags.front() +
               "\"";
    }
    return {};
}

// Every saved game in the data folder loads whole, and the hosted game's
// saved bar agrees with its saved taken flags.
std::string savesLoad(const std::filesystem::path& dir, const GameDocument* doc) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".json" || !entry.is_regular_file(ec)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const std::string name = entry.path().filename().string();
        Result<nlohmann::json> record = parseRecord(bytes);
        if (!record) return "the saved game " + name + " does not load: it " + record.error();
        if (!doc || name != std::string(doc->state().storeName()) + ".json") continue;
        const nlohmann::json& saved = record.value();
        std::vector<int> bar;
        if (auto it = saved.find("array"); it != saved.end() && it->is_array())
            for (const auto& n : *it)
                if (n.is_number_integer()) bar.push_back(n.get<int>());
        auto taken = [&saved](const std::string& f) { return saved.value(f, nlohmann::json()) == true; };
        if (std::string broken = barAgainstFlags(*doc, bar, taken, ("the saved bar of " + name).c_str());
            !broken.empty())
            return broken;
    }
    return {};
}

// Longer than any animation that locks a game's input (a page of the bar
// slides for a second, a scene loads for one), with room for a few in a row.
constexpr TimeMs kLongestLockMs = 3000;

// Between animations on a scene, every held item stands on one of the bar's slots (on
// its page or another): one left at its parking place is held but cannot be
// seen or tapped.
std::string heldItemOffTheBar(const GameDocument& doc) {
    const std::vector<Point>& slots = doc.layout().content.bar.slots;
    for (int n : doc.order()) {
        const Clip* item = doc.itemClip(n);
        if (!item) continue;
        const bool on_a_slot = std::any_of(slots.begin(), slots.end(), [item](const Point& p) {
            return std::abs(item->x() - p.x) < 0.5 && std::abs(item->y() - p.y) < 0.5;
        });
        if (!on_a_slot)
            return "item " + std::to_string(n) + " is held but stands off the bar, at (" + number(item->x()) + ", " +
                   number(item->y()) + ")";
    }
    return {};
}

// The invariants that hold after every event; empty when they all do.
class Invariants {
public:
    std::string check(ScriptHost& host) {
        if (host.ended()) return {};
        Clip* root = host.runtime().stage.root();
        if (!root) return {};
        for (const char* clock : {"runningCountdowns", "runningScoreClocks"})
            if (auto n = root->field(clock); n && n->is_number() && n->get<double>() > 1)
                return std::string("more than one clock running: ") + clock + " = " + n->dump();
        Clip* game = host.gameDocument();
        if (std::string broken = savesLoad(host.dataDir(), dynamic_cast<const GameDocument*>(game)); !broken.empty())
            return broken;
        if (!game) {
            game_ = nullptr;
            return {};
        }
        if (const auto* doc = dynamic_cast<const GameDocument*>(game)) {
            const FieldSet& state = doc->state().fields();
            auto taken = [&state](const std::string& f) { return state.get(f) == nlohmann::json(true); };
            if (std::string broken = barAgainstFlags(*doc, doc->order(), taken, "the bar"); !broken.empty())
                return broken;
        }
        if (auto order = game->field("order"); order && order->is_array()) {
            std::set<std::string> seen;
            for (const auto& n : *order)
                if (!seen.insert(n.dump()).second) return "item " + n.dump() + " twice in the bar: " + order->dump();
        }
        // Only on a scene, with nothing moving (items slide in with input on; a
        // refused item swings off its slot for half a second): elsewhere the bar
        // is not laid out.
        const auto shaking = game->field("shaking");
        if (const auto* doc = dynamic_cast<const GameDocument*>(game);
            doc && game->inputEnabled() && !host.runtime().tweens.active() &&
            doc->isSceneFrame(doc->currentFrame()) && !(shaking && *shaking == nlohmann::json(true)))
            if (std::string lost = heldItemOffTheBar(*doc); !lost.empty()) return lost;
        if (auto score = game->field("score"); score && score->is_number()) {
            const double now = score->get<double>();
            if (game == game_ && now < score_)
                return "the score fell from " + number(score_) + " to " + number(now) + " during a game";
            score_ = now;
        }
        // A game whose input stays locked past every animation can no longer be played.
        // Timed from the first check that saw it locked, so a lock that began
        // late in a long wait is not taken for one as long as the wait.
        const TimeMs now = host.runtime().now_ms();
        if (game->inputEnabled() || game != game_) {
            seen_locked_ = false;
        } else if (!seen_locked_) {
            seen_locked_ = true;
            locked_since_ = now;
        } else if (now - locked_since_ > kLongestLockMs) {
            return "the game's input has been locked for " + std::to_string(now - locked_since_) + " ms";
        }
        game_ = game;
        return {};
    }
    // A restart or a game left: the next game's score starts afresh.
    void forget() { game_ = nullptr; }

private:
    const Clip* game_ = nullptr;
    double score_ = 0;
    bool seen_locked_ = false;  // the last check saw the game's input locked
    TimeMs locked_since_ = 0;   // when a check first saw it locked
};

}  // namespace

bool runMonkey(ScriptHost& host, const MonkeyOptions& options, std::ostream& out, std::ostream& err) {
    std::mt19937_64 rng(options.seed);
    ScriptRunner runner(host, out);
    std::vector<std::string> lines{"# the monkey, seed " + std::to_string(options.seed)};
    auto replay = [&] {
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        return text;
    };
    auto fail = [&](const std::string& why) {
        err << "monkey: seed " << options.seed << ", event " << lines.size() - 1 << ": " << why
            << "\nmonkey: this script replays it:\n"
            << replay();
        return false;
    };
    // Into a new game of the slot first, as a player would go.
    if (options.slot >= 1 && options.slot <= 3) {
        std::vector<std::string> start{"ads unsupported interstitial"};
        for (std::string& line : linesToPlayScreen("m" + std::to_string(options.slot))) start.push_back(std::move(line));
        for (const std::string& l : start) {
            lines.push_back(l);
            std::ostringstream why;
            if (!runner.run(l, "monkey", why)) return fail("could not start the game: " + why.str());
        }
    }
    Invariants invariants;
    long long refused = 0, games = 0;
    const Clip* last_game = nullptr;
    for (long long i = 0; i < options.events; ++i) {
        const std::string line = nextEvent(rng, lookAt(host), host.ended());
        lines.push_back(line);
        std::ostringstream why;
        // A line the app refuses (a drag from what is now covered, an item not held) is a
        // player's miss, not a fault: only the invariants and the run itself count.
        if (!runner.run(line, "monkey", why)) {
            // Kept in the replay as a comment: run, it would stop the replay where the monkey went on.
            ++refused;
            lines.back() = "# refused: " + line;
        }
        if (Clip* g = host.ended() ? nullptr : host.gameDocument(); g && g != last_game) ++games;
        last_game = host.ended() ? nullptr : host.gameDocument();
        if (line == "restart") invariants.forget();
        if (const std::string broken = invariants.check(host); !broken.empty()) return fail(broken);
    }
    out << "monkey: " << options.events << " events (" << refused << " refused as a player's misses, " << games
        << " games hosted), seed " << options.seed << ", every invariant held" << std::endl;
    return true;
}

}  // namespace et
