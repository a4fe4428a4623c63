// Making a folder and the folders above it, for the player's files.
#include "kit/folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace {
bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

bool KitMakeFolders(const std::string& path, unsigned mode) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    // Each prefix up to a slash, then the whole path: the outermost missing folder is made first.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (!folder.empty() && !IsFolder(folder) && mkdir(folder.c_str(), static_cast<mode_t>(mode)) != 0 &&
            errno != EEXIST)
            return false;
        if (slash == std::string::npos) break;
    }
    if (IsFolder(path)) return true;
    errno = ENOTDIR;
    return false;
}
