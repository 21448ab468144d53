#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class StorageRoot {
    Install,  // the folder the game ships in (next to the executable); read-only on devices
    Data,     // the user's private data folder (saves, settings)
};

struct StorageReadResult {
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string error;
    bool ok() const { return bytes.has_value(); }
};

struct StorageStatus {
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

struct StorageSettings {
    std::string org{};                   // used with app for the default data folder
    std::string app{};
    std::filesystem::path installDir{};  // empty: the folder of the executable
    std::filesystem::path dataDir{};     // empty: the platform's private folder for org/app
};

struct StorageOpenResult;

// File access relative to the two folders of the game. Every name is a relative path inside its root:
// absolute paths and ".." components are refused, since names may come from save files. Writes and copies
// replace the target whole and atomically.
class Storage {
public:
    // Finds (or with dataDir given, uses) the two folders; the data folder is created if missing.
    static StorageOpenResult open(const StorageSettings& settings);

    // Uses the two folders as they are (tests, tools). The data folder is not created here.
    Storage(std::filesystem::path installDir, std::filesystem::path dataDir);

    const std::filesystem::path& installDir() const { return installDir_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& root(StorageRoot root) const;

    // Empty when name is an acceptable relative name, otherwise why it is not.
    static std::string checkName(std::string_view name);

    // The full path of name in root, or nullopt (and the reason in error) when the name is refused.
    std::optional<std::filesystem::path> resolve(StorageRoot root, std::string_view name,
                                                 std::string* error = nullptr) const;

    // True when name is an existing regular file.
    bool exists(StorageRoot root, std::string_view name) const;
    StorageReadResult read(StorageRoot root, std::string_view name) const;
    // Creates missing folders inside the root, then replaces the file atomically. Files of the Data root are
    // private: readable by their owner only.
    StorageStatus write(StorageRoot root, std::string_view name, std::span<const std::uint8_t> bytes) const;
    StorageStatus copy(StorageRoot fromRoot, std::string_view from, StorageRoot toRoot, std::string_view to) const;

    // Copies name to name + suffix, keeping up to `keep` earlier copies: the one before becomes
    // name + suffix + "2", and so on up to name + suffix + keep; the oldest beyond that is dropped. The newest
    // copy always has the plain suffix. The name of the new copy goes to copyName.
    StorageStatus keepCopy(StorageRoot root, std::string_view name, std::string_view suffix, int keep,
                           std::string* copyName = nullptr) const;

    // Removes the temporary files that interrupted writes left at the top of the root (only names of the
    // pattern the atomic write uses). Returns how many were removed.
    int removeStaleTemporaries(StorageRoot root) const;

private:
    std::filesystem::path installDir_;
    std::filesystem::path dataDir_;
};

struct StorageOpenResult {
    std::optional<Storage> storage;
    std::string error;
    bool ok() const { return storage.has_value(); }
};

}  // namespace engine
