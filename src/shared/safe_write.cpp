// Write-to-temporary-then-rename for config.ini, scoreNote.dat and replays, new files that never
// replace anything, and the sweep of the temporaries a killed save left.
#include "shared/safe_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What mkstemp puts in place of its "XXXXXX".
constexpr std::size_t kTemporarySuffix = 6;

// Linux gives up on a chain of links this long too.
constexpr int kMostLinks = 40;
// An errno value of our own: a folder, FIFO or device stands where the file should be.
constexpr int kNoPlainFile = -1;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return path.substr(0, slash + 1);
}

// The file a save at `path` really goes to: a save kept elsewhere through a link (a synced
// folder, say) must go on being updated there, and the link must stay a link.
bool FollowLinks(const char* path, std::string& target) {
    target = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info {};
        if (lstat(target.c_str(), &info) != 0) return errno == ENOENT;  // a new file is made there
        if (!S_ISLNK(info.st_mode)) return true;
        std::vector<char> link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t length = readlink(target.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) return false;
        const std::string next(link.data(), static_cast<std::size_t>(length));
        target = next[0] == '/' ? next : FolderOf(target) + next;
    }
    errno = ELOOP;
    return false;
}

// An existing save is replaced only when it could have been written in place: a file the player
// may not write (another user's, or made read-only on purpose) or that is no plain file stays.
bool MayReplace(const std::string& target, struct stat& info, bool& exists) {
    exists = false;
    if (stat(target.c_str(), &info) != 0) return errno == ENOENT;
    exists = true;
    if (!S_ISREG(info.st_mode)) {
        errno = kNoPlainFile;
        return false;
    }
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, next, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

int Refuse(const char* path) {
    const char* cause = errno == kNoPlainFile ? "it is not a plain file" : std::strerror(errno);
    std::fprintf(stderr, "quorvane: %s was not saved (%s); the old file is kept\n", path, cause);
    return -1;
}

}  // namespace

int WriteFileSafely(const char* path, const void* data, std::size_t size, unsigned newFileMode) {
    std::string target;
    struct stat old {};
    bool exists = false;
    if (!FollowLinks(path, target) || !MayReplace(target, old, exists)) return Refuse(path);

    // A fresh name beside the target, created exclusively: mkstemp opens with O_CREAT | O_EXCL,
    // so a link planted under any name is never followed.
    std::string temporary = target + "." + std::string(kTemporarySuffix, 'X');
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Refuse(path);
    bool ok = WriteAll(fd, data, size);
    if (exists) {
        ok = fchmod(fd, old.st_mode & 07777) == 0 && ok;
        // Only root may give a file away; a save written by root for a player stays the player's.
        if (fchown(fd, old.st_uid, old.st_gid) != 0) {
            // not root: the new file is the player's own, as the old one was
        }
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        ok = fchmod(fd, static_cast<mode_t>(newFileMode & 0777) & ~mask) == 0 && ok;
    }
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        errno = cause;
        return Refuse(path);
    }
    return 0;
}

int WriteNewFile(const char* path, const void* data, std::size_t size, unsigned newFileMode) {
    // O_EXCL with O_CREAT fails on any name taken, a dangling link included.
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(newFileMode & 0777));
    if (fd < 0) return -1;
    bool ok = WriteAll(fd, data, size);
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (ok) return 0;
    const int cause = errno;
    unlink(path);
    errno = cause;
    return -1;
}

bool IsTemporaryName(const std::string& name, std::string& target) {
    if (name.size() < kTemporarySuffix + 2) return false;
    const std::size_t dot = name.size() - kTemporarySuffix - 1;
    if (name[dot] != '.') return false;
    for (std::size_t i = dot + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    target = name.substr(0, dot);
    return true;
}

void RemoveTemporaries(const std::string& folder, bool (*madeFor)(const std::string& target)) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        std::string target;
        if (!IsTemporaryName(name, target) || !madeFor(target)) continue;
        // Looked at where it stands, never through a link.
        struct stat info {};
        if (fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            unlinkat(fd, name.c_str(), 0);
    }
    closedir(dir);
}
