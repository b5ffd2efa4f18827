/*
 * Puts each changing call through step(), whose outcome decides whether the call reaches inner_.
 * After a crash, die() closes the handles listed in open_files_, and later calls other than
 * unlockFolder() are refused or answered as if nothing were there, until clearFaults() runs.
 * Reads, mkdir and locking are not counted, so they cannot be the chosen step, but they too stop
 * working after the crash.
 */
#include "platform/testing/faulty_file_system.h"

#include <algorithm>

namespace et {

void FaultyFileSystem::failAt(int step) {
    // Must come first: it zeroes the number about to be set, and it drops any other fault, so at
    // most one is armed.
    clearFaults();
    fail_at_ = step;
}

void FaultyFileSystem::crashAt(int step) {
    clearFaults();
    crash_at_ = step;
}

void FaultyFileSystem::failEvery(std::string step_name) {
    clearFaults();
    fail_every_ = std::move(step_name);
}

void FaultyFileSystem::clearFaults() {
    // Emptying the names restarts the count, and 0 arms nothing because steps start at 1. Handles
    // in open_files_ stay listed, as those files are still open.
    step_names_.clear();
    fail_every_.clear();
    fail_at_ = 0;
    crash_at_ = 0;
    crashed_ = false;
}

FaultyFileSystem::Outcome FaultyFileSystem::step(const char* name) {
    if (crashed_) return Outcome::dead;
    // Recorded before the comparison, so after failAt(3) the third call gives n = 3 and fails.
    // Calls after a crash are not recorded, so steps() stays at the crashing step.
    step_names_.emplace_back(name);
    const int n = steps();
    if (n == crash_at_) {
        crashed_ = true;
        return Outcome::crash;
    }
    if (n == fail_at_ || name == fail_every_) return Outcome::fail;
    return Outcome::proceed;
}

void FaultyFileSystem::die() {
    for (int id : open_files_) {
        // Goes straight to inner_, so these closes are not counted as steps.
        Status ignored = inner_.close(FileHandle{id});
        (void)ignored;
    }
    open_files_.clear();
}

// For a dead outcome the name is the call being refused, not the step that crashed.
Status FaultyFileSystem::refusal(Outcome outcome, const char* name) const {
    if (outcome == Outcome::fail) return Error{std::string("injected failure of ") + name};
    return Error{std::string("the process crashed at ") + name};
}

Status FaultyFileSystem::makeDirectories(const std::filesystem::path& dir) {
    if (crashed_) return refusal(Outcome::dead, "mkdir");
    return inner_.makeDirectories(dir);
}

Result<FileRead> FaultyFileSystem::readFile(const std::filesystem::path& file, std::size_t max_bytes) {
    if (crashed_) return Error{"crashed"};
    return inner_.readFile(file, max_bytes);
}

bool FaultyFileSystem::exists(const std::filesystem::path& file) {
    return !crashed_ && inner_.exists(file);
}

std::vector<std::string> FaultyFileSystem::namesIn(const std::filesystem::path& dir) {
    if (crashed_) return {};
    return inner_.namesIn(dir);
}

FolderLock FaultyFileSystem::lockFolder(const std::filesystem::path& dir) {
    if (crashed_) return FolderLock::unavailable;
    return inner_.lockFolder(dir);
}

void FaultyFileSystem::unlockFolder(const std::filesystem::path& dir) { inner_.unlockFolder(dir); }

Result<FileHandle> FaultyFileSystem::createFile(const std::filesystem::path& file) {
    Outcome o = step("create");
    if (o == Outcome::crash) die();
    if (o != Outcome::proceed) return Error{refusal(o, "create").error()};
    Result<FileHandle> created = inner_.createFile(file);
    if (created) open_files_.push_back(created.value().id);
    return created;
}

Status FaultyFileSystem::write(FileHandle file, std::string_view bytes) {
    Outcome o = step("write");
    // The half has to be written before die() closes the handle. The size rounds down: 7 bytes
    // leave 3, and 1 byte leaves none.
    if (o == Outcome::crash && !bytes.empty()) {
        // A crash in the middle of a write leaves part of it behind.
        Status ignored = inner_.write(file, bytes.substr(0, bytes.size() / 2));
        (void)ignored;
    }
    if (o == Outcome::crash) die();
    if (o != Outcome::proceed) return refusal(o, "write");
    return inner_.write(file, bytes);
}

Status FaultyFileSystem::sync(FileHandle file) {
    Outcome o = step("sync");
    if (o == Outcome::crash) die();
    if (o != Outcome::proceed) return refusal(o, "sync");
    return inner_.sync(file);
}

Status FaultyFileSystem::close(FileHandle file) {
    Outcome o = step("close");
    if (o == Outcome::crash || o == Outcome::dead) {
        die();
        return refusal(o, "close");
    }
    // A failed close still releases the descriptor, as close(2) does.
    open_files_.erase(std::remove(open_files_.begin(), open_files_.end(), file.id), open_files_.end());
    // inner_ is closed even on an injected failure, and its own result then gives way to the
    // refusal.
    Status closed = inner_.close(file);
    if (o == Outcome::fail) return refusal(o, "close");
    return closed;
}

Status FaultyFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    Outcome o = step("rename");
    if (o == Outcome::crash) die();
    if (o != Outcome::proceed) return refusal(o, "rename");
    return inner_.rename(from, to);
}

Status FaultyFileSystem::syncDirectory(const std::filesystem::path& dir) {
    Outcome o = step("syncdir");
    if (o == Outcome::crash) die();
    if (o != Outcome::proceed) return refusal(o, "syncdir");
    return inner_.syncDirectory(dir);
}

Status FaultyFileSystem::remove(const std::filesystem::path& file) {
    Outcome o = step("remove");
    if (o == Outcome::crash) die();
    if (o != Outcome::proceed) return refusal(o, "remove");
    return inner_.remove(file);
}

}  // namespace et
