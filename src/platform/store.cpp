#include "platform/store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace et {
namespace {

constexpr std::size_t kMaxNameLength = 64;
constexpr int kMaxCorruptCopies = 1000;
// Names a write may use when something that cannot be removed (a folder)
// sits under the usual temporary name.
constexpr int kTemporaryNames = 4;

std::string serialise(const nlohmann::json& record, const std::vector<std::string>& order) {
    // The keys in the order they were first written, so the file reads as
    // the record was written.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const std::string& key : order)
        if (auto it = record.find(key); it != record.end()) out[key] = nlohmann::ordered_json(*it);
    // replace: a string with invalid UTF-8 must not throw out of a save.
    return out.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// The top-level keys of a record already checked by parseRecord, in file order.
std::vector<std::string> keysInFileOrder(std::string_view bytes) {
    std::vector<std::string> keys;
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(bytes, nullptr, false);
    if (!parsed.is_object()) return keys;
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
}

}  // namespace

int nestingDepth(const nlohmann::json& value) {
    // Iterative, so that measuring a deep value cannot itself overflow the stack.
    int deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int>> todo{{&value, 1}};
    while (!todo.empty()) {
        auto [v, depth] = todo.back();
        todo.pop_back();
        if (!v->is_structured()) continue;
        deepest = std::max(deepest, depth);
        for (const nlohmann::json& element : *v) todo.emplace_back(&element, depth + 1);
    }
    return deepest;
}

Result<nlohmann::json> parseRecord(std::string_view bytes) {
    // The parser takes a NUL for the end of the input, so a record followed
    // by a NUL and anything else would pass for whole.
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos)
        return Error{"has a NUL byte at offset " + std::to_string(nul)};
    bool too_deep = false;
    // The parser itself does not recurse; values past the bound are dropped
    // as they are read, so a deep file costs no more memory than a flat one.
    auto depth_guard = [&too_deep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxRecordDepth) too_deep = true;
        return !too_deep;
    };
    nlohmann::json parsed = nlohmann::json::parse(bytes, depth_guard, false);
    if (too_deep) return Error{"is nested deeper than " + std::to_string(kMaxRecordDepth) + " levels"};
    if (parsed.is_discarded()) return Error{"is not JSON"};
    if (!parsed.is_object()) return Error{"holds JSON that is not an object"};
    return parsed;
}

// ---- Store ----

Store::Store(std::string name, std::filesystem::path dir, FileSystem* fs, Log& log)
    : name_(std::move(name)), dir_(std::move(dir)), fs_(fs), log_(log) {}

std::filesystem::path Store::file() const { return dir_ / (name_ + ".json"); }

std::filesystem::path Store::temporaryFile(int n) const {
    return dir_ / (name_ + ".json.tmp" + (n == 0 ? std::string() : std::to_string(n)));
}

std::optional<nlohmann::json> Store::get(std::string_view key) const {
    auto it = record_.find(key);
    if (it == record_.end()) return std::nullopt;
    return *it;
}

void Store::set(const std::string& key, nlohmann::json value) {
    if (nestingDepth(value) >= kMaxRecordDepth) {
        log_.line("store " + name_ + ": refused to keep \"" + key.substr(0, 64) + "\": nested deeper than " +
                  std::to_string(kMaxRecordDepth) + " levels");
        return;
    }
    auto it = record_.find(key);
    if (it != record_.end() && *it == value) return;
    if (it == record_.end()) order_.push_back(key);
    record_[key] = std::move(value);
    dirty_ = true;
}

void Store::replace(const std::vector<std::pair<std::string, nlohmann::json>>& entries) {
    nlohmann::json record = nlohmann::json::object();
    std::vector<std::string> order;
    for (const auto& [key, value] : entries) {
        if (nestingDepth(value) >= kMaxRecordDepth) {
            log_.line("store " + name_ + ": refused a record whose \"" + key.substr(0, 64) +
                      "\" is nested deeper than " + std::to_string(kMaxRecordDepth) + " levels");
            return;
        }
        if (!record.contains(key)) order.push_back(key);
        record[key] = value;
    }
    if (record == record_ && order == order_) return;
    record_ = std::move(record);
    order_ = std::move(order);
    dirty_ = true;
}

void Store::erase(std::string_view key) {
    auto it = record_.find(key);
    if (it == record_.end()) return;
    record_.erase(it);
    std::erase(order_, key);
    dirty_ = true;
}

void Store::clear() {
    record_ = nlohmann::json::object();
    order_.clear();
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
    Status written = writeRecord(serialise(record_, order_));
    if (!written) {
        log_.line("store " + name_ + ": flush failed, the previous record is kept: " +
                  written.error());
        return written;
    }
    dirty_ = false;
    return {};
}

Status Store::writeRecord(const std::string& bytes) {
    const std::filesystem::path tmp = temporaryFile(temporary_);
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

void Store::removeTemporaryFiles() {
    // A temporary file is only ever left by an interrupted write; the record
    // it was meant to replace is still whole.
    temporary_ = -1;
    for (int n = 0; n < kTemporaryNames; ++n) {
        const std::filesystem::path tmp = temporaryFile(n);
        if (fs_->exists(tmp)) {
            if (Status removed = fs_->remove(tmp); !removed) {
                log_.line("store " + name_ + ": cannot remove " + tmp.filename().string() +
                          ", so saves go under another name: " + removed.error());
                continue;
            }
            log_.line("store " + name_ + ": removed " + tmp.filename().string() +
                      ", left by an interrupted write");
        }
        if (temporary_ < 0) temporary_ = n;
    }
    // Every name blocked: each flush then fails and says why.
    if (temporary_ < 0) temporary_ = 0;
}

void Store::load() {
    if (!fs_) return;
    removeTemporaryFiles();

    Result<FileRead> read = fs_->readFile(file(), kMaxRecordBytes);
    if (!read) {
        moveAside("cannot be read: " + read.error());
        return;
    }
    switch (read.value().kind) {
        case FileRead::Kind::missing:
            return;  // never saved
        case FileRead::Kind::special:
            // Moving a device or a pipe away is not ours to do; the next save
            // puts a record file in its place.
            log_.line("store " + name_ + ": " + file().filename().string() +
                      " is not a regular file (a pipe, device or socket); left it alone; starting empty");
            return;
        case FileRead::Kind::file:
            break;
    }
    Result<nlohmann::json> parsed = parseRecord(read.value().bytes);
    if (!parsed) {
        moveAside(parsed.error());
        return;
    }
    record_ = std::move(parsed.value());
    order_ = keysInFileOrder(read.value().bytes);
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
