#pragma once
// Runs a test script against the app: one command a line, time moved only by
// the script. The language is documented in docs/scripts.md.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script_host.h"

namespace et {

class ScriptRunner {
public:
    ScriptRunner(ScriptHost& host, std::ostream& out) : host_(host), out_(out) {}

    // Runs every line; on the first failure writes "FILE:LINE: what" to `err`
    // and returns false.
    bool run(const std::string& text, const std::string& file_name, std::ostream& err);
    // Where relative screenshot names go (the --screenshots folder).
    void setScreenshotDir(std::filesystem::path dir) { shots_ = std::move(dir); }
    // Called after each command and each step of a wait, so a window can show the run.
    void setProgress(std::function<void()> fn) { progress_ = std::move(fn); }
    // Called with the line number after each command that passed, while the
    // app runs; its failure fails that line (--resume-every-step).
    void setAfterCommand(std::function<Status(int line)> fn) { after_command_ = std::move(fn); }

private:
    struct CommandLine {
        const std::vector<std::string>& w;  // the words, the command first
        const std::string& text;            // the line as written, comment removed
    };
    struct Command {
        std::string_view name;
        std::size_t min_words, max_words;  // the command's own name included
        bool runs_after_end;               // may run once the app has ended
        Status (*run)(ScriptRunner&, const CommandLine&);
    };
    static const std::vector<Command>& commands();

    Status execute(const std::vector<std::string>& words, const std::string& line);
    Result<Clip*> resolve(const std::string& path);
    Result<TimeMs> clockAfter(TimeMs ms, const char* what) const;
    Status waitMs(TimeMs ms);
    Status waitUntil(const std::vector<std::string>& w);
    Status expect(const std::vector<std::string>& w, const std::string& line);
    Status expectVar(const std::string& name, const std::string& value);
    Status expectStore(const std::vector<std::string>& w, const std::string& line);
    Status drag(const std::string& from, const std::string& to);
    Status tapItem(long long n, const std::string& written);
    Status ads(const std::vector<std::string>& w, const std::string& line);
    Result<nlohmann::json> readVar(const std::string& name);
    std::string describe(const Clip& c);
    Clip* root() { return host_.runtime().stage.root(); }
    Runtime& rt() { return host_.runtime(); }

    ScriptHost& host_;
    std::ostream& out_;
    std::filesystem::path shots_;
    std::function<void()> progress_;
    std::function<Status(int)> after_command_;
    bool begun_ = false;        // a command other than `ads unsupported` has run
    std::size_t log_seen_ = 0;  // log lines already looked at by expect-log
};

// Compares an actual value with a script's expected text: as numbers when both
// are numbers, as booleans for true/false, arrays as parsed JSON, otherwise as text.
bool scriptValueMatches(const nlohmann::json& actual, const std::string& expected);

// A failure message as written to stderr: at most `most_bytes` of it (cut on a
// character boundary), with control bytes and backslashes escaped (`\t`, `\x0b`, `\\`).
std::string scriptEcho(std::string_view text, std::size_t most_bytes);

}  // namespace et
