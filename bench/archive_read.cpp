// Data archives on the game's own data tree: reading every file through the kit from data.zbk
// against reading the same files from the plain folder ("bytes_per_second" is content delivered),
// and packing the tree ("stored_percent": the data area against the content; lower is better).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "build_settings.h"
#include "kit/archive.h"
#include "kit/archive_writer.h"
#include "kit/files.h"
#include "kit/kit.h"

namespace fs = std::filesystem;

namespace {

// Groups everything the read and pack benchmarks share. `root` is the node tree that Gather fills
// once. `totalBytes` is the sum of all file contents and scales `bytes_per_second`. `plainDir` and
// `packedDir` are the two working folders that ReadAll switches between.
struct DataTree {
    ArchiveWriteNode root;
    std::vector<std::string> gamePaths;  // "data\\graphic\\plain\\x.png", ...
    std::uint64_t totalBytes = 0;
    fs::path plainDir;   // holds a link "data" to the game's data folder
    fs::path packedDir;  // holds data.zbk
};

// Walks `folder` recursively and mirrors it into `node`. Directories become directory nodes and
// are filled by recursion. Each regular file is read whole into its node; its size is added to
// `totalBytes` and its backslash game path is recorded, e.g. file `a.png` under prefix
// `data\graphic` gives `data\graphic\a.png`.
void Gather(const fs::path& folder, const std::string& gamePrefix, ArchiveWriteNode& node, DataTree& tree) {
    std::vector<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
    // Sorting by path gives the same node order, archive layout and read order on every run.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        ArchiveWriteNode child;
        child.name = entry.path().filename().string();
        std::string gamePath = gamePrefix + "\\" + child.name;
        if (entry.is_directory()) {
            child.isDirectory = true;
            Gather(entry.path(), gamePath, child, tree);
        } else if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            child.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            tree.totalBytes += child.content.size();
            tree.gamePaths.push_back(gamePath);
        } else {
            // Entries that are neither directories nor regular files are skipped before the
            // push_back, so they get neither a node nor a game path.
            continue;
        }
        // The child is moved in only after its subtree or content is complete.
        node.children.push_back(std::move(child));
    }
}

// Removes the scratch folders when the program ends.
struct ScratchRemover {
    // Stays empty until Tree() sets it, so the destructor removes nothing if setup never reached
    // mkdtemp.
    fs::path base;
    ~ScratchRemover() {
        std::error_code ignored;
        if (!base.empty()) fs::remove_all(base, ignored);
    }
};

// Built on first call. `remover` is declared before `tree`, so it is constructed first and
// destroyed after `tree`, removing the scratch folder at exit. Setup gathers the tree, makes the
// folders, writes data.zbk, and only then gives the kit the extension and key it needs to find and
// read the archive.
DataTree& Tree() {
    static ScratchRemover remover;
    static DataTree tree = [] {
        DataTree made;
        made.root.isDirectory = true;
        Gather(fs::path(QUORVANE_GAME_DIR) / "data", "data", made.root, made);
        // mkdtemp rewrites the XXXXXX in place and creates the folder.
        char pattern[] = "/tmp/quorvane-bench-XXXXXX";
        fs::path base = mkdtemp(pattern);
        remover.base = base;
        made.plainDir = base / "plain";
        made.packedDir = base / "packed";
        fs::create_directories(made.plainDir);
        fs::create_directories(made.packedDir);
        // The plain folder holds only a link named `data`, so the same `data\...` paths reach the
        // real files when it is the working folder.
        fs::create_directory_symlink(fs::path(QUORVANE_GAME_DIR) / "data", made.plainDir / "data");
        ArchiveWriteOptions options;
        options.key = ArchiveDeriveKey(QUORVANE_ARCHIVE_KEY);
        std::vector<std::uint8_t> archive;
        std::string error;
        ArchiveWrite(made.root, options, archive, error);
        std::ofstream(made.packedDir / "data.zbk", std::ios::binary)
            .write(reinterpret_cast<const char*>(archive.data()),
                   static_cast<std::streamsize>(archive.size()));
        KitSetArchiveExtension("zbk");
        KitSetArchiveKey(QUORVANE_ARCHIVE_KEY);
        return made;
    }();
    return tree;
}

// Changing the working folder makes the same relative game paths resolve either through the link
// or through data.zbk. ArchiveCloseAll runs before timing, so no archive opened in another folder
// is reused.
void ReadAll(benchmark::State& state, const fs::path& workingDir) {
    DataTree& tree = Tree();
    fs::current_path(workingDir);
    ArchiveCloseAll();
    std::vector<std::uint8_t> content;
    for (auto _ : state) {
        for (const std::string& path : tree.gamePaths) {
            // A failed read marks the run as errored, but the loop still goes on through the
            // remaining paths.
            if (!KitReadWholeFile(path.c_str(), content))
                state.SkipWithError(("cannot read " + path).c_str());
            benchmark::DoNotOptimize(content.data());
        }
    }
    // Content delivered is iterations × totalBytes, e.g. 10 iterations over a 50 MB tree report
    // 500 MB.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tree.totalBytes));
    state.counters["files"] = static_cast<double>(tree.gamePaths.size());
}

void BM_ReadDataTreePlain(benchmark::State& state) {
    ReadAll(state, Tree().plainDir);
}
void BM_ReadDataTreePacked(benchmark::State& state) {
    ReadAll(state, Tree().packedDir);
}

// Packs the whole in-memory tree each iteration into the same output vector. The counters come
// from the last pack.
void BM_PackDataTree(benchmark::State& state) {
    DataTree& tree = Tree();
    ArchiveWriteOptions options;
    options.key = ArchiveDeriveKey(QUORVANE_ARCHIVE_KEY);
    std::vector<std::uint8_t> archive;
    std::string error;
    ArchiveWriteStats stats;
    for (auto _ : state) {
        ArchiveWrite(tree.root, options, archive, error, &stats);
        benchmark::DoNotOptimize(archive.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tree.totalBytes));
    // For example, 30 MB stored for 50 MB of content gives 60. A tree with no content reports 100
    // instead of dividing by zero.
    state.counters["stored_percent"] =
        stats.contentBytes ? 100.0 * stats.storedBytes / stats.contentBytes : 100.0;
    state.counters["archive_bytes"] = static_cast<double>(archive.size());
    state.counters["content_bytes"] = static_cast<double>(stats.contentBytes);
}

}  // namespace

BENCHMARK(BM_ReadDataTreePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDataTreePacked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackDataTree)->Unit(benchmark::kMillisecond);
