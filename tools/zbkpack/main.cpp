// zbkpack: packs a folder into a data archive the game can read, lists an archive, or unpacks one.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/archive_format.h"
#include "kit/archive_reader.h"
#include "kit/archive_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: zbkpack [--version 1|2|3] [--key KEY | --fallback-key] [--store] [--depfile FILE]\n"
    "               FOLDER OUT.zbk\n"
    "       zbkpack [--key KEY | --fallback-key] --list ARCHIVE\n"
    "       zbkpack [--key KEY | --fallback-key] --extract ARCHIVE OUTDIR\n"
    "FOLDER's contents become the archive's root. Without --key the archive's default key is used.\n"
    "--depfile writes a make-style list of every file and folder packed, for build tools.\n";

// Seconds between the Windows file-time epoch (1601) and the Unix one (1970).
constexpr std::uint64_t kWindowsEpochOffset = 11644473600ull;

// The key in `write` also serves to open archives in the list and extract modes. `paths` holds the
// positional arguments in the order given.
struct Options {
    enum class Mode { Pack, List, Extract } mode = Mode::Pack;
    ArchiveWriteOptions write;
    std::string depfile;
    std::vector<std::string> paths;
};

// The result counts 100-nanosecond ticks since 1601, and times before 1601 give 0. A tv_sec of 0
// gives 11644473600 * 10^7 = 116444736000000000.
std::uint64_t WindowsTime(const struct timespec& time) {
    if (time.tv_sec < -static_cast<long long>(kWindowsEpochOffset)) return 0;
    return (static_cast<std::uint64_t>(time.tv_sec + static_cast<long long>(kWindowsEpochOffset))) *
               10000000ull +
           static_cast<std::uint64_t>(time.tv_nsec) / 100;
}

bool ReadFile(const fs::path& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The whole file goes into `out`; failure is reported only when the file cannot be opened or
    // the stream goes bad.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFile(const fs::path& path, const void* bytes, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // The stream is tested after close, so an error while flushing also counts as a failed write.
    out.close();
    return static_cast<bool>(out);
}

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return WriteFile(path, bytes.data(), bytes.size());
}

// Writes beside `path` and renames, so an interrupted run never leaves half a file behind.
bool ReplaceFile(const fs::path& path, const void* bytes, std::size_t size) {
    // The target is touched only by the rename, so a failed write leaves any earlier file as it
    // was, and the partial `.new` file is removed.
    fs::path temporary = path;
    temporary += ".new";
    std::error_code code;
    if (!WriteFile(temporary, bytes, size)) {
        fs::remove(temporary, code);
        return false;
    }
    fs::rename(temporary, path, code);
    return !code;
}

// A path as a make-style dependency list spells it.
std::string DepfilePath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

void StampTimes(const fs::path& path, ArchiveWriteNode& node) {
    struct stat info;
    // When stat fails, the node keeps the times it already held.
    if (stat(path.c_str(), &info) != 0) return;
    node.writeTime = WindowsTime(info.st_mtim);
    node.accessTime = WindowsTime(info.st_atim);
    node.creationTime = node.writeTime;  // Linux keeps no creation time we can rely on
}

// Reads a folder into a node, children in byte order of their names so that archives are
// reproducible. Links to folders are not followed, so a link loop cannot make the walk endless.
bool Gather(const fs::path& folder, ArchiveWriteNode& node, std::vector<fs::path>& inputs,
            std::string& error) {
    std::error_code code;
    std::vector<fs::directory_entry> entries;
    // Errors from the walk land in `code` and are checked once the loop has ended.
    for (const auto& entry : fs::directory_iterator(folder, code)) entries.push_back(entry);
    if (code) {
        error = "cannot read folder " + folder.string() + ": " + code.message();
        return false;
    }
    // Comparing std::string sorts the names by byte value, regardless of locale.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.path().filename().string() < b.path().filename().string();
    });
    for (const auto& entry : entries) {
        ArchiveWriteNode child;
        child.name = entry.path().filename().string();
        StampTimes(entry.path(), child);
        // is_directory follows links, so a link to a folder fails the symlink test and then the
        // regular-file test as well, and is skipped below. A link to a file is read as a file.
        if (entry.is_directory(code) && !entry.is_symlink(code)) {
            child.isDirectory = true;
            if (!Gather(entry.path(), child, inputs, error)) return false;
        } else if (entry.is_regular_file(code)) {
            if (!ReadFile(entry.path(), child.content)) {
                error = "cannot read " + entry.path().string();
                return false;
            }
        } else {
            std::fprintf(stderr, "zbkpack: skipping %s (not a file or folder)\n", entry.path().c_str());
            continue;
        }
        // Each folder's path is added after the recursion returns, so it comes after its contents.
        // Skipped entries appear neither here nor among the children.
        inputs.push_back(entry.path());
        node.children.push_back(std::move(child));
    }
    return true;
}

