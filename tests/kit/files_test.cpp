// Reading data files line by line: line ends, long lines, Shift-JIS pairs, paths and handles.
#include "kit/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "kit/archive.h"
#include "kit/archive_writer.h"
#include "kit/folders.h"
#include "kit/harness.h"
#include "kit/kit.h"
#include "support/test_support.h"

namespace {
// Reads lines until KitReadLine returns a negative count, and builds each line from exactly count
// bytes, so NUL bytes inside a line survive. A failed open is reported, but the read on handle 0
// then yields no lines.
std::vector<std::string> ReadAllLines(const char* gamePath, int size) {
    int file = KitOpenFile(gamePath, 0);
    EXPECT_NE(file, 0) << gamePath;
    std::vector<std::string> lines;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    for (int count; (count = KitReadLine(buffer.data(), size, file)) >= 0;)
        lines.emplace_back(buffer.data(), static_cast<std::size_t>(count));
    KitCloseFile(file);
    return lines;
}

// Every line KitReadLine gives for `bytes`, read with a buffer of `size`, from a plain file;
// the same bytes as an archive member must read the same.
std::vector<std::string> Lines(const std::string& bytes, int size = 512) {
    WriteFile("data/sample.txt", bytes);
    const std::vector<std::string> plain = ReadAllLines("data\\sample.txt", size);
    // The same bytes become the only member of a root folder, packed with a key derived from
    // "filesTest". Once the extension and key are set, packed.zbk is read as the game folder
    // "packed".
    ArchiveWriteNode member;
    member.name = "sample.txt";
    member.content.assign(bytes.begin(), bytes.end());
    ArchiveWriteNode root;
    root.isDirectory = true;
    root.children = {member};
    ArchiveWriteOptions options;
    options.key = ArchiveDeriveKey("filesTest");
    std::vector<std::uint8_t> packed;
    std::string error;
    EXPECT_TRUE(ArchiveWrite(root, options, packed, error)) << error;
    WriteFile("packed.zbk", std::string(packed.begin(), packed.end()));
    // Closes any archives that are already open before the rewritten packed.zbk is read, and
    // closes them again afterwards.
    ArchiveCloseAll();
    KitSetArchiveExtension("zbk");
    KitSetArchiveKey("filesTest");
    EXPECT_EQ(ReadAllLines("packed\\sample.txt", size), plain) << "read from an archive";
    ArchiveCloseAll();
    return plain;
}

using L = std::vector<std::string>;
}  // namespace

