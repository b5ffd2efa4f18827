/*
 * Reads the ordered list of solving steps from a JSON file and finds the first one the game's
 * state has not yet completed. loadSolveOrder reads the file and parseSolveOrder checks it step by
 * step; one bad step rejects the whole order, which leaves a log line and a null result.
 * Afterwards firstOpenStep tests each step's conditions against fields fetched through the
 * caller's lookup.
 */
#include "framework/solve_order.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/file_system.h"
#include "platform/log.h"

namespace et {

namespace {

// A list of non-empty strings, or none if the value is anything else.
std::optional<std::vector<std::string>> stringList(const nlohmann::json& v) {
    // An empty array gives an empty list, not none, so a caller that needs entries must check for
    // that itself.
    if (!v.is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const nlohmann::json& s : v) {
        if (!s.is_string() || s.get_ref<const std::string&>().empty()) return std::nullopt;
        out.push_back(s.get<std::string>());
    }
    return out;
}

Result<SolveStep> parseStep(const nlohmann::json& j, std::size_t index) {
    const std::string where = "step " + std::to_string(index + 1);
    if (!j.is_object()) return Error{where + " is not an object"};
    SolveStep step;
    const auto id = j.find("id");
    if (id == j.end() || !id->is_string() || id->get_ref<const std::string&>().empty())
        return Error{where + " has no id"};
    step.id = id->get<std::string>();
    const auto done = j.find("done_when");
    std::optional<std::vector<std::string>> done_when = done == j.end() ? std::nullopt : stringList(*done);
    // An empty list is refused because stepDone would find it true at once and the step would
    // never be offered.
    if (!done_when || done_when->empty()) return Error{"step " + step.id + " says nothing of when it is done"};
    step.done_when = std::move(*done_when);
    // The order fixes the index in `texts`: 0 is "where", 1 is "what", 2 is "answer".
    const char* const keys[kHintLevels] = {"where", "what", "answer"};
    for (int i = 0; i < kHintLevels; ++i) {
        const auto t = j.find(keys[i]);
        if (t == j.end() || !t->is_string() || t->get_ref<const std::string&>().empty())
            return Error{"step " + step.id + " has no text \"" + keys[i] + "\""};
        step.texts[static_cast<std::size_t>(i)] = t->get<std::string>();
    }
    // Both lists are optional: a missing key leaves the step's list as it was, but a value of the
    // wrong type fails the step.
    for (auto [key, list] : {std::pair{"shows", &step.shows}, std::pair{"needs", &step.needs}}) {
        const auto it = j.find(key);
        if (it == j.end()) continue;
        std::optional<std::vector<std::string>> names = stringList(*it);
        if (!names) return Error{"step " + step.id + ": \"" + key + "\" is not a list of names"};
        *list = std::move(*names);
    }
    return step;
}

}  // namespace

const SolveStep* SolveOrder::step(std::string_view id) const {
    for (const SolveStep& s : steps)
        if (s.id == id) return &s;
    return nullptr;
}

Result<SolveOrder> parseSolveOrder(std::string_view bytes) {
    if (bytes.size() > kMaxSolveOrderBytes) return Error{"larger than " + std::to_string(kMaxSolveOrderBytes) + " bytes"};
    // No exceptions, and a nesting limit so a hostile file cannot recurse the parser deep.
    bool too_deep = false;
    // The outermost object has depth 0, the `steps` list 1, a step 2 and its `done_when` list 3,
    // so a limit of 8 leaves room. Refusing a value discards it without ending the parse, which is
    // why `too_deep` is kept apart and tested before is_discarded; otherwise deep nesting would be
    // reported as bad JSON.
    const nlohmann::json j = nlohmann::json::parse(
        bytes.begin(), bytes.end(),
        [&](int d, nlohmann::json::parse_event_t event, nlohmann::json&) {
            if (event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start)
                too_deep = too_deep || d > 8;
            return !too_deep;
        },
        false);
    if (too_deep) return Error{"nested too deep"};
    if (j.is_discarded()) return Error{"not JSON"};
    if (!j.is_object() || !j.contains("steps") || !j["steps"].is_array()) return Error{"no list \"steps\""};
    const nlohmann::json& list = j["steps"];
    if (list.empty()) return Error{"no steps"};
    if (list.size() > kMaxSolveSteps) return Error{"more than " + std::to_string(kMaxSolveSteps) + " steps"};
    SolveOrder order;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Result<SolveStep> step = parseStep(list[i], i);
        if (!step) return Error{step.error()};
        // Ids must be unique, since step() returns the first match and a second one could not be
        // reached.
        if (!ids.insert(step.value().id).second) return Error{"step " + step.value().id + " is listed twice"};
        order.steps.push_back(std::move(step.value()));
    }
    return order;
}

std::shared_ptr<const SolveOrder> loadSolveOrder(FileSystem& fs, const std::filesystem::path& file, Log& log,
                                                 const std::string& what) {
    const Result<FileRead> read = fs.readFile(file, kMaxSolveOrderBytes);
    const std::string no_tips = "; no tips in " + what;
    if (!read) {
        log.line("solve order not read: " + read.error() + no_tips);
        return nullptr;
    }
    if (read.value().kind != FileRead::Kind::file) {
        log.line("solve order " + file.string() + (read.value().kind == FileRead::Kind::missing ? " missing" : " is no file") +
                 no_tips);
        return nullptr;
    }
    Result<SolveOrder> parsed = parseSolveOrder(read.value().bytes);
    if (!parsed) {
        log.line("solve order " + file.string() + " damaged: " + parsed.error() + no_tips);
        return nullptr;
    }
    return std::make_shared<const SolveOrder>(std::move(parsed.value()));
}

// Takes a bare field name, which must be exactly true (a number 1 does not count), or a name with
// an inclusive bound. For "count>=3" `op` is 5, the bound is read from index 7, and a field value
// of 3 or 4 holds. A malformed condition or an absent field counts as false.
bool conditionHolds(const std::string& condition, const FieldLookup& field) {
    const std::size_t op = condition.find_first_of("<>");
    if (op == std::string::npos) {
        const std::optional<nlohmann::json> v = field(condition);
        return v && *v == nlohmann::json(true);
    }
    if (op + 2 > condition.size() || condition[op + 1] != '=') return false;
    double bound = 0;
    const char* first = condition.data() + op + 2;
    const char* last = condition.data() + condition.size();
    auto [end, ec] = std::from_chars(first, last, bound);
    // The number must fill the rest of the text: "count>=" and "count>=3x" both fail here, as does
    // a space before the digit.
    if (ec != std::errc() || end != last) return false;
    const std::optional<nlohmann::json> v = field(condition.substr(0, op));
    if (!v || !v->is_number()) return false;
    const double x = v->get<double>();
    return condition[op] == '<' ? x <= bound : x >= bound;
}

bool stepDone(const SolveStep& step, const FieldLookup& field) {
    return std::all_of(step.done_when.begin(), step.done_when.end(),
                       [&](const std::string& c) { return conditionHolds(c, field); });
}

// Goes by list order, not by progress: with the first and third steps done, the second is
// returned. Null means that no step is open; the pointer refers into `order`, which must outlive
// it.
const SolveStep* firstOpenStep(const SolveOrder& order, const FieldLookup& field) {
    for (const SolveStep& s : order.steps)
        if (!stepDone(s, field)) return &s;
    return nullptr;
}

}  // namespace et
