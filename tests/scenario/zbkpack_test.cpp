// The zbkpack tool from the command line: packing a folder, listing and unpacking the archive.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "kit/archive_format.h"
#include "kit/archive_writer.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

#ifndef QUORVANE_ZBKPACK  // normally given by the tool's own build file
#define QUORVANE_ZBKPACK QUORVANE_GAME_DIR "/../tools/zbkpack/zbkpack"
#endif

namespace {

int RunTool(const std::string& args, std::string* output = nullptr) {
    std::string command = std::string(QUORVANE_ZBKPACK) + " " + args + " >tool-output.txt 2>&1";
    int status = std::system(command.c_str());
    if (output) *output = ReadFile("tool-output.txt");
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

// Every file below `root` with its content, by relative path.
std::map<std::string, std::string> FilesBelow(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = ReadFile(entry.path().string());
    }
    return files;
}

}  // namespace

TEST(Zbkpack, PacksListsAndUnpacksEveryVersion) {
    ScratchDir dir;
    std::string repeated;
    for (int i = 0; i < 5000; ++i) repeated += "row " + std::to_string(i % 13) + "\r\n";
    WriteFile("in/gameDetail/stage/Stage1_Normal.txt", "#DATA\r\n1\r\n");
    WriteFile("in/empty.txt", "");
    WriteFile("in/rows.txt", repeated);
    fs::create_directories("in/emptyFolder");
    for (int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        std::string out = "out" + std::to_string(version);
        std::string listing;
        ASSERT_EQ(RunTool("--version " + std::to_string(version) + " --key tavinViruz in " + out + ".zbk"),
                  0);
        ASSERT_EQ(RunTool("--key tavinViruz --list " + out + ".zbk", &listing), 0);
        EXPECT_NE(listing.find("gameDetail\\stage\\Stage1_Normal.txt"), std::string::npos) << listing;
        EXPECT_NE(listing.find("emptyFolder\\"), std::string::npos) << listing;
        ASSERT_EQ(RunTool("--key tavinViruz --extract " + out + ".zbk " + out), 0);
        EXPECT_EQ(FilesBelow(out), FilesBelow("in"));
        EXPECT_TRUE(fs::is_directory(out + "/emptyFolder"));
        EXPECT_LT(fs::file_size(out + ".zbk"), version == 1 ? repeated.size() + 1000 : repeated.size() / 10);
    }
    EXPECT_EQ(RunTool("--key another --list out3.zbk"), 1);
    EXPECT_EQ(RunTool("--version 4 in out4.zbk"), 2);
    EXPECT_EQ(RunTool("missing out5.zbk"), 1);
    // Names that differ only by letter case could not both be found in the archive.
    WriteFile("clash/a.txt", "1");
    WriteFile("clash/A.TXT", "2");
    EXPECT_EQ(RunTool("clash clash.zbk"), 1);
}

TEST(Zbkpack, UnpackingKeepsInsideTheOutputFolder) {
    ScratchDir dir;
    // An archive whose folder "zz" is renamed ".." after writing, as a hostile archive could be.
    ArchiveWriteNode evil;
    evil.name = "evil.txt";
    evil.content = {'x'};
    ArchiveWriteNode folder;
    folder.name = "zz";
    folder.isDirectory = true;
    folder.children.push_back(evil);
    ArchiveWriteNode root;
    root.isDirectory = true;
    root.children.push_back(folder);
    std::vector<std::uint8_t> bytes;
    std::string error;
    ArchiveWriteOptions options;
    ASSERT_TRUE(ArchiveWrite(root, options, bytes, error));
    ArchiveCipher(bytes.data(), bytes.size(), 0, options.key);
    auto at = std::search(bytes.begin(), bytes.end(), std::begin("zz"), std::end("zz"));  // the stored name
    ASSERT_NE(at, bytes.end());
    at[0] = '.';
    at[1] = '.';
    ArchiveCipher(bytes.data(), bytes.size(), 0, options.key);
    WriteFile("evil.zbk", std::string(bytes.begin(), bytes.end()));
    fs::create_directories("deep/out");
    EXPECT_EQ(RunTool("--extract evil.zbk deep/out"), 1);
    EXPECT_FALSE(fs::exists("deep/evil.txt"));
    EXPECT_FALSE(fs::exists("deep/out/evil.txt"));
}

// The build repacks the game's data when anything packed changes: the list names every file and
// folder, spelt so that make and ninja read names with spaces and '#' whole.
TEST(Zbkpack, DepfileNamesEveryFileAndFolderPacked) {
    ScratchDir dir;
    WriteFile("in/with space/a#b.txt", "1");
    WriteFile("in/x.txt", "2");
    ASSERT_EQ(RunTool("--depfile out.d in out.zbk"), 0);
    EXPECT_EQ(ReadFile("out.d"),
              "out.zbk: \\\n  in \\\n  in/with\\ space/a\\#b.txt \\\n  in/with\\ space \\\n  in/x.txt\n");
    EXPECT_FALSE(fs::exists("out.zbk.new"));
}
