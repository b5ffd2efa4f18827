// The solve-order table as a writer keeps it: a sound table is read whole;
// anything else (damaged, huge, missing) gives no table and says why, so the
// game offers no tip rather than a wrong one; and the first open step follows
// the flags.
#include <gtest/gtest.h>

#include "framework/solve_order.h"
#include "platform/log.h"
#include "platform/testing/memory_file_system.h"

namespace et {
namespace {

// The smallest table that uses every part of a step. "box" shows the "code" that "lock" needs, and
// each step leaves out the list it has no use for, so "shows" and "needs" are both optional.
// "lock" has two conditions, a plain flag and a comparison on a count.
const char* const kSound = R"({"steps": [
  {"id": "box", "done_when": ["open1"], "where": "w1", "what": "d1", "answer": "a1", "shows": ["code"]},
  {"id": "lock", "done_when": ["solve1", "Count>=2"], "where": "w2", "what": "d2", "answer": "a2", "needs": ["code"]}]})";

TEST(SolveOrder, ASoundTableIsReadWhole) {
    Result<SolveOrder> order = parseSolveOrder(kSound);
    ASSERT_TRUE(order) << order.error();
    ASSERT_EQ(order.value().steps.size(), 2u);
    const SolveStep& lock = order.value().steps[1];
    EXPECT_EQ(lock.id, "lock");
    EXPECT_EQ(lock.done_when, (std::vector<std::string>{"solve1", "Count>=2"}));
    // The three texts are held in the fixed order where, what, answer.
    EXPECT_EQ(lock.texts, (std::array<std::string, 3>{"w2", "d2", "a2"}));
    EXPECT_EQ(lock.needs, std::vector<std::string>{"code"});
    EXPECT_EQ(order.value().steps[0].shows, std::vector<std::string>{"code"});
    // Compared by address: the lookup gives the stored step itself, so the pointer is good only
    // while the table lives and its list is unchanged. An unknown id gives null.
    EXPECT_EQ(order.value().step("box"), &order.value().steps[0]);
    EXPECT_EQ(order.value().step("nope"), nullptr);
}

TEST(SolveOrder, AnythingElseIsRefusedWithItsReason) {
    const std::string step = R"({"id": "s", "done_when": ["f"], "where": "w", "what": "d", "answer": "a"})";
    std::string many = R"({"steps": [)";
    // Counting from 0 up to and including the limit makes one step too many. Each id is distinct
    // (s0, s1, ...), so the count is the reason given and not a repeated id.
    for (std::size_t i = 0; i <= kMaxSolveSteps; ++i)
        many += (i ? "," : "") + std::string(R"({"id": "s)") + std::to_string(i) + R"(", "done_when": ["f"], "where": "w", "what": "d", "answer": "a"})";
    many += "]}";
    // The padding alone is as long as the limit, so the text around it takes the whole over. It is
    // otherwise well-formed with a sound step, which leaves size as the only reason to refuse.
    const std::string huge = R"({"steps": [)" + step + R"(], "pad": ")" + std::string(kMaxSolveOrderBytes, 'x') + "\"}";
    // The brackets balance, so this is valid JSON and only its depth of 40 can be at fault.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    struct Case {
        std::string bytes;
        std::string reason;
    };
    // Reasons are matched word for word. A step without a usable id is named by its place, counted
    // from 1; once it has an id, the reason names that instead. An empty "done_when" and one with
    // a non-string entry share a reason.
    const Case cases[] = {
        {"", "not JSON"},
        {R"({"steps": [)", "not JSON"},
        {"[1, 2]", "no list \"steps\""},
        {R"({"steps": {}})", "no list \"steps\""},
        {R"({"steps": []})", "no steps"},
        {R"({"steps": [7]})", "step 1 is not an object"},
        {R"({"steps": [{"done_when": ["f"], "where": "w", "what": "d", "answer": "a"}]})", "step 1 has no id"},
        {R"({"steps": [{"id": "s", "done_when": [], "where": "w", "what": "d", "answer": "a"}]})", "step s says nothing of when it is done"},
        {R"({"steps": [{"id": "s", "done_when": ["f", 3], "where": "w", "what": "d", "answer": "a"}]})", "step s says nothing of when it is done"},
        {R"({"steps": [{"id": "s", "done_when": ["f"], "where": "w", "what": "", "answer": "a"}]})", "step s has no text \"what\""},
        {R"({"steps": [{"id": "s", "done_when": ["f"], "where": "w", "what": "d"}]})", "step s has no text \"answer\""},
        {R"({"steps": [{"id": "s", "done_when": ["f"], "where": "w", "what": "d", "answer": "a", "needs": "code"}]})", "step s: \"needs\" is not a list of names"},
        {R"({"steps": [)" + step + "," + step + "]}", "step s is listed twice"},
        {many, "more than " + std::to_string(kMaxSolveSteps) + " steps"},
        {huge, "larger than " + std::to_string(kMaxSolveOrderBytes) + " bytes"},
        {deep, "nested too deep"},
    };
    for (const Case& c : cases) {
        Result<SolveOrder> order = parseSolveOrder(c.bytes);
        // Only the first 80 bytes are shown on failure, since some cases run to the size limit.
        ASSERT_FALSE(order) << c.bytes.substr(0, 80);
        EXPECT_EQ(order.error(), c.reason) << c.bytes.substr(0, 80);
    }
}

