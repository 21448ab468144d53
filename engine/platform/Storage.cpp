/*
 * Turns a root and a relative name into a full path and reads, writes or copies files there. open
 * settles the two folders first; after that each operation on a name goes through resolve, which
 * refuses what checkName rejects before the disk is touched. Failures come back as text in the
 * result, prefixed with "storage: ", and the filesystem calls here take an error_code so that they
 * report instead of throwing.
 */
#include "engine/platform/Storage.h"

#include <algorithm>
#include <system_error>

#include <SDL.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Browser.h"

namespace engine {

namespace {
// SDL hands out strings that the caller frees with SDL_free.
std::filesystem::path takeSdlPath(char* raw) {
    if (!raw) return {};
    std::filesystem::path path(raw);
    SDL_free(raw);
    return path;
}
}  // namespace

StorageOpenResult Storage::open(const StorageSettings& settings) {
    StorageOpenResult result;

    std::filesystem::path install = settings.installDir;
    if (install.empty()) {
        install = takeSdlPath(SDL_GetBasePath());
        if (install.empty()) {
            std::error_code ec;
            install = std::filesystem::current_path(ec);
        }
    }

    std::filesystem::path data = settings.dataDir;
    if (data.empty()) {
        // The names are needed only for SDL's folder; a caller that gives dataDir may leave both
        // empty.
        if (settings.org.empty() || settings.app.empty()) {
            result.error = "storage: an organisation and application name are needed for the data folder";
            return result;
        }
        data = takeSdlPath(SDL_GetPrefPath(settings.org.c_str(), settings.app.c_str()));
        if (data.empty()) {
            result.error = std::string("storage: no private data folder: ") + SDL_GetError();
            return result;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    // The second test catches a path that exists but is not a folder; ec may then be clear, and
    // the message ends with the path.
    if (ec || !std::filesystem::is_directory(data, ec)) {
        result.error = "storage: cannot create the data folder " + data.string() +
                       (ec ? ": " + ec.message() : std::string());
        return result;
    }
    result.storage.emplace(std::move(install), std::move(data));
    return result;
}

Storage::Storage(std::filesystem::path installDir, std::filesystem::path dataDir)
    : installDir_(std::move(installDir)), dataDir_(std::move(dataDir)) {}

const std::filesystem::path& Storage::root(StorageRoot root) const {
    return root == StorageRoot::Install ? installDir_ : dataDir_;
}

std::string Storage::checkName(std::string_view name) {
    if (name.empty()) return "empty file name";
    if (name.find('\0') != std::string_view::npos) return "file name contains a NUL character";
    const std::filesystem::path path{std::string(name)};
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return "file name must be relative: " + std::string(name);
    // Components are compared whole, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : path)
        if (part == "..") return "file name must not contain '..': " + std::string(name);
    return {};
}

std::optional<std::filesystem::path> Storage::resolve(StorageRoot root, std::string_view name,
                                                      std::string* error) const {
    std::string why = checkName(name);
    if (!why.empty()) {
        if (error) *error = "storage: " + why;
        return std::nullopt;
    }
    // Joining with an absolute path would discard the root, which is why checkName must have
    // passed first.
    return this->root(root) / std::filesystem::path(std::string(name));
}

bool Storage::exists(StorageRoot root, std::string_view name) const {
    const auto path = resolve(root, name);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

StorageReadResult Storage::read(StorageRoot root, std::string_view name) const {
    StorageReadResult result;
    const auto path = resolve(root, name, &result.error);
    if (!path) return result;
    result.bytes = readWholeFile(*path, result.error);
    if (!result.bytes) result.error = "storage: " + result.error;
    return result;
}

StorageStatus Storage::write(StorageRoot root, std::string_view name, std::span<const std::uint8_t> bytes) const {
    StorageStatus status;
    const auto path = resolve(root, name, &status.error);
    if (!path) return status;
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    if (ec) {
        status.error = "storage: cannot create the folder of " + path->string() + ": " + ec.message();
        return status;
    }
    const FileAccess access = root == StorageRoot::Data ? FileAccess::Private : FileAccess::Shared;
    // persistData is called for either root, but only once the file has been replaced.
    if (!writeFileAtomic(*path, bytes, status.error, access)) status.error = "storage: " + status.error;
    else browser::persistData();
    return status;
}

StorageStatus Storage::copy(StorageRoot fromRoot, std::string_view from, StorageRoot toRoot,
                            std::string_view to) const {
    StorageStatus status;
    // Check the target name before reading anything.
    if (!resolve(toRoot, to, &status.error)) return status;
    // The source is read entirely before write replaces anything, so both names may mean the same
    // file.
    StorageReadResult source = read(fromRoot, from);
    if (!source.ok()) {
        status.error = source.error;
        return status;
    }
    return write(toRoot, to, *source.bytes);
}

StorageStatus Storage::keepCopy(StorageRoot root, std::string_view name, std::string_view suffix, int keep,
                                std::string* copyName) const {
    StorageStatus status;
    const std::string base = std::string(name) + std::string(suffix);
    // Slot 1 is the plain suffix and later slots append their number: "a" with suffix ".bak" gives
    // "a.bak", "a.bak2", "a.bak3".
    auto slot = [&](int k) { return k <= 1 ? base : base + std::to_string(k); };
    // Slot names differ from base only by trailing digits, so once base resolves, the unchecked
    // dereferences of resolve below hold a value.
    if (!resolve(root, name, &status.error) || !resolve(root, base, &status.error)) return status;
    if (!exists(root, name)) {
        status.error = "storage: nothing to copy at " + std::string(name);
        return status;
    }
    // Older copies move one place down; a rename replaces its target whole, so an interruption at
    // worst leaves one copy under two names.
    for (int k = std::max(keep, 1) - 1; k >= 1; --k) {
        // Going from the oldest slot down, each rename lands on a slot already moved away or due
        // to be dropped. With keep 3, slot 2 replaces slot 3, then slot 1 becomes slot 2, and the
        // plain suffix is free for the new copy. A keep of 1 or less skips the loop, and the copy
        // overwrites the previous one.
        if (!exists(root, slot(k))) continue;
        std::error_code ec;
        std::filesystem::rename(*resolve(root, slot(k)), *resolve(root, slot(k + 1)), ec);
        if (ec) {
            status.error = "storage: cannot move " + slot(k) + " to " + slot(k + 1) + ": " + ec.message();
            return status;
        }
    }
    status = copy(root, name, root, base);
    if (status.ok() && copyName) *copyName = base;
    return status;
}

int Storage::removeStaleTemporaries(StorageRoot root) const {
    int removed = 0;
    std::error_code ec;
    // The walk covers the top folder only and ends at the first iteration error. The entry checks
    // use their own error codes, so a failure on one file does not end the loop, which tests ec.
    for (std::filesystem::directory_iterator it(this->root(root), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (!it->is_regular_file(kind) || !isAtomicTemporaryName(it->path().filename().string())) continue;
        std::error_code gone;
        if (std::filesystem::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

}  // namespace engine
