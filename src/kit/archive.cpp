// Data archives: which archive (if any) a game path belongs to, and the archives opened so far.
//
// A path is read from the archive of its shortest directory that has one: with data.zbk in the
// working directory, everything below data\ comes from it, and a member it lacks fails to open even
// when a plain file of that name exists. The archive used last is tried first. Directories are
// compared upper-cased, as the archive compares names, so DATA\x and data\x share one archive.
#include "kit/archive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kit/archive_reader.h"

namespace {

constexpr std::size_t kMostOpenArchives = 512;
constexpr std::size_t kLongestExtension = 15;

// Reset by ArchiveCloseAll and whenever the extension or key changes.
struct ArchiveShelf {
    std::string extension = "DXA";  // what the kit assumes when the game names none
    ArchiveKey key = ArchiveDeriveKey(nullptr);
    // Keyed by the working directory followed by the archive's upper-cased directory components.
    std::map<std::vector<std::string>, ArchiveFile> open;
    std::vector<std::string> lastDirectory;  // empty: no archive used yet
};
ArchiveShelf gShelf;

struct SplitPath {
    std::vector<std::string> components;  // as written, "." and ".." resolved
    std::vector<std::string> upper;       // the same, a-z upper-cased outside double-byte characters
};

std::string UpperCased(const std::string& component) {
    std::string upper = component;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(upper[i]);
        if (IsShiftJisLead(b)) {
            ++i;
        } else if (b >= 'a' && b <= 'z') {
            upper[i] = static_cast<char>(b - 'a' + 'A');
        }
    }
    return upper;
}

// False for paths that are absolute or climb out of the working directory: those never come from
// an archive (nor, in this game, from anywhere).
bool Split(const char* gamePath, SplitPath& split) {
    std::size_t length = std::strlen(gamePath);
    if (length == 0 || gamePath[0] == '\\' || gamePath[0] == '/') return false;
    for (std::size_t i = 0; i <= length; ++i) {
        std::size_t piece = ArchiveComponentLength(gamePath + i, length - i);
        std::string component(gamePath + i, piece);
        i += piece;
        if (component.empty() || component == ".") continue;
        if (component == "..") {
            if (split.components.empty()) return false;
            split.components.pop_back();
            continue;
        }
        split.components.push_back(std::move(component));
    }
    for (const std::string& component : split.components) split.upper.push_back(UpperCased(component));
    return !split.components.empty();
}

std::string WorkingDirectory() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

std::vector<std::string> ShelfKey(const std::string& workingDirectory, const SplitPath& split,
                                  std::size_t depth) {
    std::vector<std::string> key{workingDirectory};
    key.insert(key.end(), split.upper.begin(), split.upper.begin() + static_cast<long>(depth));
    return key;
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The file an archive of the first `depth` directories would be, below the working directory.
std::string ArchiveDiskPath(const std::string& workingDirectory, const SplitPath& split, std::size_t depth) {
    std::string path = workingDirectory.empty() ? std::string(".") : workingDirectory;
    for (std::size_t i = 0; i < depth; ++i) path += "/" + split.components[i];
    return path + "." + gShelf.extension;
}

enum class Choice { None, Chosen, Refused };

// The archive of the path's shortest directory that has a usable one.
Choice ChooseArchive(const std::string& workingDirectory, const SplitPath& split, const ArchiveFile*& archive,
                     std::size_t& depth) {
    // The archive used last first, as long as the path goes below its directory.
    const std::vector<std::string>& last = gShelf.lastDirectory;
    if (!last.empty() && split.upper.size() + 1 > last.size() && last[0] == workingDirectory &&
        std::equal(last.begin() + 1, last.end(), split.upper.begin())) {
        auto found = gShelf.open.find(last);
        if (found != gShelf.open.end()) {
            archive = &found->second;
            depth = last.size() - 1;
            return Choice::Chosen;
        }
    }
    for (depth = 1; depth < split.components.size(); ++depth) {
        std::vector<std::string> key = ShelfKey(workingDirectory, split, depth);
        auto found = gShelf.open.find(key);
        if (found == gShelf.open.end()) {
            std::string diskPath = ArchiveDiskPath(workingDirectory, split, depth);
            if (!IsRegularFile(diskPath)) continue;
            ArchiveFile opened;
            if (!ArchiveOpenPath(diskPath, gShelf.key, opened)) continue;  // unusable: try a longer one
            if (gShelf.open.size() >= kMostOpenArchives) return Choice::Refused;
            found = gShelf.open.emplace(key, std::move(opened)).first;
        }
        gShelf.lastDirectory = key;
        archive = &found->second;
        return Choice::Chosen;
    }
    return Choice::None;
}

void Forget() {
    gShelf.open.clear();
    gShelf.lastDirectory.clear();
}

}  // namespace

void ArchiveSetExtension(const char* extension) {
    Forget();
    bool usable = extension && extension[0] != '\0' && std::strlen(extension) <= kLongestExtension &&
                  !std::strpbrk(extension, "/\\");
    gShelf.extension = usable ? extension : "DXA";
}

void ArchiveSetKey(const char* key) {
    Forget();
    gShelf.key = ArchiveDeriveKey(key);
}

ArchiveLookup ArchiveResolve(const char* gamePath, std::vector<std::uint8_t>& out, std::size_t maxBytes) {
    out.clear();
    SplitPath split;
    if (!gamePath || !Split(gamePath, split)) return ArchiveLookup::NoArchive;
    std::string workingDirectory = WorkingDirectory();
    const ArchiveFile* archive = nullptr;
    std::size_t depth = 0;
    switch (ChooseArchive(workingDirectory, split, archive, depth)) {
        case Choice::None:
            return ArchiveLookup::NoArchive;
        case Choice::Refused:
            return ArchiveLookup::Missing;
        case Choice::Chosen:
            break;
    }
    std::vector<std::string> member(split.components.begin() + static_cast<long>(depth),
                                    split.components.end());
    ArchiveFileEntry entry;
    if (!ArchiveFindMember(*archive, member, entry) || entry.dataSize > maxBytes ||
        !ArchiveReadMember(*archive, entry, out)) {
        return ArchiveLookup::Missing;
    }
    return ArchiveLookup::Found;
}

void ArchiveCloseAll() {
    Forget();
}
