#include "platform/store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace et {
namespace {

constexpr std::size_t kMaxNameLength = 64;
// A saved game is a few kilobytes; anything near this is not ours.
constexpr std::size_t kMaxRecordBytes = 16 * 1024 * 1024;
constexpr int kMaxCorruptCopies = 1000;

std::string serialise(const nlohmann::json& record) {
    // replace: a string with invalid UTF-8 must not throw out of a save.
    return record.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

// ---- Store ----

Store::Store(std::string name, std::filesystem::path dir, FileSystem* fs, Log& log)
    : name_(std::move(name)), dir_(std::move(dir)), fs_(fs), log_(log) {}

std::filesystem::path Store::file() const { return dir_ / (name_ + ".json"); }

std::filesystem::path Store::temporaryFile() const { return dir_ / (name_ + ".json.tmp"); }

std::optional<nlohmann::json> Store::get(std::string_view key) const {
    auto it = record_.find(key);
    if (it == record_.end()) return std::nullopt;
    return *it;
}

void Store::set(const std::string& key, nlohmann::json value) {
    auto it = record_.find(key);
    if (it != record_.end() && *it == value) return;
    record_[key] = std::move(value);
    dirty_ = true;
}

void Store::erase(std::string_view key) {
    auto it = record_.find(key);
    if (it == record_.end()) return;
    record_.erase(it);
    dirty_ = true;
}

void Store::clear() {
    record_ = nlohmann::json::object();
    dirty_ = false;
    if (!fs_) return;
    Status removed = fs_->remove(file());
    if (removed) removed = fs_->syncDirectory(dir_);
    if (!removed) {
        // The old record may still be on disk; an empty record written over
        // it on the next flush makes sure it never comes back.
        log_.line("store " + name_ + ": clear could not remove the file: " + removed.error());
        dirty_ = true;
    }
}

Status Store::flush() {
    if (!dirty_) return {};
    if (!fs_) return Error{"store " + name_ + " has an invalid name and is kept in memory only"};
    Status written = writeRecord(serialise(record_));
    if (!written) {
        log_.line("store " + name_ + ": flush failed, the previous record is kept: " +
                  written.error());
        return written;
    }
    dirty_ = false;
    return {};
}

Status Store::writeRecord(const std::string& bytes) {
    const std::filesystem::path tmp = temporaryFile();
    Result<FileHandle> opened = fs_->createFile(tmp);
    if (!opened) return Error{opened.error()};
    FileHandle handle = opened.value();

    Status status = fs_->write(handle, bytes);
    if (status) status = fs_->sync(handle);
    Status closed = fs_->close(handle);
    if (status) status = std::move(closed);
    if (status) status = fs_->rename(tmp, file());
    if (!status) {
        Status removed = fs_->remove(tmp);
        if (!removed) log_.line("store " + name_ + ": " + removed.error());
        return status;
    }
    // The new file is in place but its name may not survive a power cut
    // until the folder is synced; report that too, so the caller retries.
    return fs_->syncDirectory(dir_);
}

void Store::load() {
    if (!fs_) return;
    // A temporary file is only ever left by an interrupted write; the record
    // it was meant to replace is still whole.
    if (fs_->exists(temporaryFile())) {
        Status removed = fs_->remove(temporaryFile());
        log_.line("store " + name_ + ": removed a temporary file left by an interrupted write" +
                  (removed ? std::string() : ": " + removed.error()));
    }

    Result<std::optional<std::string>> read = fs_->readFile(file(), kMaxRecordBytes);
    if (!read) {
        moveAside("cannot be read: " + read.error());
        return;
    }
    if (!read.value()) return;  // never saved
    nlohmann::json parsed = nlohmann::json::parse(*read.value(), nullptr, false);
    if (parsed.is_discarded()) {
        moveAside("is not JSON");
        return;
    }
    if (!parsed.is_object()) {
        moveAside("holds JSON that is not an object");
        return;
    }
    record_ = std::move(parsed);
}

void Store::moveAside(const std::string& why) {
    // Kept, not deleted: the player's progress may still be recoverable by hand.
    const std::string base = file().filename().string() + ".corrupt-";
    for (int n = 1; n <= kMaxCorruptCopies; ++n) {
        std::filesystem::path target = dir_ / (base + std::to_string(n));
        if (fs_->exists(target)) continue;
        Status moved = fs_->rename(file(), target);
        if (moved) moved = fs_->syncDirectory(dir_);
        log_.line("store " + name_ + ": the file " + why + "; " +
                  (moved ? "moved it to " + target.filename().string()
                         : "could not move it aside: " + moved.error()) +
                  "; starting empty");
        return;
    }
    log_.line("store " + name_ + ": the file " + why + "; too many corrupt copies to keep another" +
              "; starting empty");
}

// ---- Stores ----

Stores::Stores(std::filesystem::path dir, Log& log, FileSystem& fs)
    : dir_(std::move(dir)), log_(log), fs_(fs) {
    Status made = fs_.makeDirectories(dir_);
    if (!made) log_.line("stores: " + made.error());
}

bool Stores::isValidStoreName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

Store& Stores::open(const std::string& name) {
    auto it = stores_.find(name);
    if (it != stores_.end()) return *it->second;

    FileSystem* fs = &fs_;
    if (!isValidStoreName(name)) {
        log_.line("stores: invalid store name \"" + name.substr(0, kMaxNameLength) +
                  "\"; it is kept in memory only");
        fs = nullptr;
    }
    auto store = std::unique_ptr<Store>(new Store(name, dir_, fs, log_));
    store->load();
    return *stores_.emplace(name, std::move(store)).first->second;
}

Status Stores::flushAll() {
    Status first;
    for (auto& [name, store] : stores_) {
        Status flushed = store->flush();
        if (!flushed && first) first = std::move(flushed);
    }
    return first;
}

std::filesystem::path Stores::dataDirFrom(std::string_view xdg_data_home, std::string_view home) {
    // The base-directory rules ignore a relative XDG_DATA_HOME.
    std::filesystem::path xdg(xdg_data_home);
    if (!xdg.empty() && xdg.is_absolute()) return xdg / "escape-trio";
    return std::filesystem::path(home) / ".local" / "share" / "escape-trio";
}

std::filesystem::path Stores::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string home_dir = home ? home : "";
    if (home_dir.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home_dir = pw->pw_dir;
    }
    return dataDirFrom(xdg ? xdg : "", home_dir);
}

}  // namespace et