int Pack(const Options& options) {
    const fs::path folder = options.paths[0];
    const fs::path output = options.paths[1];
    auto start = std::chrono::steady_clock::now();
    ArchiveWriteNode root;
    root.isDirectory = true;
    // The input list starts with the folder itself, so the depfile also names the root.
    std::vector<fs::path> inputs{folder};
    std::string error;
    if (!fs::is_directory(folder)) error = folder.string() + " is not a folder";
    if (error.empty()) StampTimes(folder, root);
    std::vector<std::uint8_t> archive;
    ArchiveWriteStats stats;
    // Each step runs only while the ones before it succeeded. A failed write of the output is the
    // only failure given its message here.
    if (error.empty() && Gather(folder, root, inputs, error) &&
        ArchiveWrite(root, options.write, archive, error, &stats) &&
        !ReplaceFile(output, archive.data(), archive.size())) {
        error = "cannot write " + output.string();
    }
    // The depfile is written only after the archive was written without error.
    if (error.empty() && !options.depfile.empty()) {
        // Folders are listed too: their times change when a file is added or removed.
        std::string list = DepfilePath(output.string()) + ":";
        for (const fs::path& input : inputs) list += " \\\n  " + DepfilePath(input.string());
        list += "\n";
        if (!ReplaceFile(options.depfile, list.data(), list.size()))
            error = "cannot write " + options.depfile;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "zbkpack: %s\n", error.c_str());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // When there are no content bytes the ratio is 1.0, which avoids dividing by zero. 1000 bytes
    // stored in 250 gives 25.0%.
    double ratio = stats.contentBytes ? static_cast<double>(stats.storedBytes) / stats.contentBytes : 1.0;
    std::printf(
        "%s: %zu files (%zu compressed) in %zu folders, %llu bytes of content stored in %llu (%.1f%%), "
        "archive %zu bytes, %.2f s\n",
        output.c_str(), stats.files, stats.packedFiles, stats.directories,
        static_cast<unsigned long long>(stats.contentBytes),
        static_cast<unsigned long long>(stats.storedBytes), ratio * 100.0, archive.size(), seconds);
    return 0;
}

bool OpenForReading(const Options& options, ArchiveFile& archive, std::vector<ArchiveListing>& listing) {
    // The key chosen with --key or --fallback-key is the one tried for opening.
    if (!ArchiveOpenPath(options.paths[0], options.write.key, archive)) {
        std::fprintf(stderr, "zbkpack: %s is not an archive this key opens\n", options.paths[0].c_str());
        return false;
    }
    if (!ArchiveListAll(archive, listing)) {
        std::fprintf(stderr, "zbkpack: the tables of %s are broken\n", options.paths[0].c_str());
        return false;
    }
    return true;
}

int List(const Options& options) {
    ArchiveFile archive;
    std::vector<ArchiveListing> listing;
    if (!OpenForReading(options, archive, listing)) return 1;
    std::printf("version %u\n", archive.header.version);
    for (const ArchiveListing& item : listing) {
        if (item.isDirectory) {
            std::printf("%10s %10s  %s\\\n", "-", "-", item.path.c_str());
        } else if (item.entry.packedSize == kArchiveNotPacked || archive.header.version < 2) {
            std::printf("%10u %10s  %s\n", item.entry.dataSize, "stored", item.path.c_str());
        } else {
            std::printf("%10u %10u  %s\n", item.entry.dataSize, item.entry.packedSize, item.path.c_str());
        }
    }
    return 0;
}

// A stored name that can only name one entry inside the output folder.
bool SafeName(const std::string& name) {
    // Empty names, `.` and `..` are rejected, as is any name holding a `/`.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// diskPaths gains one entry per listing item, so `item.parent` indexes it directly. This works
// only if every parent is listed before its children.
int Extract(const Options& options) {
    ArchiveFile archive;
    std::vector<ArchiveListing> listing;
    if (!OpenForReading(options, archive, listing)) return 1;
    std::vector<fs::path> diskPaths;
    std::error_code code;
    fs::create_directories(options.paths[1], code);
    int failures = 0;
    for (const ArchiveListing& item : listing) {
        fs::path base = item.parent < 0 ? fs::path(options.paths[1]) : diskPaths[item.parent];
        diskPaths.push_back(base / item.name);
        if (!SafeName(item.name)) {
            std::fprintf(stderr, "zbkpack: refusing the name of %s\n", item.path.c_str());
            // Blanking the path makes each descendant skip at the parent check below. Those skips
            // are silent and are not counted as failures.
            diskPaths.back() = fs::path();
            ++failures;
            continue;
        }
        if (item.parent >= 0 && diskPaths[item.parent].empty()) continue;
        std::vector<std::uint8_t> content;
        if (item.isDirectory) {
            fs::create_directories(diskPaths.back(), code);
        } else if (!ArchiveReadMember(archive, item.entry, content) ||
                   !WriteFile(diskPaths.back(), content)) {
            std::fprintf(stderr, "zbkpack: cannot extract %s\n", item.path.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

bool ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // An option that needs a value but comes last falls through to the `--` check and makes
        // the parse fail.
        bool hasValue = i + 1 < argc;
        if (argument == "--version" && hasValue) {
            // atoi gives 0 for text that is not a number, and the range check then rejects it.
            int version = std::atoi(argv[++i]);
            if (version < 1 || version > kArchiveNewestVersion) return false;
            options.write.version = static_cast<std::uint16_t>(version);
        } else if (argument == "--key" && hasValue) {
            // When both key options appear, the later one wins.
            options.write.key = ArchiveDeriveKey(argv[++i]);
        } else if (argument == "--fallback-key") {
            options.write.key = ArchiveFallbackKey();
        } else if (argument == "--depfile" && hasValue) {
            options.depfile = argv[++i];
        } else if (argument == "--store") {
            options.write.compress = false;
        } else if (argument == "--list") {
            options.mode = Options::Mode::List;
        } else if (argument == "--extract") {
            options.mode = Options::Mode::Extract;
        } else if (argument.rfind("--", 0) == 0) {
            return false;
        } else {
            options.paths.push_back(argument);
        }
    }
    // --list takes one path, while packing and --extract take two.
    std::size_t wanted = options.mode == Options::Mode::List ? 1 : 2;
    return options.paths.size() == wanted;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Bad usage exits with 2; each mode returns its own code of 0 or 1.
    if (!ParseArguments(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    switch (options.mode) {
        case Options::Mode::List:
            return List(options);
        case Options::Mode::Extract:
            return Extract(options);
        case Options::Mode::Pack:
            break;
    }
    return Pack(options);
}
