/*
 * Keeps each file's bytes and each folder's names in two versions, the live one that reads and
 * writes use and the durable one that powerLoss() goes back to. sync() copies bytes across and
 * syncDirectory() names, so a new file needs both, in either order, to survive whole. Live
 * entries, durable entries and open handles share one Inode by pointer, so a handle keeps working
 * after its file is renamed or removed.
 */
#include "platform/testing/memory_file_system.h"

namespace et {
namespace {

// Works on the text of the path alone: "a/./b" and "a/b" name the same folder.
std::string key(const std::filesystem::path& dir) { return dir.lexically_normal().string(); }

std::string leaf(const std::filesystem::path& file) { return file.filename().string(); }

}  // namespace

MemoryFileSystem::Folder* MemoryFileSystem::folderOf(const std::filesystem::path& file) {
    auto it = folders_.find(key(file.parent_path()));
    return it == folders_.end() ? nullptr : &it->second;
}

const MemoryFileSystem::Folder* MemoryFileSystem::folderOf(const std::filesystem::path& file) const {
    auto it = folders_.find(key(file.parent_path()));
    return it == folders_.end() ? nullptr : &it->second;
}

std::shared_ptr<MemoryFileSystem::Inode> MemoryFileSystem::inodeAt(
    const std::filesystem::path& file) const {
    const Folder* folder = folderOf(file);
    if (!folder) return nullptr;
    auto it = folder->entries.find(leaf(file));
    return it == folder->entries.end() ? nullptr : it->second;
}

void MemoryFileSystem::powerLoss() {
    open_.clear();
    for (auto& [name, folder] : folders_) {
        // Names go back first, then the bytes of the files that remain. If "abc" was synced and
        // "def" appended afterwards, "abc" is left; a new file whose name alone was synced comes
        // back empty.
        folder.entries = folder.durable_entries;
        for (auto& [file, inode] : folder.entries) inode->bytes = inode->durable_bytes;
    }
}

std::optional<std::string> MemoryFileSystem::contents(const std::filesystem::path& file) const {
    auto inode = inodeAt(file);
    if (!inode) return std::nullopt;
    return inode->bytes;
}

std::vector<std::string> MemoryFileSystem::fileNames(const std::filesystem::path& dir) const {
    std::vector<std::string> names;
    auto it = folders_.find(key(dir));
    if (it != folders_.end())
        for (const auto& entry : it->second.entries) names.push_back(entry.first);
    return names;
}

void MemoryFileSystem::putDurable(const std::filesystem::path& file, std::string bytes) {
    Status made = makeDirectories(file.parent_path());
    (void)made;
    auto inode = std::make_shared<Inode>(Inode{bytes, bytes});
    // folderOf() cannot return null here, as makeDirectories() has just made sure of the parent.
    // Both maps get the same inode, replacing any file of that name.
    Folder& folder = *folderOf(file);
    folder.entries[leaf(file)] = inode;
    folder.durable_entries[leaf(file)] = inode;
}

Status MemoryFileSystem::makeDirectories(const std::filesystem::path& dir) {
    // Folders themselves are taken as durable at once; only files matter here.
    folders_.try_emplace(key(dir));
    return {};
}

Result<FileRead> MemoryFileSystem::readFile(const std::filesystem::path& file, std::size_t max_bytes) {
    auto inode = inodeAt(file);
    // A missing file is not an error: the result is a default FileRead.
    if (!inode) return FileRead{};
    if (inode->bytes.size() > max_bytes) return Error{file.string() + " is too large"};
    return FileRead{.kind = FileRead::Kind::file, .bytes = inode->bytes};
}

bool MemoryFileSystem::exists(const std::filesystem::path& file) { return inodeAt(file) != nullptr; }

std::vector<std::string> MemoryFileSystem::namesIn(const std::filesystem::path& dir) { return fileNames(dir); }

// One process only: every folder is ours.
FolderLock MemoryFileSystem::lockFolder(const std::filesystem::path& dir) {
    return folders_.count(key(dir)) ? FolderLock::taken : FolderLock::unavailable;
}

void MemoryFileSystem::unlockFolder(const std::filesystem::path&) {}

Result<FileHandle> MemoryFileSystem::createFile(const std::filesystem::path& file) {
    Folder* folder = folderOf(file);
    if (!folder) return Error{"no folder for " + file.string()};
    // operator[] adds a null entry for a new name, filled in just below; a non-null one means the
    // file exists and is left alone.
    auto& inode = folder->entries[leaf(file)];
    if (inode) return Error{"cannot create " + file.string() + ": it exists"};
    inode = std::make_shared<Inode>();
    // Ids are not reused, so a handle from before powerLoss() cannot reach a newer file.
    int id = next_handle_++;
    open_[id] = inode;
    return FileHandle{id};
}

Status MemoryFileSystem::write(FileHandle file, std::string_view bytes) {
    auto it = open_.find(file.id);
    if (it == open_.end()) return Error{"write to a file that is not open"};
    it->second->bytes.append(bytes);
    return {};
}

Status MemoryFileSystem::sync(FileHandle file) {
    auto it = open_.find(file.id);
    if (it == open_.end()) return Error{"sync of a file that is not open"};
    it->second->durable_bytes = it->second->bytes;
    return {};
}

Status MemoryFileSystem::close(FileHandle file) {
    if (open_.erase(file.id) == 0) return Error{"close of a file that is not open"};
    return {};
}

Status MemoryFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    Folder* source = folderOf(from);
    Folder* target = folderOf(to);
    auto inode = inodeAt(from);
    if (!source || !target || !inode) return Error{"cannot rename " + from.string()};
    // Erasing before assigning keeps the file when both paths are the same. Only live names
    // change, so a move between folders needs both folders synced.
    source->entries.erase(leaf(from));
    target->entries[leaf(to)] = inode;
    return {};
}

Status MemoryFileSystem::syncDirectory(const std::filesystem::path& dir) {
    auto it = folders_.find(key(dir));
    if (it == folders_.end()) return Error{"no folder " + dir.string()};
    // Copies names and pointers, not bytes, so unsynced contents stay unsynced.
    it->second.durable_entries = it->second.entries;
    return {};
}

Status MemoryFileSystem::remove(const std::filesystem::path& file) {
    // Removing a missing file succeeds. A durable name returns on powerLoss() unless the folder is
    // synced after the removal.
    if (Folder* folder = folderOf(file)) folder->entries.erase(leaf(file));
    return {};
}

}  // namespace et
