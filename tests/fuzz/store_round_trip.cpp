// Any bytes as a store file: the store either loads the record they hold or
// starts empty with the file moved aside; a loaded record, saved and loaded
// again, is the same record with its keys in the same order, and saving it
// once more writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log.h"
#include "platform/store.h"
#include "platform/testing/memory_file_system.h"

namespace {

const std::filesystem::path kDir = "/data";
const std::filesystem::path kFile = kDir / "game.json";

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "store round trip: %s\n", what);
    std::abort();
}

// A key the record does not hold, so that writing and erasing it marks the
// store changed without changing the record.
std::string unusedKey(const nlohmann::json& record) {
    std::string key = "\x01unused";
    while (record.contains(key)) key += '+';
    return key;
}

// Loads `bytes` as the store's file; on success the bytes its next save writes.
struct Loaded {
    nlohmann::json record;
    std::optional<std::string> saved;
};

Loaded loadAndSave(const std::string& bytes, et::Log& log) {
    et::MemoryFileSystem fs;
    fs.putDurable(kFile, bytes);
    et::Stores stores(kDir, log, fs);
    et::Store& store = stores.open("game");
    Loaded out{store.data(), std::nullopt};
    const std::string key = unusedKey(store.data());
    store.set(key, 1);
    store.erase(key);
    if (!store.flush()) fail("a flush to memory failed");
    out.saved = fs.contents(kFile);
    if (!out.saved) fail("a flush left no file");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    et::Log log;
    if (!log.openFile("/dev/null")) fail("cannot open /dev/null for the log");

    const et::Result<nlohmann::json> parsed = et::parseRecord(bytes);
    const Loaded first = loadAndSave(bytes, log);
    if (!first.record.is_object()) fail("a loaded record is not an object");
    if (!parsed) {
        if (!first.record.empty()) fail("a refused file left keys in the store");
        return 0;
    }
    if (first.record != parsed.value()) fail("the store holds other than the file's record");

    const Loaded second = loadAndSave(*first.saved, log);
    if (second.record != first.record) fail("a saved record loads as another record");
    if (*second.saved != *first.saved) fail("saving a loaded record again writes other bytes");
    return 0;
}
