// Data file access: plain files below the working directory or archive members, read line by
// line the way the tagged text format expects (CR LF ends a line, Shift-JIS pairs kept whole).
#include "kit/files.h"

#include <sys/stat.h>

#include <array>
#include <climits>
#include <cstdio>
#include <memory>

#include "kit/archive.h"
#include "kit/harness.h"
#include "kit/kit.h"

namespace {

// Handles run from 1 to kMaxOpenFiles and map to slot handle - 1 in gFiles. The open functions
// return 0 on failure.
constexpr int kMaxOpenFiles = 512;

// One open file: a plain file streamed from disk, or an archive member held in memory. The
// position is kept here because asking stdio for it costs a system call each time.
struct OpenFile {
    std::FILE* plain = nullptr;
    std::vector<std::uint8_t> member;
    // Counts bytes from the start of the file. For members it indexes member. For plain files it
    // tracks the stdio position and is updated by every read, put-back, restore and seek.
    long position = 0;
};

std::array<std::unique_ptr<OpenFile>, kMaxOpenFiles> gFiles;

OpenFile* FileOf(int handle) {
    if (handle < 1 || handle > kMaxOpenFiles) return nullptr;
    return gFiles[handle - 1].get();
}

// position moves only on a real byte, so repeated reads at the end keep returning EOF without
// moving.
int NextByte(OpenFile& file) {
    int byte = EOF;
    if (file.plain)
        byte = getc_unlocked(file.plain);  // files are read on the main thread only
    else if (std::size_t(file.position) < file.member.size())
        byte = file.member[std::size_t(file.position)];
    if (byte != EOF) ++file.position;
    return byte;
}

// Undoes one NextByte; for members only the counter moves back. Passing EOF does nothing, which
// keeps PeekByte at end of file from moving the position.
void PutBack(OpenFile& file, int byte) {
    if (byte == EOF) return;
    if (file.plain) std::ungetc(byte, file.plain);
    --file.position;
}

// If fseek fails, the counter is left alone so it still matches stdio.
void Restore(OpenFile& file, long position) {
    if (file.plain && std::fseek(file.plain, position, SEEK_SET) != 0) return;
    file.position = position;
}

int PeekByte(OpenFile& file) {
    int byte = NextByte(file);
    PutBack(file, byte);
    return byte;
}

// Lead bytes of a two-byte Shift-JIS character. Whatever byte follows a lead is taken as its
// trail.
bool IsShiftJisLead(int byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Opens a regular file of at most maxBytes (fopen happily opens folders on Linux, which then
// fail every read).
std::FILE* OpenRegularFile(const std::string& local, long maxBytes) {
    // An empty path is refused here, which is what KitLocalPath returns for paths it rejects.
    struct stat info {};
    if (local.empty() || stat(local.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes)
        return nullptr;
    return std::fopen(local.c_str(), "rb");
}

// Gives an open file its handle; 0 (and the file closed) when every handle is taken.
int Keep(std::unique_ptr<OpenFile> file) {
    int slot = 0;
    while (slot < kMaxOpenFiles && gFiles[slot]) ++slot;
    if (slot == kMaxOpenFiles) {
        if (file->plain) std::fclose(file->plain);
        return 0;
    }
    gFiles[slot] = std::move(file);
    return slot + 1;
}

}  // namespace

// Examples: "data\\graphic\\..\\x.png" becomes "data/x.png", while "..\\x.png", "/x" and "C:\\x"
// give "". Empty and "." parts are dropped, so "a//./b/" becomes "a/b".
std::string KitLocalPath(const char* gamePath) {
    if (!gamePath || !*gamePath) return "";
    std::string path(gamePath);
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path[0] == '/' || (path.size() > 1 && path[1] == ':')) return "";
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Using <= lets the part after the last slash, or the whole path when there is no slash, be
    // handled before start passes the end.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) return "";
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string local;
    for (const auto& part : parts) local += (local.empty() ? "" : "/") + part;
    return local;
}

bool KitReadWholeFile(const char* gamePath, std::vector<std::uint8_t>& out, std::size_t maxBytes) {
    out.clear();
    // An archive's answer is final: a member missing from an archive is not looked for on disk.
    // Only NoArchive falls through to plain files.
    switch (ArchiveResolve(gamePath, out, maxBytes)) {
        case ArchiveLookup::Found: return true;
        case ArchiveLookup::Missing: return false;
        case ArchiveLookup::NoArchive: break;
    }
    // LONG_MAX leaves the limit to maxBytes, which is checked below against the size found by
    // seeking to the end.
    std::FILE* fp = OpenRegularFile(KitLocalPath(gamePath), LONG_MAX);
    if (!fp) return false;
    bool ok = std::fseek(fp, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(fp) : -1;
    ok = size >= 0 && static_cast<std::size_t>(size) <= maxBytes && std::fseek(fp, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(static_cast<std::size_t>(size));
        // An empty file skips fread and succeeds with out empty.
        ok = size == 0 || std::fread(out.data(), 1, out.size(), fp) == out.size();
    }
    std::fclose(fp);
    if (!ok) out.clear();
    return ok;
}

// The second argument is ignored. Archive members are read whole into memory, capped like plain
// files at kKitLargestLineFile.
int KitOpenFile(const char* path, int) {
    auto file = std::make_unique<OpenFile>();
    switch (ArchiveResolve(path, file->member, kKitLargestLineFile)) {
        case ArchiveLookup::Found: break;
        case ArchiveLookup::Missing: return 0;
        case ArchiveLookup::NoArchive:
            file->plain = OpenRegularFile(KitLocalPath(path), kKitLargestLineFile);
            if (!file->plain) return 0;
            break;
    }
    return Keep(std::move(file));
}

// Player files bypass both the archive and KitLocalPath: the path is opened as given, absolute or
// not.
int KitOpenPlayerFile(const char* path) {
    auto file = std::make_unique<OpenFile>();
    file->plain = OpenRegularFile(path != nullptr ? path : "", kKitLargestLineFile);
    return file->plain != nullptr ? Keep(std::move(file)) : 0;
}

int KitCloseFile(int handle) {
    OpenFile* file = FileOf(handle);
    if (!file) return -1;
    if (file->plain) std::fclose(file->plain);
    gFiles[handle - 1].reset();
    return 0;
}

void KitCloseAllFiles() {
    // Free slots make KitCloseFile return -1, which is ignored here.
    for (int handle = 1; handle <= kMaxOpenFiles; ++handle) KitCloseFile(handle);
}

int KitLiveFileCount() {
    int count = 0;
    for (const auto& file : gFiles) count += file ? 1 : 0;
    return count;
}

// Origins 0, 1 and 2 follow SEEK_SET, SEEK_CUR and SEEK_END, and are passed to fseek for plain
// files. For members the target must lie within 0..size: with 100 bytes and origin 2, offset -30
// gives 70 and offset 1 is refused.
int KitSeekFile(int handle, long offset, int origin) {
    OpenFile* file = FileOf(handle);
    if (!file || origin < 0 || origin > 2) return -1;
    if (file->plain) {
        if (std::fseek(file->plain, offset, origin) != 0) return -1;
        file->position = std::ftell(file->plain);
        return 0;
    }
    const long size = static_cast<long>(file->member.size());
    const long base = origin == 0 ? 0 : origin == 1 ? file->position : size;
    if (offset < -base || offset > size - base) return -1;
    file->position = base + offset;
    return 0;
}

int KitAtEndOfFile(int handle) {
    OpenFile* file = FileOf(handle);
    if (!file) return 1;
    return PeekByte(*file) == EOF ? 1 : 0;
}

// Reads up to size - 1 bytes, stopping at CR LF (which is consumed but not copied), at end of
// file, or when the buffer is full. Returns the count, or -1 when nothing is left. A lone CR stays
// in the text.
int KitReadLine(char* buffer, int size, int handle) {
    OpenFile* file = FileOf(handle);
    if (!file || !buffer || size < 1) return -1;
    if (PeekByte(*file) == EOF) return -1;
    const int room = size - 1;
    int count = 0;
    while (count < room) {
        const long before = file->position;
        int byte = NextByte(*file);
        if (byte == EOF) break;
        if (byte == '\r') {
            int next = NextByte(*file);
            if (next == '\n') break;
            // The byte after a lone CR is put back so the next loop pass reads it normally.
            PutBack(*file, next);
        } else if (IsShiftJisLead(byte)) {
            int trail = NextByte(*file);
            if (trail != EOF) {
                if (count + 2 > room) {  // the pair goes whole onto the next line
                    Restore(*file, before);
                    break;
                }
                buffer[count++] = static_cast<char>(byte);
                byte = trail;
            }
        }
        buffer[count++] = static_cast<char>(byte);
    }
    // A line that exactly fills the buffer still owns the CR LF right after it.
    if (count == room) {
        const long before = file->position;
        if (NextByte(*file) != '\r' || NextByte(*file) != '\n') Restore(*file, before);
    }
    buffer[count] = '\0';
    return count;
}

// Forwards to the archive; always returns 0, as does KitSetArchiveKey.
int KitSetArchiveExtension(const char* extension) {
    ArchiveSetExtension(extension);
    return 0;
}

int KitSetArchiveKey(const char* key) {
    ArchiveSetKey(key);
    return 0;
}