TEST(SolveOrder, AFileThatIsNotASoundTableGivesNoneAndIsLogged) {
    MemoryFileSystem fs;
    fs.putDurable("/a/good.json", kSound);
    fs.putDurable("/a/bad.json", "{\"steps\": 3}");
    // Over the size limit, so it is reported as not read, where the bad table above is reported as
    // damaged.
    fs.putDurable("/a/huge.json", std::string(kMaxSolveOrderBytes + 10, ' '));
    struct Case {
        const char* file;
        bool table;
        // Part of the one expected log line, or null when nothing may be logged.
        const char* logged;
    };
    const Case cases[] = {
        {"/a/good.json", true, nullptr},
        {"/a/bad.json", false, "solve order /a/bad.json damaged: no list \"steps\"; no tips in slot 9"},
        {"/a/missing.json", false, "solve order /a/missing.json missing; no tips in slot 9"},
        {"/a/huge.json", false, "solve order not read"},
    };
    for (const Case& c : cases) {
        // A new log for each case, so the count of one below belongs to this file alone.
        Log log;
        log.setCapture(true);
        const std::shared_ptr<const SolveOrder> order = loadSolveOrder(fs, c.file, log, "slot 9");
        EXPECT_EQ(order != nullptr, c.table) << c.file;
        if (!c.logged) {
            EXPECT_TRUE(log.captured().empty()) << c.file;
            continue;
        }
        ASSERT_EQ(log.captured().size(), 1u) << c.file;
        EXPECT_NE(log.captured()[0].find(c.logged), std::string::npos) << log.captured()[0];
    }
}

TEST(SolveOrder, TheFirstOpenStepFollowsTheFlags) {
    const SolveOrder order = parseSolveOrder(kSound).value();
    std::map<std::string, nlohmann::json> fields;
    // Holds `fields` by reference, so each case's assignment in the loop below changes what the
    // lookup finds. An absent name gives no value, not false.
    const FieldLookup field = [&fields](const std::string& n) -> std::optional<nlohmann::json> {
        const auto it = fields.find(n);
        return it == fields.end() ? std::nullopt : std::optional<nlohmann::json>(it->second);
    };
    struct Case {
        std::map<std::string, nlohmann::json> set;
        const char* open;  // nullptr: every step done
    };
    // Every condition of a step must hold: with solve1 set, Count 1 fails "Count>=2" and "lock"
    // stays open, while 2.0 meets it, so a count need not be an integer.
    const Case cases[] = {
        {{}, "box"},
        {{{"open1", 1}}, "box"},  // a number is no flag
        {{{"open1", true}}, "lock"},
        {{{"open1", true}, {"solve1", true}, {"Count", 1}}, "lock"},
        {{{"open1", true}, {"solve1", true}, {"Count", 2.0}}, nullptr},
        // A later step done does not skip an earlier one still open.
        {{{"solve1", true}, {"Count", 3}}, "box"},
    };
    for (const Case& c : cases) {
        fields = c.set;
        const SolveStep* open = firstOpenStep(order, field);
        // Null on either side becomes "(none)", so a finished table compares as text like the
        // other cases.
        EXPECT_EQ(open ? open->id.c_str() : "(none)", std::string(c.open ? c.open : "(none)")) << nlohmann::json(c.set).dump();
    }
}

}  // namespace
}  // namespace et
