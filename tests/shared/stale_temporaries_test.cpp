// The start-up sweep: the temporaries a killed save left go, and nothing else does, however
// closely its name resembles one.
#include "shared/stale_temporaries.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A temporary made the way a save makes its own.
std::string MadeAsASaveMakesIt(const std::string& target) {
    std::string name = target + ".XXXXXX";
    const int fd = mkstemp(name.data());
    EXPECT_GE(fd, 0) << target;
    if (fd >= 0) close(fd);
    return name;
}

TEST(StaleTemporaries, OnlyTheSavesOwnTemporariesGo) {
    ScratchDir dir;
    fs::create_directories("saves/replays");
    const std::string replay = "stage1_normal_2026-12-14_0312.rpl";
    const std::set<std::string> kept = {
        "scoreNote.dat",
        "config.ini",
        "scoreNote.dat.unreadable",
        "scoreNote.dat.unreadable.1",
        "scoreNote.dat.abcde",      // five characters
        "scoreNote.dat.abcdefg",    // seven
        "scoreNote.dat.ab-d_f",     // not letters and digits
        "scoreNote.dat_abcdef",     // no dot
        "scoreNote.datx.abcdef",    // another file's
        "config.ini.abcd\xc3\xa9",  // a letter that is no ASCII one
        "other.ABCDEF",
        ".abcdef",
        replay + ".abcdef",  // a replay's temporary, but outside the replays folder
    };
    for (const std::string& name : kept) WriteFile("saves/" + name, "keep");
    fs::create_directory("saves/scoreNote.dat.dir123");
    WriteFile("saves/scoreNote.dat.dir123/inside", "keep");
    WriteFile("target.txt", "the player's own");
    fs::create_symlink(fs::absolute("target.txt"), "saves/config.ini.Link01");
    fs::create_symlink("nowhere", "saves/scoreNote.dat.Dangle");

    const std::set<std::string> replaysKept = {
        replay,
        "mine.rpl.abcdef",           // a replay the game did not name
        "stage1_normal.rpl.abcdef",  // no time in its name
        "scoreNote.dat.abcdef",      // a save's, but in the replays folder
        replay + ".abcdef.abcdef",
    };
    for (const std::string& name : replaysKept) WriteFile("saves/replays/" + name, "keep");
    fs::create_symlink(fs::absolute("target.txt"), "saves/replays/" + replay + ".Link02");
    fs::create_directory("saves/replays/" + replay + ".dir456");

    // The real ones, as a save names them, and two written by hand.
    const std::string gone[] = {
        MadeAsASaveMakesIt("saves/scoreNote.dat"),
        MadeAsASaveMakesIt("saves/config.ini"),
        MadeAsASaveMakesIt("saves/replays/" + replay),
        MadeAsASaveMakesIt("saves/replays/stage2_hard_aloneViruz_2027-01-02_2359-3.rpl"),
    };
    WriteFile("saves/scoreNote.dat.Zz09aZ", "half a save");
    WriteFile("saves/replays/" + replay + ".000000", "half a replay");

    RemoveStaleTemporaries("saves", "saves", "saves/replays");

    for (const std::string& path : gone) EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
    std::set<std::string> expected = kept;
    expected.insert({"scoreNote.dat.dir123", "config.ini.Link01", "scoreNote.dat.Dangle", "replays"});
    EXPECT_EQ(Entries("saves"), expected);
    std::set<std::string> expectedReplays = replaysKept;
    expectedReplays.insert({replay + ".Link02", replay + ".dir456"});
    EXPECT_EQ(Entries("saves/replays"), expectedReplays);
    EXPECT_EQ(ReadFile("target.txt"), "the player's own");
    EXPECT_EQ(ReadFile("saves/scoreNote.dat.dir123/inside"), "keep");

    // Folders that are not there yet have nothing to sweep.
    RemoveStaleTemporaries("missing", "missing", "missing/replays");
}

// Installed, the settings and the scores lie in two folders of the player's: each loses only the
// temporaries of the file it holds, and a folder there is none of sweeps nothing.
TEST(StaleTemporaries, EachFolderLosesOnlyItsOwnFilesTemporaries) {
    ScratchDir dir;
    fs::create_directories("config");
    fs::create_directories("data/replays");
    const std::string configs = MadeAsASaveMakesIt("config/config.ini");
    const std::string notes = MadeAsASaveMakesIt("data/scoreNote.dat");
    const std::string strayNote = MadeAsASaveMakesIt("config/scoreNote.dat");
    const std::string strayConfig = MadeAsASaveMakesIt("data/config.ini");
    RemoveStaleTemporaries("config", "data", "data/replays");
    EXPECT_FALSE(fs::exists(configs));
    EXPECT_FALSE(fs::exists(notes));
    EXPECT_TRUE(fs::exists(strayNote));
    EXPECT_TRUE(fs::exists(strayConfig));
    // No home folder: nothing is swept, not even the working folder.
    const std::string here = MadeAsASaveMakesIt("config.ini");
    RemoveStaleTemporaries("", "", "");
    EXPECT_TRUE(fs::exists(here));
}

}  // namespace
