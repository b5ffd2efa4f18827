#pragma once
// Wraps a FileSystem and counts its changing steps (create, write, sync,
// close, rename, folder sync, remove), so a test can make one chosen step fail
// or "crash" there: the step does not happen (a write is torn: only its first
// half lands) and nothing after it does either, as if the process had died.
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace et {

class FaultyFileSystem final : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    // Steps are counted from 1 after each of these calls.
    void failAt(int step);
    void crashAt(int step);
    // Every step of this kind fails from now on ("write": a full disk).
    void failEvery(std::string step_name);
    void clearFaults();

    int steps() const { return static_cast<int>(step_names_.size()); }
    // What each counted step was: "create", "write", "sync", "close", "rename", "syncdir", "remove".
    const std::vector<std::string>& stepNames() const { return step_names_; }
    bool crashed() const { return crashed_; }

    Status makeDirectories(const std::filesystem::path& dir) override;
    Result<FileRead> readFile(const std::filesystem::path& file, std::size_t max_bytes) override;
    bool exists(const std::filesystem::path& file) override;
    std::vector<std::string> namesIn(const std::filesystem::path& dir) override;
    FolderLock lockFolder(const std::filesystem::path& dir) override;
    void unlockFolder(const std::filesystem::path& dir) override;
    Result<FileHandle> createFile(const std::filesystem::path& file) override;
    Status write(FileHandle file, std::string_view bytes) override;
    Status sync(FileHandle file) override;
    Status close(FileHandle file) override;
    Status rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Status syncDirectory(const std::filesystem::path& dir) override;
    Status remove(const std::filesystem::path& file) override;

private:
    // crash: this step is where the process dies; dead: it died earlier.
    enum class Outcome { proceed, fail, crash, dead };
    // Counts a step and says whether it may go ahead.
    Outcome step(const char* name);
    Status refusal(Outcome outcome, const char* name) const;
    // What the OS does when a process dies: its open files are closed.
    void die();

    FileSystem& inner_;
    std::vector<std::string> step_names_;
    std::vector<int> open_files_;
    int fail_at_ = 0;
    int crash_at_ = 0;
    std::string fail_every_;
    bool crashed_ = false;
};

}  // namespace et
