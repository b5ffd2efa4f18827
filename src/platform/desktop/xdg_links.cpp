#include "platform/desktop/xdg_links.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace et {
namespace {

// posix_spawn's attribute and file-action objects, released on every path.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    bool ok = false;

    SpawnSetup() {
        if (posix_spawnattr_init(&attr) != 0) return;
        if (posix_spawn_file_actions_init(&actions) != 0) {
            posix_spawnattr_destroy(&attr);
            return;
        }
        ok = true;
        // The opener starts with default signal handling and nothing blocked,
        // whatever the app (or SDL) did to its own signals.
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &all);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        // It must not read the terminal the game was started from.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // Nor anything else the app holds open (the log, saves, the display
        // connection), whoever opened it and however.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    }
    ~SpawnSetup() {
        if (!ok) return;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

XdgLinks::XdgLinks(Log& log, std::string opener) : log_(log), opener_(std::move(opener)) {}

XdgLinks::~XdgLinks() {
    // Openers still running are left to finish; they are reaped by init once
    // the app has ended. Waiting here could hang the exit on a browser.
    reapFinished();
}

std::size_t XdgLinks::reapFinished() {
    struct Failure {
        std::string url, why;
    };
    std::vector<Failure> failures;
    auto finished = [&](const Running& r) {
        int status = 0;
        pid_t got;
        do {
            got = ::waitpid(r.pid, &status, WNOHANG);
        } while (got < 0 && errno == EINTR);
        if (got == r.pid) {
            // xdg-open ends with 3 or 4 when no tool or browser could open the address.
            if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
                failures.push_back({r.url, opener_ + " ended with status " + std::to_string(WEXITSTATUS(status))});
            else if (WIFSIGNALED(status))
                failures.push_back({r.url, opener_ + " was ended by signal " + std::to_string(WTERMSIG(status))});
            return true;
        }
        // ECHILD: someone else reaped it (or SIGCHLD is ignored); it is gone.
        return got < 0 && errno == ECHILD;
    };
    running_.erase(std::remove_if(running_.begin(), running_.end(), finished), running_.end());
    for (const Failure& f : failures) {
        log_.line("links: " + f.why);
        failed(f.url, f.why);
    }
    return running_.size();
}

Status XdgLinks::open(std::string_view url) {
    reapFinished();
    if (Status valid = check(url); !valid) {
        log_.line("links: " + valid.error());
        failed(url, valid.error());
        return valid;
    }
    SpawnSetup setup;
    if (!setup.ok) {
        log_.line("links: cannot prepare to start " + opener_);
        failed(url, "cannot prepare to start " + opener_);
        return Error{"cannot prepare to start " + opener_};
    }
    std::string address(url);
    char* argv[] = {opener_.data(), address.data(), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, opener_.c_str(), &setup.actions, &setup.attr, argv, environ);
    if (err != 0) {
        std::string message = "cannot start " + opener_ + ": " + std::strerror(err);
        log_.line("links: " + message);
        failed(url, message);
        return Error{message};
    }
    running_.push_back(Running{pid, std::string(url)});
    return {};
}

}  // namespace et
