/*
 * Runs a script line by line: each line is split into words, matched to a row of the command table
 * and carried out against the hosted app, until one fails. Commands find clips by path, then act
 * on them through the stage's pointer or ask the host. Waiting, dragging and paging all pass time
 * through one routine that steps the scheduler and disposes of removed clips between events.
 * Failures come back as a Status and are escaped and printed in one place, with the file name and
 * line number.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <sstream>

#include "app/clip_paths.h"
#include "app/script_taps.h"
#include "platform/desktop/posix_file_system.h"
#include "platform/fields.h"
#include "platform/house_ads.h"
#include "platform/store.h"

namespace et {

namespace {

// Words are split on spaces and tabs only: any other byte is part of a word,
// so a line cannot hide a second word behind a vertical tab or a form feed.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> w;
    std::size_t pos = 0;
    while ((pos = line.find_first_not_of(" \t", pos)) != std::string::npos) {
        const std::size_t end = line.find_first_of(" \t", pos);
        w.push_back(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        // After the last word this may be npos; a search starting there finds nothing, which ends
        // the loop.
        pos = end;
    }
    return w;
}

// The text after the first n words, as written (values may hold spaces).
std::string restAfter(const std::string& line, int n) {
    // Each round steps over one word and leaves pos on the blank after it. For `expect a text two
    // words` and n = 3 the result is `two  words`, inner blanks kept. With no text after the n
    // words the result is empty, which is how `expect PATH text` asks for an empty text.
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    std::string rest = line.substr(pos);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    return rest;
}

// The conversion throws both when there are no digits and when the value overflows, and either
// becomes no value. Comparing the count of characters used with the length refuses trailing
// characters, so `12x` is not read as 12.
std::optional<long long> integer(const std::string& s) {
    try {
        std::size_t used = 0;
        long long v = std::stoll(s, &used);
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<double> number(const std::string& s) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The empty string needs its own test, because there the end pointer equals the end of the
    // text although nothing was read. The finite test refuses `inf`, `nan` and values too large
    // for a double, which the conversion itself accepts.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool sameNumber(const nlohmann::json& actual, const nlohmann::json& want) {
    // Whole numbers (counters, millisecond timestamps) compare exactly; a
    // relative tolerance would let a timestamp be off by seconds.
    if (actual.is_number_integer() && want.is_number_integer()) {
        // The JSON library may hold a whole number as signed or unsigned. Signs are compared
        // first, because an unsigned value above the signed 64-bit range would turn negative if
        // read as signed; once the signs agree, both sides are read through the type that fits
        // them.
        auto negative = [](const nlohmann::json& j) { return !j.is_number_unsigned() && j.get<std::int64_t>() < 0; };
        if (negative(actual) != negative(want)) return false;
        return negative(actual) ? actual.get<std::int64_t>() == want.get<std::int64_t>()
                                : actual.get<std::uint64_t>() == want.get<std::uint64_t>();
    }
    // From here at least one side is a floating-point value. Two whole values must be equal: 1e15
    // and 1e15 + 1 would otherwise pass, as the tolerance there is 100. Fractions get the
    // tolerance, so 0.1 + 0.2 matches 0.3. The floor of 1.0 keeps it from shrinking to nothing for
    // values near zero.
    const double a = actual.get<double>(), b = want.get<double>();
    if (a == b) return true;
    if (std::trunc(a) == a && std::trunc(b) == b) return false;
    // Fractions only differ by rounding noise of the arithmetic that made them.
    return std::abs(a - b) <= 1e-13 * std::max({1.0, std::abs(a), std::abs(b)});
}

std::string show(const nlohmann::json& j) { return j.is_string() ? j.get<std::string>() : j.dump(); }

// Script text quoted in a message: a hostile line must not flood the terminal
// or drive it with control bytes.
constexpr std::size_t kMostEchoedBytes = 200;
// Counted before escaping, so a message full of control bytes prints longer than this, at up to
// four characters for one byte.
constexpr std::size_t kMostMessageBytes = 2000;

// At most `most_bytes` of the text, cut on a character boundary (not inside a
// UTF-8 sequence), saying how much was left out.
std::string cut(std::string_view text, std::size_t most_bytes) {
    if (text.size() <= most_bytes) return std::string(text);
    // The byte at keep is the first one left out. If it is a UTF-8 continuation byte, the cut lies
    // inside a character and moves back to its lead byte. With a limit of 200 and a three-byte
    // character at bytes 199 to 201, keep goes from 200 to 199 and the whole character is dropped.
    // The note on the missing bytes comes on top of the limit.
    std::size_t keep = most_bytes;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xc0) == 0x80) --keep;
    return std::string(text.substr(0, keep)) + "... (" + std::to_string(text.size() - keep) + " more bytes)";
}

// The line is cut here but not escaped; run escapes the whole message when it prints it.
Error malformed(const std::string& line) { return Error{"malformed command: " + cut(line, kMostEchoedBytes)}; }

}  // namespace

// Cuts first and escapes afterwards, so the limit counts bytes of the given text and no escape is
// split. Backslashes are doubled, so that a written `\x1b` cannot be mistaken for a real control
// byte. Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
std::string scriptEcho(std::string_view text, std::size_t most_bytes) {
    const std::string kept = cut(text, most_bytes);
    std::string out;
    for (const char ch : kept) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            // The high four bits give the first digit and the low four the second: byte 0x1b gives
            // 1 and b, written `\x1b`.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += ch;
        }
    }
    return out;
}

// Compares as JSON values when the expected text parses and its type agrees with the actual one,
// so the spacing and key order of an object do not matter. Otherwise it compares text: a string
// field holding 12 matches a script's bare 12, although that parses as a number.
bool scriptValueMatches(const nlohmann::json& actual, const std::string& expected) {
    // With exceptions turned off, text that is not JSON yields a discarded value instead of
    // throwing. Ordinary unquoted words take that way.
    nlohmann::json want = nlohmann::json::parse(expected, nullptr, false);
    if (!want.is_discarded()) {
        if (actual.is_number() && want.is_number()) return sameNumber(actual, want);
        if (actual.is_boolean() && want.is_boolean()) return actual == want;
        if ((actual.is_array() || actual.is_object()) && want.type() == actual.type()) return actual == want;
        if (actual.is_null() && want.is_null()) return true;
    }
    if (actual.is_string()) return actual.get<std::string>() == expected;
    // Mixed types end here and match only if the printed form is the same. A number that is not
    // finite, for example, is dumped as null and so matches an expected null.
    return show(actual) == expected;
}

// Stops at the first failing command and returns false. Blank and comment lines still count, so
// the number in a message is the line in the file.
bool ScriptRunner::run(const std::string& text, const std::string& file_name, std::ostream& err) {
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A `#` cuts the line wherever it stands, even inside a value, so no path or expected text
        // can contain one.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        Status s = execute(w, line);
        host_.runtime().disposeRetired();
        // Runs only after a command that succeeded and left the app alive, and after removed clips
        // were disposed of. Its failure takes the command's place in s and is reported under the
        // same line.
        if (s && after_command_ && !host_.ended()) s = after_command_(number);
        if (progress_ && !host_.ended()) progress_();
        if (!s) {
            err << file_name << ":" << number << ": " << scriptEcho(s.error(), kMostMessageBytes) << "\n";
            return false;
        }
    }
    return true;
}

namespace {
std::string matches(const std::vector<Clip*>& found) {
    std::string list;
    for (Clip* c : found) list += (list.empty() ? "" : ", ") + pathOf(*c);
    return std::to_string(found.size()) + " clips match: " + list;
}
}  // namespace

// A command acts on exactly one clip. Several matches are an error listing them all, so that which
// clip gets tapped or read never depends on the order of the search.
Result<Clip*> ScriptRunner::resolve(const std::string& path) {
    const std::vector<Clip*> found = matchPath(root(), host_.gameDocument(), path);
    if (found.size() == 1) return found[0];
    if (found.empty()) {
        // Searching backwards from position 0 tests only the start of the path. The separate
        // message tells a missing game apart from a wrong path within a hosted one.
        if (path.rfind("@game", 0) == 0 && !host_.gameDocument()) return Error{path + ": no game is hosted"};
        return Error{path + ": no clip on stage matches"};
    }
    return Error{path + ": " + matches(found)};
}

// Serves both the print command and the failure messages. Its `visible` is shownOnStage, the same
// test expect and wait-until make, so a message agrees with the check that failed. Optional parts
// appear only when set, and a child without a name shows as `?`.
std::string ScriptRunner::describe(const Clip& c) {
    std::ostringstream o;
    o << pathOf(c) << ": frame " << c.currentFrame() << "/" << c.totalFrames();
    if (!c.currentLabel().empty()) o << " label \"" << c.currentLabel() << "\"";
    o << (c.isPlaying() ? " playing" : " stopped") << (c.shownOnStage() ? " visible" : " hidden");
    o << " at (" << c.x() << ", " << c.y() << ") scale " << c.scaleX() << "," << c.scaleY() << " rotation "
      << c.rotation() << " alpha " << c.alpha();
    if (!c.art().empty()) o << " art " << c.art();
    if (!c.text().empty()) o << " text \"" << c.text() << "\"";
    if (!c.inputEnabled() || !c.childrenInputEnabled()) o << " input-locked";
    if (!c.children().empty()) {
        o << " children [";
        bool first = true;
        for (const auto& k : c.children()) {
            o << (first ? "" : " ") << (k->name().empty() ? "?" : k->name());
            first = false;
        }
        o << "]";
    }
    return o.str();
}

// now + ms, or why the clock cannot get there.
Result<TimeMs> ScriptRunner::clockAfter(TimeMs ms, const char* what) const {
    const TimeMs now = host_.runtime().now_ms();
    // Compared by subtraction, because now + ms could overflow before any test saw it. Callers
    // have already refused negative times. With the clock 50 ms before its latest value, a wait of
    // 50 is accepted and one of 51 is refused.
    if (ms > Scheduler::kLatestMs - now)
        return Error{std::string(what) + " of " + std::to_string(ms) + " ms would carry the clock past its range (it is at " +
                     std::to_string(now) + " ms, the latest is " + std::to_string(Scheduler::kLatestMs) + " ms)"};
    return now + ms;
}

// If the app ends on the way, the loop stops and the result is still success; a caller to whom
// that matters must ask the host itself, as waitUntil does.
Status ScriptRunner::waitMs(TimeMs ms) {
    if (ms < 0) return Error{"wait needs a time of 0 ms or more"};
    Runtime& rt = host_.runtime();
    ET_TRY(const TimeMs target, clockAfter(ms, "a wait"));
    // Step by due item so that clips removed on the way are disposed of between
    // events; time with nothing due is jumped over, so a wait costs what fires in it.
    while (!host_.ended() && rt.scheduler.runNextMoment(target)) {
        rt.disposeRetired();
        if (progress_ && !host_.ended()) progress_();
    }
    // The loop ends once nothing more is due by the target, which usually leaves the clock short
    // of it. This covers the remaining time, so a wait takes its full length even when nothing
    // fires.
    if (!host_.ended()) rt.scheduler.advanceTo(target);
    rt.disposeRetired();
    return {};
}

Status ScriptRunner::waitUntil(const std::vector<std::string>& w) {
    // wait-until PATH frame N | label L | visible [timeout MS]
    if (w.size() < 3) return Error{"wait-until needs a path and a condition"};
    const std::string& path = w[1];
    const std::string& kind = w[2];
    // Index of the first word after the condition: 4 for frame and label, which take a value, 3
    // for visible. The line must end there or go on with exactly `timeout MS`.
    std::size_t next = 3;
    std::string arg;
    if (kind == "frame" || kind == "label") {
        if (w.size() < 4) return Error{"wait-until " + kind + " needs a value"};
        arg = w[3];
        next = 4;
    } else if (kind != "visible") {
        return Error{"wait-until: unknown condition " + kind};
    }
    TimeMs timeout = 10000;
    if (w.size() == next + 2 && w[next] == "timeout") {
        auto t = integer(w[next + 1]);
        if (!t || *t < 0) return Error{"wait-until: bad timeout " + w[next + 1]};
        timeout = *t;
    } else if (w.size() != next) {
        return Error{"wait-until: unexpected words after the condition"};
    }
    std::optional<long long> frame;
    // The assignment inside the test is intended: past this line, frame holds a value whenever the
    // condition is frame.
    if (kind == "frame" && !(frame = integer(arg))) return Error{"wait-until frame needs a number"};
    Runtime& rt = host_.runtime();
    ET_TRY(const TimeMs deadline, clockAfter(timeout, "a timeout"));
    // Holds the latest sighting. It is not reset when the path matches nothing, so a clip that
    // vanished before the timeout is still reported as it was last seen.
    std::string last = "it never resolved";
    for (;;) {
        // Looked up afresh each round, since clips can appear or be removed while time passes.
        // Several matches are not an error here, as they are in resolve; the wait simply goes on.
        const std::vector<Clip*> found = matchPath(root(), host_.gameDocument(), path);
        if (found.size() == 1) {
            const Clip& c = *found[0];
            const bool holds = kind == "frame"   ? c.currentFrame() == *frame
                               : kind == "label" ? c.currentLabel() == arg
                                                 : c.shownOnStage();
            if (holds) return {};
            last = describe(c);
        } else if (found.size() > 1) {
            last = matches(found);
        }
        auto what = [&] { return path + " " + kind + (arg.empty() ? "" : " " + arg) + "; found " + last; };
        if (host_.ended()) return Error{"the app ended while waiting for " + what()};
        // Tested after the condition, so a timeout of 0 still makes one check, and a condition
        // that comes true exactly at the deadline passes.
        if (rt.now_ms() >= deadline)
            return Error{"timed out after " + std::to_string(timeout) + " ms waiting for " + what()};
        // Checked on frame boundaries, but only what fires can change the
        // answer: frames in which nothing is due are jumped over, so a long
        // timeout on a still screen costs nothing.
        const TimeMs now = rt.now_ms();
        const std::optional<TimeMs> due = rt.scheduler.nextDue();
        // Starting one millisecond before the due time lets a frame boundary that falls exactly on
        // it be chosen instead of the one after. An item already due counts from now.
        const TimeMs from = due && *due > now ? *due - 1 : now;
        // Never goes past the deadline. With nothing due it jumps straight there, where the last
        // check is made.
        const TimeMs until = due ? std::min(Scheduler::nextTickAfter(from), deadline) : deadline;
        if (Status s = waitMs(until - now); !s) return s;
    }
}

// The command table lets any longer line through, so each check tests its own word count.
Status ScriptRunner::expect(const std::vector<std::string>& w, const std::string& line) {
    if (w.size() < 3) return malformed(line);
    const std::string& path = w[1];
    const std::string& kind = w[2];
    const std::vector<Clip*> found = matchPath(root(), host_.gameDocument(), path);
    // Handled before resolve, because here finding nothing is the success and resolve would report
    // it as an error. Any match at all fails, and the first one is described.
    if (kind == "absent") {
        if (w.size() != 3) return malformed(line);
        if (found.empty()) return {};
        return Error{"expected " + path + " absent, found " + describe(*found[0])};
    }
    ET_TRY(const Clip* found_clip, resolve(path));
    const Clip& c = *found_clip;
    if (kind == "frame") {
        auto n = w.size() == 4 ? integer(w[3]) : std::nullopt;
        if (!n) return malformed(line);
        if (c.currentFrame() == *n) return {};
        return Error{"expected " + path + " frame " + w[3] + ", found " + describe(c)};
    }
    if (kind == "label") {
        if (w.size() != 4) return malformed(line);
        if (c.currentLabel() == w[3]) return {};
        return Error{"expected " + path + " label " + w[3] + ", found " + describe(c)};
    }
    if (kind == "visible" || kind == "hidden") {
        if (w.size() != 3) return malformed(line);
        // One comparison serves both words: visible wants true and hidden wants false. A hidden
        // clip must still be found on stage; for one that is gone, the check is absent.
        if (c.shownOnStage() == (kind == "visible")) return {};
        return Error{"expected " + path + " " + kind + ", found " + describe(c)};
    }
    if (kind == "text") {
        // Taken from the line and not from the words, so that runs of blanks inside the text are
        // kept.
        const std::string want = restAfter(line, 3);
        if (c.text() == want) return {};
        return Error{"expected " + path + " text \"" + want + "\", found \"" + c.text() + "\""};
    }
    return Error{"expect: unknown check " + kind};
}

Result<nlohmann::json> ScriptRunner::readVar(const std::string& name) {
    // Split at the last dot, because the owner may itself contain dots: `a.b.c` is field c of a.b.
    // A dot at either end would leave an empty owner or field and is refused.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
        return Error{"a variable is written OWNER.FIELD: " + name};
    const std::string owner = name.substr(0, dot), field = name.substr(dot + 1);
    // Runtime state comes before clips, so a state hides a clip path of the same name. If the
    // state lacks the field, that is the answer; the clips are not tried.
    if (FieldSet* state = host_.runtime().state(owner)) {
        if (auto v = state->get(field)) return *v;
        return Error{owner + " has no field " + field};
    }
    ET_TRY(const Clip* c, resolve(owner));
    if (auto v = c->field(field)) return *v;
    return Error{owner + " has no field " + field};
}

Status ScriptRunner::expectVar(const std::string& name, const std::string& value) {
    ET_TRY(const nlohmann::json v, readVar(name));
    if (scriptValueMatches(v, value)) return {};
    return Error{"expected " + name + " = " + value + ", found " + show(v)};
}

// Looks at the file in the data folder and not at the app's memory, so it tells what has really
// been written. That is also why the command table allows it after the app has ended.
Status ScriptRunner::expectStore(const std::vector<std::string>& w, const std::string& line) {
    if (w.size() < 4) return malformed(line);
    const std::string& store = w[1];
    // The same rule the stores follow, so no name reads outside the data folder.
    if (!Stores::isValidStoreName(store)) return Error{"not a store name: " + store};
    // Stays an empty object when the read succeeds without finding a file. Then `size 0` passes
    // and any key is reported as missing.
    nlohmann::json record = nlohmann::json::object();
    // Read as the store reads it: a pipe there must not block the run.
    PosixFileSystem disk;
    Result<FileRead> read = disk.readFile(host_.dataDir() / (store + ".json"), kMaxRecordBytes);
    if (!read) return Error{"store " + store + " on disk: " + read.error()};
    if (read.value().kind == FileRead::Kind::special) return Error{"store " + store + " on disk is not a regular file"};
    if (read.value().kind == FileRead::Kind::file) {
        Result<nlohmann::json> parsed = parseRecord(read.value().bytes);
        if (!parsed) return Error{"store " + store + " on disk is not a record: it " + parsed.error()};
        record = std::move(parsed.value());
    }
    // Counts keys only in the four-word form. With more words, as in `expect-store s size 1 2`,
    // size is an ordinary key whose value should be `1 2`.
    if (w[2] == "size" && w.size() == 4) {
        auto n = integer(w[3]);
        if (!n) return malformed(line);
        if (static_cast<long long>(record.size()) == *n) return {};
        return Error{"expected store " + store + " size " + w[3] + ", found " + std::to_string(record.size())};
    }
    const std::string value = restAfter(line, 3);
    // Must come before the lookups below: indexing a JSON object by a missing key would add that
    // key with a null value.
    if (!record.contains(w[2])) return Error{"expected store " + store + " " + w[2] + " = " + value + ", found no such key"};
    if (scriptValueMatches(record[w[2]], value)) return {};
    return Error{"expected store " + store + " " + w[2] + " = " + value + ", found " + show(record[w[2]])};
}

// Both ends are found and aimed at before the pointer goes down, so a bad path leaves no press
// behind. Only the start must be reachable. The end point is fixed here, so a target that moves
// during the drag is not followed.
Status ScriptRunner::drag(const std::string& from, const std::string& to) {
    ET_TRY(Clip* a, resolve(from));
    ET_TRY(Clip* b, resolve(to));
    Runtime& rt = host_.runtime();
    ET_TRY(const Point start, aimAt(rt, *a));
    if (Status s = reaches(rt, *a, start); !s) return s;
    ET_TRY(const Point end, aimAt(rt, *b));
    rt.stage.pointerDown(start);
    // One step a frame, the last one landing on the target at 0.5 s; then a 0.5 s hold.
    constexpr int kSteps = 15;
    for (int i = 1; i <= kSteps; ++i) {
        // Subtracting rounded marks makes the steps add up exactly: the marks are 33, 66, 100, 133
        // and so on to 500, giving steps of 33 or 34 ms. Fifteen equal steps of 500 / 15 = 33 ms
        // would end at 495.
        if (Status s = waitMs(500 * i / kSteps - 500 * (i - 1) / kSteps); !s) return s;
        const double k = double(i) / kSteps;
        rt.stage.pointerMove({start.x + (end.x - start.x) * k, start.y + (end.y - start.y) * k});
    }
    if (Status s = waitMs(500); !s) return s;
    rt.stage.pointerUp(end);
    return {};
}

namespace {
constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();
}

// One row a command: its name, how many words it takes (the name included),
// whether it may run after the app has ended, and what it does.
const std::vector<ScriptRunner::Command>& ScriptRunner::commands() {
    using Line = CommandLine;
    // Built once, on first use, and shared by all runners: the handlers capture nothing and
    // receive the runner as an argument.
    static const std::vector<Command> table{
        {"tap", 2, 2, false, [](ScriptRunner& r, const Line& l) -> Status {
             ET_TRY(Clip* c, r.resolve(l.w[1]));
             return tapClip(r.rt(), *c);
         }},
        {"down", 2, 2, false, [](ScriptRunner& r, const Line& l) -> Status {
             ET_TRY(Clip* c, r.resolve(l.w[1]));
             // Aimed and checked like a tap, but the pointer stays down until a later command
             // releases it.
             ET_TRY(Point p, aimAt(r.rt(), *c));
             if (Status s = reaches(r.rt(), *c, p); !s) return s;
             r.rt().stage.pointerDown(p);
             return {};
         }},
        {"up", 2, 2, false, [](ScriptRunner& r, const Line& l) -> Status {
             ET_TRY(Clip* c, r.resolve(l.w[1]));
             // Unlike down, this makes no reach check: the release goes to the clip's aim point
             // whatever lies over it, and the clip need not be the one pressed.
             ET_TRY(Point p, aimAt(r.rt(), *c));
             r.rt().stage.pointerUp(p);
             return {};
         }},
        {"tap-at", 3, 3, false, [](ScriptRunner& r, const Line& l) -> Status {
             // Raw stage coordinates, with no clip looked up or checked. Both numbers must parse
             // before the first pointer event is sent.
             auto x = number(l.w[1]), y = number(l.w[2]);
             if (!x || !y) return malformed(l.text);
             r.rt().stage.pointerDown({*x, *y});
             r.rt().stage.pointerUp({*x, *y});
             return {};
         }},
        {"drag", 3, 3, false, [](ScriptRunner& r, const Line& l) { return r.drag(l.w[1], l.w[2]); }},
        {"item", 2, 2, false, [](ScriptRunner& r, const Line& l) -> Status {
             // A whole number too large for 64 bits is still a number: no game has such an item.
             const std::string& word = l.w[1];
             // The sign test counts as 0 or 1: it skips one leading sign and requires a digit
             // after it, so `+` alone is malformed. `-3` does pass, and tapItem then refuses it as
             // an item the game does not have.
             const bool digits = word.size() > (word[0] == '-' || word[0] == '+') &&
                                 word.find_first_not_of("0123456789", word[0] == '-' || word[0] == '+') == std::string::npos;
             if (!digits) return malformed(l.text);
             const auto n = integer(word);
             // A number that overflowed becomes the largest value, which tapItem turns down as out
             // of range, quoting the word as written.
             return r.tapItem(n.value_or(std::numeric_limits<long long>::max()), word);
         }},
        {"wait", 2, 2, false, [](ScriptRunner& r, const Line& l) -> Status {
             auto ms = integer(l.w[1]);
             if (!ms) return malformed(l.text);
             return r.waitMs(*ms);
         }},
        {"wait-until", 1, kAnyNumber, false, [](ScriptRunner& r, const Line& l) { return r.waitUntil(l.w); }},
        {"expect", 3, kAnyNumber, false, [](ScriptRunner& r, const Line& l) { return r.expect(l.w, l.text); }},
        {"expect-var", 3, kAnyNumber, false,
         [](ScriptRunner& r, const Line& l) { return r.expectVar(l.w[1], restAfter(l.text, 2)); }},
        {"expect-store", 4, kAnyNumber, true,
         [](ScriptRunner& r, const Line& l) { return r.expectStore(l.w, l.text); }},
        {"print", 2, 2, false, [](ScriptRunner& r, const Line& l) -> Status {
             ET_TRY(Clip* c, r.resolve(l.w[1]));
             // Flushed: a watcher may read it while the app plays on.
             r.out_ << r.describe(*c) << std::endl;
             return {};
         }},
        {"print-var", 2, 2, false, [](ScriptRunner& r, const Line& l) -> Status {
             ET_TRY(nlohmann::json v, r.readVar(l.w[1]));
             r.out_ << l.w[1] << " = " << show(v) << std::endl;
             return {};
         }},
        {"event", 2, 2, false, [](ScriptRunner& r, const Line& l) { return r.host_.raise(l.w[1]); }},
        {"ads", 2, 3, false, [](ScriptRunner& r, const Line& l) { return r.ads(l.w, l.text); }},
        {"expect-ads", 3, 3, false, [](ScriptRunner& r, const Line& l) -> Status {
             const std::optional<AdKind> kind = adKindNamed(l.w[1]);
             if (!kind || (l.w[2] != "shown" && l.w[2] != "hidden")) return malformed(l.text);
             HouseAds* ads = r.host_.houseAds();
             if (!ads) return Error{"expect-ads: there are no advert services in this run"};
             if (ads->shown(*kind) == (l.w[2] == "shown")) return {};
             return Error{"expected the " + l.w[1] + " " + l.w[2] + ", found it " +
                          (ads->shown(*kind) ? "shown" : "hidden")};
         }},
        {"expect-link", 2, 2, false, [](ScriptRunner& r, const Line& l) -> Status {
             const std::optional<std::string> last = r.host_.lastLink();
             // An empty optional is unequal to any string, so this also fails when no link was
             // opened.
             if (last == l.w[1]) return {};
             return Error{"expected the last link opened to be " + l.w[1] + ", found " +
                          (last ? *last : std::string("none opened"))};
         }},
        {"expect-log", 2, kAnyNumber, false, [](ScriptRunner& r, const Line& l) -> Status {
             // Lines since the previous expect-log; each is looked at by one check only.
             const std::string want = restAfter(l.text, 1);
             const std::vector<std::string>& lines = r.rt().log.captured();
             // Kept within the present number of lines, in case fewer are captured now than were
             // seen before.
             const std::size_t from = std::min(r.log_seen_, lines.size());
             // Moved on before the search, so lines after a match count as seen too. With 5 lines
             // seen and 9 captured, indexes 5 to 8 are searched and the next check starts at 9,
             // whether or not this one succeeds.
             r.log_seen_ = lines.size();
             for (std::size_t i = from; i < lines.size(); ++i)
                 if (lines[i].find(want) != std::string::npos) return {};
             return Error{"expected a log line containing \"" + want + "\" since the previous expect-log, found " +
                          std::to_string(lines.size() - from) + " lines" +
                          (from < lines.size() ? ", the last: " + lines.back() : std::string())};
         }},
        {"restart", 1, 1, true, [](ScriptRunner& r, const Line&) { return r.host_.restart(); }},
        {"screenshot", 2, 2, false, [](ScriptRunner& r, const Line& l) {
             // An absolute path is used as written, and so is a relative one when no screenshot
             // folder is set. The test compares whole path parts, so `..` is refused but a name
             // like `a..b` is allowed.
             std::filesystem::path file = l.w[1];
             if (file.is_relative() && !r.shots_.empty()) {
                 // A relative name stays inside the screenshot folder.
                 for (const auto& part : file)
                     if (part == "..") return Status{Error{"screenshot: " + l.w[1] + " climbs out of the screenshot folder"}};
                 file = r.shots_ / file;
             }
             return r.host_.screenshot(file);
         }},
    };
    return table;
}

// The order of the tests decides the message: an unknown name first, then an ended app, then the
// word count. The handlers rely on the last one when they index their words.
Status ScriptRunner::execute(const std::vector<std::string>& w, const std::string& line) {
    const auto& table = commands();
    const auto row = std::find_if(table.begin(), table.end(), [&](const Command& c) { return c.name == w[0]; });
    if (row == table.end()) return Error{"unknown command: " + cut(w[0], kMostEchoedBytes)};
    if (host_.ended() && !row->runs_after_end) return Error{"the app has ended"};
    if (w.size() < row->min_words || w.size() > row->max_words) return malformed(line);
    const bool setting_up = w.size() == 3 && w[0] == "ads" && w[1] == "unsupported";
    // Set before the command runs, so even one that fails counts as a beginning. Lines of the form
    // `ads unsupported KIND` leave it unset, which lets several of them open a script.
    if (!setting_up) begun_ = true;
    return row->run(*this, CommandLine{w, line});
}

Status ScriptRunner::ads(const std::vector<std::string>& w, const std::string& line) {
    // Kept out of the table of forms below because it goes to the host and not to the advert
    // services, which need not exist for it.
    if (w[1] == "unsupported") {
        if (w.size() != 3 || !adKindNamed(w[2])) return malformed(line);
        if (begun_) return Error{"ads unsupported must come before every other command"};
        // The run is made again: what the first one logged does not count.
        log_seen_ = rt().log.captured().size();
        return host_.setAdvertUnsupported(w[2]);
    }
    HouseAds* ads = host_.houseAds();
    if (!ads) return Error{"ads: there are no advert services in this run"};
    using Button = HouseAds::RatingButton;
    // ads WHAT [HOW]: one row a form.
    struct Form {
        const char* what;
        const char* how;  // "" for none
        std::function<Status(HouseAds&)> act;
    };
    const Form forms[] = {
        {"interstitial", "ready", [](HouseAds& a) { a.setInterstitialAnswer(true); return Status{}; }},
        {"interstitial", "fail", [](HouseAds& a) { a.setInterstitialAnswer(false); return Status{}; }},
        {"video", "fill", [](HouseAds& a) { a.setVideoAnswer(true); return Status{}; }},
        {"video", "unfilled", [](HouseAds& a) { a.setVideoAnswer(false); return Status{}; }},
        {"banner", "fail", [](HouseAds& a) { a.failNextBanner(); return Status{}; }},
        {"dismiss", "", [](HouseAds& a) { return a.dismiss(); }},
        {"rating", "rate", [](HouseAds& a) { return a.pressRating(Button::Rate); }},
        {"rating", "later", [](HouseAds& a) { return a.pressRating(Button::Later); }},
        {"rating", "never", [](HouseAds& a) { return a.pressRating(Button::Never); }},
    };
    // Empty for a two-word line, which matches only a row without a second word. So `ads dismiss`
    // is found, while `ads video` and `ads dismiss now` match no row and are malformed.
    const std::string how = w.size() == 3 ? w[2] : "";
    for (const Form& f : forms)
        if (w[1] == f.what && how == f.how) return f.act(*ads);
    return malformed(line);
}

}  // namespace et
