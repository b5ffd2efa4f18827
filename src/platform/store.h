#pragma once
// Local key-value stores: one JSON object per named store, kept in memory and
// written to <dir>/<name>.json on flush. A write goes to a temporary file in
// the same folder, is fsynced, renamed over the old file and the folder is
// fsynced, so a crash leaves either the old or the new record on disk.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/result.h"

namespace et {

// Deeper than any record the game writes. Copying or writing a value
// recurses once per level, so a record nested deeper is damage.
inline constexpr int kMaxRecordDepth = 32;
// A saved game is a few kilobytes; a file near this size is not ours.
inline constexpr std::size_t kMaxRecordBytes = 16 * 1024 * 1024;

// The bytes of a store file as a record (a JSON object nested at most
// kMaxRecordDepth levels, the record itself being the first), or why not.
Result<nlohmann::json> parseRecord(std::string_view bytes);
// Levels of arrays and objects in `value`: 0 for a number, 1 for [1, 2].
int nestingDepth(const nlohmann::json& value);

class Stores;

class Store {
public:
    const std::string& name() const { return name_; }

    std::optional<nlohmann::json> get(std::string_view key) const;
    // In memory until flush(). Writing the value a key already holds changes
    // nothing; a value nested too deep to be saved is refused and logged.
    void set(const std::string& key, nlohmann::json value);
    void erase(std::string_view key);
    // The whole record at once, its keys in the order given (a key given
    // twice keeps its first place and its last value); keys not given are
    // dropped. Refused as a whole, and logged, if a value is nested too deep.
    void replace(const std::vector<std::pair<std::string, nlohmann::json>>& entries);
    std::size_t size() const { return record_.size(); }
    // Empties the store and takes its file off the disk at once.
    void clear();
    // Writes the record to disk, its keys in the order they were first
    // written (a cleared store starts afresh); writes nothing when nothing changed since
    // the last successful flush. A failure keeps the old file; the changes
    // stay pending, so the next flush tries again. The first failure is
    // logged, and the first success after failures with their count, so a
    // full disk does not flood the log. A data folder removed under the game
    // is made again and the write tried once more.
    Status flush();
    // The whole record, always a JSON object.
    const nlohmann::json& data() const { return record_; }
    // False for a store with an invalid name: it lives in memory only.
    bool onDisk() const { return fs_ != nullptr; }

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

private:
    friend class Stores;
    // fs == nullptr: a memory-only store that never touches the disk.
    Store(std::string name, Stores& owner, FileSystem* fs, Log& log);
    void load();
    void moveAside(const std::string& why);
    std::filesystem::path file() const;
    // A name no other write has used: this process's id and a count.
    std::filesystem::path temporaryFile();
    bool isTemporaryName(std::string_view name) const;
    void removeTemporaryFiles();
    Status writeRecord(const std::string& bytes);
    Status writeOnce(const std::string& bytes);
    void noteFailure(const Status& failed);

    std::string name_;
    Stores& owner_;
    std::filesystem::path dir_;
    FileSystem* fs_;
    Log& log_;
    nlohmann::json record_ = nlohmann::json::object();
    std::vector<std::string> order_;  // the keys in the order they were first written
    bool dirty_ = false;
    unsigned long long temporaries_ = 0;  // temporary names used so far
    int failed_saves_ = 0;                // flushes failed in a row
};

class Stores {
public:
    // Creates `dir` if it is missing.
    Stores(std::filesystem::path dir, Log& log, FileSystem& fs);
    ~Stores();
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    // The same object for the same name; the record is read from disk on the
    // first open. A name outside [A-Za-z0-9_-]{1,64} is logged and gets a
    // memory-only store, so no name can reach outside the folder.
    Store& open(const std::string& name);
    // Flushes every open store; the first failure is returned, all are tried.
    Status flushAll();

    const std::filesystem::path& dir() const { return dir_; }
    // Another process (another copy of the game) holds the data folder: the
    // stores load, but never write or tidy the folder, so neither copy
    // tears the other's records.
    bool sharedWithAnotherCopy() const { return shared_; }

    static bool isValidStoreName(std::string_view name);
    // $XDG_DATA_HOME/escape-trio, else ~/.local/share/escape-trio.
    static std::filesystem::path defaultDataDir();
    // The rule behind defaultDataDir(), given the two variables (empty when unset).
    static std::filesystem::path dataDirFrom(std::string_view xdg_data_home, std::string_view home);

private:
    friend class Store;
    // Makes a data folder that was removed again and takes its lock.
    Status remakeFolder();

    std::filesystem::path dir_;
    Log& log_;
    FileSystem& fs_;
    bool shared_ = false;
    int locks_taken_ = 0;  // lockFolder answers `taken`, undone on destruction
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores_;
};

}  // namespace et
