#include "platform/store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <unordered_set>
#include <utility>
#include <vector>

namespace et {
namespace {

constexpr std::size_t kMaxNameLength = 64;
// Damaged files kept aside per store: the newest ones, so that the latest is
// always there to look at, without filling the disk with old ones.
constexpr unsigned long long kKeptCorruptCopies = 20;
// Names a write tries when something (a folder, a stranger's file) sits
// under the first.
constexpr int kTemporaryNames = 4;

std::string serialise(const nlohmann::json& record, const std::vector<std::string>& order) {
    // The keys in the order they were first written, so the file reads as
    // the record was written. The keys are unique, so they are appended to
    // the ordered object directly: its operator[] searches every key and
    // would make a large record take time in the square of its size.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    auto& entries = out.get_ref<nlohmann::ordered_json::object_t&>();
    using Entries = nlohmann::ordered_json::object_t::Container;
    static_cast<Entries&>(entries).reserve(order.size());
    for (const std::string& key : order)
        if (auto it = record.find(key); it != record.end())
            static_cast<Entries&>(entries).emplace_back(key, nlohmann::ordered_json(*it));
    // replace: a string with invalid UTF-8 must not throw out of a save.
    return out.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// Collects the top-level keys as the parser meets them, building nothing.
class TopLevelKeys final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<std::string> keys;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return ++depth_, true; }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return ++depth_, true; }
    bool end_array() override { return --depth_, true; }
    bool key(string_t& k) override {
        if (depth_ == 1 && seen_.insert(k).second) keys.push_back(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    int depth_ = 0;
    std::unordered_set<std::string> seen_;
};

// The top-level keys of a record already checked by parseRecord, in file
// order, each at its first place (as the record keeps a repeated key's last
// value). One pass, in time linear in the file's size.
std::vector<std::string> keysInFileOrder(std::string_view bytes) {
    TopLevelKeys sax;
    if (!nlohmann::json::sax_parse(bytes, &sax)) return {};
    return std::move(sax.keys);
}

// Far more damaged files than a player meets: a higher number was not
// given by us.
constexpr unsigned long long kLastCopyNumber = 1'000'000'000'000ULL;

// n from "<base>n", for the numbers a corrupt copy of ours can carry.
std::optional<unsigned long long> copyNumber(std::string_view name, std::string_view base) {
    if (!name.starts_with(base)) return std::nullopt;
    name.remove_prefix(base.size());
    unsigned long long n = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (ec != std::errc{} || end != name.data() + name.size() || n == 0 || n > kLastCopyNumber) return std::nullopt;
    return n;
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

Store::Store(std::string name, Stores& owner, FileSystem* fs, Log& log)
    : name_(std::move(name)), owner_(owner), dir_(owner.dir()), fs_(fs), log_(log) {}

std::filesystem::path Store::file() const { return dir_ / (name_ + ".json"); }

std::filesystem::path Store::temporaryFile() {
    return dir_ / (name_ + ".json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaries_));
}

bool Store::isTemporaryName(std::string_view name) const {
    // NAME.json.tmp, NAME.json.tmp1.. (older builds) and NAME.json.tmp-PID-N.
    const std::string base = name_ + ".json.tmp";
    return name.starts_with(base);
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
    if (!fs_ || owner_.sharedWithAnotherCopy()) return;
    if (!fs_->exists(file())) return;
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
    if (owner_.sharedWithAnotherCopy()) {
        Status refused = Error{"another copy of the game has the data folder " + dir_.string() + "; not saved"};
        noteFailure(refused);
        return refused;
    }
    Status written = writeRecord(serialise(record_, order_));
    if (!written) {
        noteFailure(written);
        return written;
    }
    if (failed_saves_ > 0)
        log_.line("store " + name_ + ": saved again, after " + std::to_string(failed_saves_) + " failed save" +
                  (failed_saves_ == 1 ? "" : "s"));
    failed_saves_ = 0;
    dirty_ = false;
    return {};
}

void Store::noteFailure(const Status& failed) {
    // Once per run of failures: a full disk fails every save the same way.
    if (failed_saves_++ > 0) return;
    const bool kept = fs_ && fs_->exists(file());
    log_.line("store " + name_ + ": flush failed, " +
              (kept ? "the previous record is kept" : "there is no earlier record on disk") + ": " + failed.error() +
              " (later failures are counted until a save works)");
}

Status Store::writeRecord(const std::string& bytes) {
    Status written = writeOnce(bytes);
    if (written || fs_->exists(dir_)) return written;
    // The data folder itself was removed under the running game: make it
    // again, once, rather than lose every later save.
    Status remade = owner_.remakeFolder();
    if (!remade) return Error{written.error() + "; the data folder is gone and cannot be made again: " + remade.error()};
    log_.line("store " + name_ + ": the data folder " + dir_.string() + " was gone; made it again");
    return writeOnce(bytes);
}

Status Store::writeOnce(const std::string& bytes) {
    std::filesystem::path tmp = temporaryFile();
    Result<FileHandle> opened = fs_->createFile(tmp);
    // Something already under the name (it is never ours): the next name.
    for (int n = 1; !opened && n < kTemporaryNames && fs_->exists(tmp); ++n) {
        tmp = temporaryFile();
        opened = fs_->createFile(tmp);
    }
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
    // it was meant to replace is still whole. Only the holder of the data
    // folder's lock tidies: another copy's file may be a write in progress.
    if (owner_.sharedWithAnotherCopy()) return;
    for (const std::string& name : fs_->namesIn(dir_)) {
        if (!isTemporaryName(name)) continue;
        if (Status removed = fs_->remove(dir_ / name); !removed) {
            log_.line("store " + name_ + ": cannot remove " + name + ", left by an interrupted write: " +
                      removed.error());
            continue;
        }
        log_.line("store " + name_ + ": removed " + name + ", left by an interrupted write");
    }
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
    // Kept, not deleted: the player's progress may still be recoverable by
    // hand. Numbered past every copy there is, so the newest has the highest
    // number; the oldest beyond the few kept are deleted.
    if (owner_.sharedWithAnotherCopy()) {
        log_.line("store " + name_ + ": the file " + why + "; left it to the copy of the game that has the folder" +
                  "; starting empty");
        return;
    }
    const std::string base = file().filename().string() + ".corrupt-";
    std::vector<unsigned long long> numbers;
    for (const std::string& name : fs_->namesIn(dir_))
        if (auto n = copyNumber(name, base)) numbers.push_back(*n);
    std::sort(numbers.begin(), numbers.end());
    const unsigned long long next = numbers.empty() ? 1 : numbers.back() + 1;
    if (next > kLastCopyNumber) {
        log_.line("store " + name_ + ": the file " + why + "; no number left for another corrupt copy" +
                  "; starting empty");
        return;
    }
    const std::filesystem::path target = dir_ / (base + std::to_string(next));
    Status moved = fs_->rename(file(), target);
    if (moved) moved = fs_->syncDirectory(dir_);
    log_.line("store " + name_ + ": the file " + why + "; " +
              (moved ? "moved it to " + target.filename().string()
                     : "could not move it aside: " + moved.error()) +
              "; starting empty");
    if (!moved) return;
    numbers.push_back(next);
    const std::size_t surplus = numbers.size() > kKeptCorruptCopies ? numbers.size() - kKeptCorruptCopies : 0;
    for (std::size_t i = 0; i < surplus; ++i) {
        const std::string old = base + std::to_string(numbers[i]);
        if (Status removed = fs_->remove(dir_ / old); !removed)
            log_.line("store " + name_ + ": cannot delete the old corrupt copy " + old + ": " + removed.error());
    }
}

// ---- Stores ----

Stores::Stores(std::filesystem::path dir, Log& log, FileSystem& fs)
    : dir_(std::move(dir)), log_(log), fs_(fs) {
    Status made = fs_.makeDirectories(dir_);
    if (!made) log_.line("stores: " + made.error());
    switch (fs_.lockFolder(dir_)) {
        case FolderLock::taken: ++locks_taken_; break;
        case FolderLock::held_elsewhere:
            shared_ = true;
            log_.line("stores: another copy of the game is using " + dir_.string() + "; nothing will be saved");
            break;
        case FolderLock::unavailable:
            // Nothing to share: a folder that cannot be opened cannot be written either.
            log_.line("stores: cannot lock the data folder " + dir_.string());
            break;
    }
}

Status Stores::remakeFolder() {
    if (Status made = fs_.makeDirectories(dir_); !made) return made;
    switch (fs_.lockFolder(dir_)) {
        case FolderLock::taken: ++locks_taken_; break;
        case FolderLock::held_elsewhere:
            // Another copy made it first and has it now.
            shared_ = true;
            return Error{"another copy of the game has the data folder " + dir_.string()};
        case FolderLock::unavailable: break;
    }
    return {};
}

Stores::~Stores() {
    for (; locks_taken_ > 0; --locks_taken_) fs_.unlockFolder(dir_);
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
    auto store = std::unique_ptr<Store>(new Store(name, *this, fs, log_));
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