TEST(ReadLine, LineEndsAndShapes) {
    ScratchDir dir;
    const std::string sjisWithCr = std::string("a\x83\r") + "b\r\n";  // the CR is the pair's second byte
    struct Case {
        std::string bytes;
        L lines;
    } cases[] = {
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\r\ntwo", {"one", "two"}},                // no final line end
        {"one\ntwo\n", {"one\ntwo\n"}},                // a lone LF does not end a line
        {"a\rb\r\n", {"a\rb"}},                        // nor does a lone CR
        {"\r\n\r\n", {"", ""}},                        // empty lines
        {std::string("x\0y\r\n", 5), {std::string("x\0y", 3)}},  // NUL bytes are data
        {sjisWithCr, {"a\x83\rb"}},
        {"", {}},
    };
    // Lines reads each case twice, plain and packed, so every expectation must hold for both. An
    // empty file gives no lines at all.
    for (const auto& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
}

TEST(ReadLine, LongLinesComeInPieces) {
    ScratchDir dir;
    const std::string six(600, 'x');
    // A 512-byte buffer takes 511 bytes per piece, leaving room for a terminator. So 600 x's come
    // out as 511 and then 600 - 511 = 89.
    EXPECT_EQ(Lines(six + "\r\nnext\r\n"), (L{std::string(511, 'x'), std::string(89, 'x'), "next"}));
    // A line that exactly fills the buffer does not leave an empty line behind it.
    EXPECT_EQ(Lines(std::string(511, 'y') + "\r\nnext\r\n"), (L{std::string(511, 'y'), "next"}));
    // A Shift-JIS pair that would straddle the limit goes whole onto the next piece.
    const std::string straddle = std::string(510, 'z') + "\x82\xA0" + "\r\n";
    // The line plus the pair, 510 + 2 = 512 bytes, exceeds the 511 that fit, so the pair starts
    // the second piece.
    EXPECT_EQ(Lines(straddle), (L{std::string(510, 'z'), "\x82\xA0"}));
    // With a buffer of 4, each piece holds 3 bytes: "abc", then "def".
    EXPECT_EQ(Lines("abcdef\r\n", 4), (L{"abc", "def"}));
}

TEST(ReadLine, EndOfFileLeavesTheBufferAlone) {
    ScratchDir dir;
    WriteFile("data/end.txt", "only\r\n");
    int file = KitOpenFile("data\\end.txt", 0);
    char buffer[512];
    EXPECT_EQ(KitAtEndOfFile(file), 0);
    // The read returns 4, the length of "only" without its CR LF. The failed read at end of file
    // leaves "only" in the buffer, terminated.
    EXPECT_EQ(KitReadLine(buffer, 512, file), 4);
    EXPECT_EQ(KitAtEndOfFile(file), 1);
    EXPECT_EQ(KitReadLine(buffer, 512, file), -1);
    EXPECT_STREQ(buffer, "only");
    // Seeking to offset 0 with origin 0 returns to the start.
    EXPECT_EQ(KitSeekFile(file, 0, 0), 0);  // rewind
    EXPECT_EQ(KitReadLine(buffer, 512, file), 4);
    EXPECT_EQ(KitCloseFile(file), 0);

    WriteFile("data/empty.txt", "");
    file = KitOpenFile("data\\empty.txt", 0);
    ASSERT_NE(file, 0);
    // An empty file is at end of file as soon as it opens.
    EXPECT_EQ(KitAtEndOfFile(file), 1);
    KitCloseFile(file);
}

TEST(OpenFile, PathsStayBelowTheWorkingDirectory) {
    ScratchDir dir;
    WriteFile("data/a/b.txt", "x");
    // Backslash game paths become slash paths, with "." and "..\" resolved. A path that climbs
    // above the working folder, is absolute, has a drive letter or is empty maps to "" and cannot
    // be opened.
    EXPECT_EQ(KitLocalPath("data\\a\\b.txt"), "data/a/b.txt");
    EXPECT_EQ(KitLocalPath("data\\.\\a\\..\\a\\b.txt"), "data/a/b.txt");
    for (const char* bad : {"..\\secret.txt", "data\\..\\..\\x", "/etc/passwd", "C:\\x.txt", ""}) {
        EXPECT_EQ(KitLocalPath(bad), "") << bad;
        EXPECT_EQ(KitOpenFile(bad, 0), 0) << bad;
    }
    // 0 is the failure handle, and both a folder and a missing file get it.
    EXPECT_EQ(KitOpenFile("data\\a", 0), 0);  // a folder is not a file
    EXPECT_EQ(KitOpenFile("data\\missing.txt", 0), 0);
    int file = KitOpenFile("data\\a\\b.txt", 0);
    EXPECT_NE(file, 0);
    KitCloseFile(file);
    // A second close returns -1, and reads on the closed handle or on handle 0 also return -1.
    EXPECT_EQ(KitCloseFile(file), -1);  // a closed handle is stale
    char buffer[8];
    EXPECT_EQ(KitReadLine(buffer, 8, file), -1);
    EXPECT_EQ(KitReadLine(buffer, 8, 0), -1);
}

TEST(OpenFile, AtMost512AtOnce) {
    ScratchDir dir;
    WriteFile("data/x.txt", "x");
    std::vector<int> handles;
    // Opens 512 handles on one file. The 513th is refused until one is closed, and
    // KitCloseAllFiles leaves no live handles.
    for (int i = 0; i < 512; ++i) handles.push_back(KitOpenFile("data\\x.txt", 0));
    for (int h : handles) ASSERT_NE(h, 0);
    EXPECT_EQ(KitOpenFile("data\\x.txt", 0), 0);
    KitCloseFile(handles[100]);
    EXPECT_NE(KitOpenFile("data\\x.txt", 0), 0);
    KitCloseAllFiles();
    EXPECT_EQ(KitLiveFileCount(), 0);
}

TEST(OpenFile, AFileLargerThanADefinitionMayBeIsRefusedPlainOrPacked) {
    ScratchDir dir;
    ArchiveWriteNode root;
    root.isDirectory = true;
    // Two files, one of exactly kKitLargestLineFile bytes and one a byte larger, are written as
    // plain files and as members of one archive.
    for (const long size : {kKitLargestLineFile, kKitLargestLineFile + 1}) {
        // One line and no line end: the shape that took seconds to read.
        const std::string bytes(static_cast<std::size_t>(size), 'x');
        const std::string name = "line" + std::to_string(size) + ".txt";
        WriteFile("data/" + name, bytes);
        ArchiveWriteNode member;
        member.name = name;
        member.content.assign(bytes.begin(), bytes.end());
        root.children.push_back(member);
    }
    ArchiveWriteOptions options;
    options.key = ArchiveDeriveKey("filesTest");
    std::vector<std::uint8_t> packed;
    std::string error;
    ASSERT_TRUE(ArchiveWrite(root, options, packed, error)) << error;
    WriteFile("packed.zbk", std::string(packed.begin(), packed.end()));
    KitSetArchiveExtension("zbk");
    KitSetArchiveKey("filesTest");
    // For both plain and packed paths, the file at the limit opens and the one a byte over gets
    // handle 0.
    for (const char* folder : {"data\\", "packed\\"}) {
        const std::string fits = folder + ("line" + std::to_string(kKitLargestLineFile) + ".txt");
        const std::string over = folder + ("line" + std::to_string(kKitLargestLineFile + 1) + ".txt");
        const int file = KitOpenFile(fits.c_str(), 0);
        EXPECT_NE(file, 0) << fits;
        KitCloseFile(file);
        EXPECT_EQ(KitOpenFile(over.c_str(), 0), 0) << over;
    }
    ArchiveCloseAll();
}

TEST(ReadWholeFile, ReadsAndRefusesOversizedFiles) {
    ScratchDir dir;
    WriteFile("data/blob.bin", std::string(1000, 'q'));
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(KitReadWholeFile("data\\blob.bin", bytes));
    EXPECT_EQ(bytes.size(), 1000u);
    // The third argument is a byte limit: a 1000-byte file against 999 is refused. A missing file
    // is refused too.
    EXPECT_FALSE(KitReadWholeFile("data\\blob.bin", bytes, 999));
    EXPECT_FALSE(KitReadWholeFile("data\\nothing.bin", bytes));
}

// The player's files lie outside the data: read by their path on disk, plain files only.
TEST(PlayerFiles, AreReadByTheirPathOnDisk) {
    ScratchDir dir;
    WriteFile("home/config.ini", "#CONFIG_DATA\r\n12\r\n");
    const std::string path = dir.path() + "/home/config.ini";
    // Unlike KitOpenFile, this takes a path on disk. The read returns 12, the length of
    // "#CONFIG_DATA".
    const int file = KitOpenPlayerFile(path.c_str());
    ASSERT_NE(file, 0);
    char line[64];
    ASSERT_EQ(KitReadLine(line, sizeof line, file), 12);
    EXPECT_STREQ(line, "#CONFIG_DATA");
    KitCloseFile(file);
    // A folder, a FIFO, a missing path and an empty path are all refused. The live count of zero
    // shows that neither the refusals nor the closed file keep a handle.
    mkfifo("pipe", 0600);
    for (const std::string& other :
         {dir.path() + "/home", dir.path() + "/pipe", dir.path() + "/missing", std::string()})
        EXPECT_EQ(KitOpenPlayerFile(other.c_str()), 0) << other;
    EXPECT_EQ(KitLiveFileCount(), 0);
}

TEST(PlayerFiles, FoldersAreMadeWithTheFoldersAboveThem) {
    ScratchDir dir;
    // Umask 022 leaves 0700 untouched but turns the 0777 asked for a/d into 0755. The old mask is
    // restored at the end.
    const mode_t mask = umask(022);
    // Every folder made along the way gets the mode, not only the last one.
    EXPECT_TRUE(KitMakeFolders(dir.path() + "/a/b/c", 0700));
    for (const char* folder : {"a", "a/b", "a/b/c"}) {
        struct stat info {};
        ASSERT_EQ(stat(folder, &info), 0) << folder;
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
    }
    // After "a" is changed to 0755, the later check shows that existing folders keep their
    // permissions.
    chmod("a", 0755);
    EXPECT_TRUE(KitMakeFolders("a/b/c/", 0700)) << "a folder already there, named with a slash";
    EXPECT_TRUE(KitMakeFolders("a/d", 0777));
    struct stat info {};
    ASSERT_EQ(stat("a", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0755u) << "folders already there keep their permissions";
    ASSERT_EQ(stat("a/d", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0755u) << "less the umask";
    WriteFile("a/file", "x");
    // A file in the way makes the call fail, whether it is the target or a folder on the path. An
    // empty path fails as well.
    EXPECT_FALSE(KitMakeFolders("a/file", 0700));
    EXPECT_FALSE(KitMakeFolders("a/file/e", 0700));
    EXPECT_FALSE(KitMakeFolders("", 0700));
    umask(mask);
}

TEST(Random, SeededAndInRange) {
    // Reseeding with 42 replays the same 100 values.
    KitSeedRandom(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(KitRandom(6));
    KitSeedRandom(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(KitRandom(6), first[static_cast<std::size_t>(i)]);
    // KitRandom(6) indexes seen[0..6], so it yields 0 through 6. 7000 draws give about 1000 of
    // each value, and every count must exceed 800.
    int seen[7] = {};
    for (int i = 0; i < 7000; ++i) ++seen[KitRandom(6)];
    for (int count : seen) EXPECT_GT(count, 800);
    // A zero or negative bound returns 0, and the largest int bound still gives a non-negative
    // value.
    EXPECT_EQ(KitRandom(0), 0);
    EXPECT_EQ(KitRandom(-5), 0);
    int big = KitRandom(2147483647);
    EXPECT_GE(big, 0);
}
