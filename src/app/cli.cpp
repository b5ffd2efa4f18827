// The command line of the app: parses it, then runs the app in a window, or
// headless under a script.
#include "app/cli.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>

#include "app/app.h"
#include "app/monkey.h"
#include "app/quit_signals.h"
#include "app/resume_every_step.h"
#include "app/script_runner.h"
#include "app/script_source.h"
#include "games/slot_games.h"
#include "platform/store.h"

namespace et {

namespace {

// Two copies on one data folder would each write the other's saved games
// over: the second one says so and ends.
int alreadyOpen(const std::filesystem::path& data_dir) {
    std::cerr << "escape-trio: the game is already open (another copy uses " << data_dir.string()
              << "); close it first\n";
    return 1;
}

}  // namespace

// Options are checked first, then the log, the script and the skip list are read, and only then is
// the app started, so bad input leaves the data folder untouched. Past the parser, status 2 means
// a file could not be opened, read or parsed, 1 a run that failed, was refused or was ended by a
// signal, and 0 success.
int runApp(int argc, char** argv, const std::vector<SlotGame>* games) {
    CLI::App cli{"Escape Trio: three escape rooms behind one door"};
    std::string data_dir, script, shots, log_file, resume_skips;
    bool headless = false, no_ads = false, stay = false, resume_every_step = false;
    // -1 stands for "no monkey run". The option check refuses negative numbers, so --monkey 0
    // still counts as a monkey run, one with no events.
    long long monkey_events = -1;
    std::uint64_t monkey_seed = 1;
    int monkey_slot = 0;
    cli.add_option("--data-dir", data_dir, "Folder of the saved games (default: XDG data home)");
    cli.add_flag("--headless", headless, "Run without a window or sound device; time moves only by the script");
    cli.add_option("--script", script, "Run this test script (see docs/scripts.md); - reads standard input");
    cli.add_option("--screenshots", shots, "Folder for the script's screenshots");
    cli.add_flag("--stay", stay, "After a script that passed, play on in the window on the wall clock until it is closed")
        ->needs("--script")
        ->excludes("--headless");
    cli.add_flag("--resume-every-step", resume_every_step,
                 "After each command that changed the game: save, restart, resume it and check it is the same game")
        ->needs("--script")
        ->needs("--headless");
    cli.add_option("--resume-skip", resume_skips, "Script lines after which --resume-every-step makes no resume, with why")
        ->needs("--resume-every-step");
    cli.add_flag("--no-ads", no_ads, "Show no adverts (no banner, interstitial or video); the prompt to rate the game still shows");
    cli.add_option("--log", log_file, "Write the diagnostic log to this file instead of stderr");
    auto* monkey = cli.add_option("--monkey", monkey_events, "Send N seeded random events, checking the game's invariants after each")
                       ->check(CLI::NonNegativeNumber)
                       ->needs("--headless")
                       ->excludes("--script");
    cli.add_option("--seed", monkey_seed, "The monkey's seed")->needs(monkey);
    cli.add_option("--slot", monkey_slot, "The monkey plays a new game of this slot (1-3)")
        ->check(CLI::Range(1, 3))
        ->needs(monkey);
    cli.set_version_flag("--version", std::string("escape-trio ") + ET_VERSION);
    // This macro returns from runApp itself on a parse error, and also for --help and --version.
    CLI11_PARSE(cli, argc, argv);

    Log log;
    if (!log_file.empty() && !log.openFile(log_file)) {
        std::cerr << "escape-trio: cannot open the log file " << log_file << "\n";
        return 2;
    }
    AppConfig config{.data_dir = data_dir.empty() ? Stores::defaultDataDir() : std::filesystem::path(data_dir),
                     .headless = headless,
                     .games = games};
    // The rating member is not named, so it keeps its default of false and the rating prompt stays
    // supported.
    if (no_ads) config.ads_unsupported = {.banner = true, .interstitial = true, .video = true};
    // Left empty in a headless run, which means no settings file.
    if (!headless) config.window_settings = WindowSettings::defaultFile();
    // A script that cannot be read whole fails before the app starts.
    std::string script_text;
    if (!script.empty()) {
        Result<std::string> read = readScript(script);
        if (!read) {
            std::cerr << "escape-trio: " << read.error() << "\n";
            return 2;
        }
        script_text = std::move(read.value());
    }
    std::vector<ResumeSkip> skips;
    if (!resume_skips.empty()) {
        Result<std::string> read = readScript(resume_skips);
        // A failed read is carried on as a failed parse, so the one check below reports both.
        Result<std::vector<ResumeSkip>> parsed =
            read ? parseResumeSkips(read.value()) : Result<std::vector<ResumeSkip>>(Error{read.error()});
        if (!parsed) {
            std::cerr << "escape-trio: " << resume_skips << ": " << parsed.error() << "\n";
            return 2;
        }
        skips = std::move(parsed.value());
    }
    // Scripts check what was logged.
    if (!script.empty() || monkey_events >= 0) log.setCapture(true);
    // The app takes its own copy of the configuration, so config.data_dir can still be read below.
    // Capture is switched on before this, so lines logged during the start are kept too.
    App app(config, log);

    if (!headless) {
        app.start();
        // Must follow start(): without a run the answer is always false. runWindowed() finds the
        // run already made and does not start a second one.
        if (app.alreadyOpenElsewhere()) return alreadyOpen(config.data_dir);
        return app.runWindowed(script_text, script, shots, stay);
    }

    noteQuitSignals();
    app.start();
    if (app.alreadyOpenElsewhere()) return alreadyOpen(config.data_dir);
    if (monkey_events >= 0) {
        // Slot 0 means --slot was not given, as the option accepts only 1 to 3.
        const bool held = runMonkey(app, {.events = monkey_events, .seed = monkey_seed, .slot = monkey_slot}, std::cout, std::cerr);
        app.close();
        return held ? 0 : 1;
    }
    ScriptRunner runner(app, std::cout);
    if (!shots.empty()) runner.setScreenshotDir(shots);
    // A signal ends the run between two steps, the game saved as by a close.
    runner.setProgress([&app] {
        // Called again after later steps, this does no harm: close() returns at once when the app
        // is already closed.
        if (quitSignalNoted()) app.close();
    });
    ResumeEveryStep resumes(app, std::move(skips));
    // The hook holds a reference, so resumes has to outlive the run below.
    if (resume_every_step) runner.setAfterCommand([&resumes](int line) { return resumes.afterCommand(line); });
    // Without a script the text is empty, and the app is still started and closed.
    const bool passed = runner.run(script_text, script.empty() ? "(no script)" : script, std::cerr);
    app.close();
    if (resume_every_step) std::cerr << "escape-trio: the game was resumed " << resumes.resumes() << " times\n";
    // Checked after the close and ahead of the script's result: a signal gives status 1 even if
    // every step passed.
    if (const std::optional<int> sig = quitSignalNoted()) {
        std::cerr << "escape-trio: ended by signal " << *sig << "; the game was saved\n";
        return 1;
    }
    return passed ? 0 : 1;
}

}  // namespace et
