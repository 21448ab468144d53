/*
 * Replaces and reads whole files through POSIX descriptors. A write runs as a chain: create a
 * temporary, set its mode, write, flush, close, rename, then flush the folder. The ok flag carries
 * the outcome along, so the first failure skips the later steps except the close, and the
 * temporary is unlinked. Failures come back as false or nullopt, with a message usually built from
 * errno.
 */
#include "engine/platform/AtomicFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
// Reads errno, so call it right after the failing call, before a close or unlink can overwrite the
// value.
std::string describe(const std::filesystem::path& path, const char* what) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// write() may accept fewer bytes than asked: if it takes 4096 of 10000, the next round offers the
// remaining 5904 from where it stopped.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempRandom = 6;  // the XXXXXX of mkstemp

// Makes the rename itself durable. File systems that cannot flush a folder say so with EINVAL; that
// is no failure of this write.
bool syncFolder(const std::filesystem::path& folder, std::string& error) {
    // A bare file name has an empty parent path, which open() would reject; "." names the same
    // folder.
    const char* name = folder.empty() ? "." : folder.c_str();
    const int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = describe(folder, "cannot open the folder");
        return false;
    }
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    if (!ok) error = describe(folder, "cannot flush the folder");
    ::close(fd);
    return ok;
}
}  // namespace

bool isAtomicTemporaryName(std::string_view name) {
    // "." + target + ".tmp-" + six characters of mkstemp.
    if (name.size() < 1 + 1 + kTempMark.size() + kTempRandom || name.front() != '.') return false;
    // Counts from the end, so a target name may itself contain the mark. For ".a.tmp-Ab12Cd", 13
    // characters, mark is 13 - 6 - 5 = 2. The length check above keeps this subtraction from
    // wrapping.
    const std::size_t mark = name.size() - kTempRandom - kTempMark.size();
    if (name.substr(mark, kTempMark.size()) != kTempMark) return false;
    for (char c : name.substr(name.size() - kTempRandom))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool writeFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error,
                     FileAccess access) {
    const std::filesystem::path folder = path.parent_path();
    std::string temp = (folder / ("." + path.filename().string() + std::string(kTempMark) + "XXXXXX")).string();
    // mkstemp overwrites the X characters in place, so from here on temp holds the real name that
    // the rename and unlink need.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = describe(path, "cannot create a temporary file for");
        return false;
    }
    // mkstemp made the file 0600, so nobody else could read it at any moment. Shared files keep the
    // mode of the file being replaced; new ones get the usual 0644.
    struct stat st {};
    const mode_t mode = access == FileAccess::Private      ? 0600
                        : ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777)
                                                         : 0644;
    // Unlike a mode given at creation, fchmod is not narrowed by the umask.
    bool ok = ::fchmod(fd, mode) == 0;
    if (!ok) error = describe(temp, "cannot set the mode of");
    if (ok && !(ok = writeAll(fd, bytes.data(), bytes.size()))) error = describe(temp, "cannot write");
    if (ok && !(ok = ::fsync(fd) == 0)) error = describe(temp, "cannot flush");
    // Closes even after a failure, so the descriptor never leaks, but keeps the earlier message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = describe(temp, "cannot close");
    }
    if (ok && !(ok = ::rename(temp.c_str(), path.c_str()) == 0)) error = describe(path, "cannot replace");
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    return syncFolder(folder, error);
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = describe(path, "cannot open");
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file: " + path.string();
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // The size is only a hint: the loop reads until end of file, so a file that grows meanwhile
    // still fits.
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = describe(path, "cannot read");
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

}  // namespace engine
