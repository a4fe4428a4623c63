// Saving config.ini and scoreNote.dat: what may be replaced, through links, with the file's
// permissions, and never through a link planted at a temporary name.
#include "shared/safe_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "shared/config.h"
#include "shared/score_note.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Uses lstat, so a link reports its own bits rather than its target's. The mask 07777 keeps the
// permission, setuid, setgid and sticky bits and drops the file type. It gives -1 when nothing
// exists at the path.
int ModeOf(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

// lstat does not follow the last link, so this is true even for a dangling link, such as
// scoreNote.dat before its target is made.
bool IsLink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Lists one level of bare names as a set, so comparisons ignore order and subfolders are not
// entered.
std::set<std::string> Entries(const std::string& folder = ".") {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Passes the string's bytes and length, so no terminating zero is written; the tests read 0 as
// saved and -1 as refused.
int SaveText(const std::string& path, const std::string& text) {
    return WriteFileSafely(path.c_str(), text.data(), text.size());
}

}  // namespace

// Each case starts in an emptied folder, is prepared with the test's own rights and saved through
// AsPlayer. It passes only when the save reports -1, the file's bytes are unchanged and the folder
// lists the same names as before, so no temporary file is left.
TEST(SafeWrite, SavesThePlayerCannotWriteStayByteIdentical) {
    ScratchDir dir;
    // Mode 0777 lets the player add entries to the scratch folder, so each refusal has to come
    // from the case's own file or subfolder.
    chmod(dir.path().c_str(), 0777);
    const std::string note(kScoreNoteBytes, '\x07');
    struct Case {
        const char* what;
        std::function<void()> prepare;  // as root, in an empty folder
        const char* path;
        std::function<int()> save;  // as the player
    } cases[] = {
        {"a read-only note of the player's",
         [&] {
             WriteFile("scoreNote.dat", note);
             chown("scoreNote.dat", kPlayer, kPlayer);
             chmod("scoreNote.dat", 0400);
         },
         "scoreNote.dat",
         [] {
             LoadScoreNote();
             return SaveScoreNote() == -1 ? 0 : 1;
         }},
        // It cannot even be read: the empty table read in its place must not replace it.
        {"another user's note, mode 600",
         [&] {
             WriteFile("scoreNote.dat", note);
             chmod("scoreNote.dat", 0600);
         },
         "scoreNote.dat",
         [] {
             // The note is written by the test and not handed to the player, so with mode 0600
             // LoadScoreNote cannot read it and the save works from an empty table.
             LoadScoreNote();
             return SaveScoreNote() == -1 ? 0 : 1;
         }},
        {"a writable config.ini in a folder the player may not write",
         [] {
             fs::create_directory("locked");
             WriteFile("locked/config.ini", "#CONFIG_DATA\r\n1\r\n");
             chmod("locked/config.ini", 0666);
             // The folder is locked only after the file is written, and the file stays mode 0666,
             // so only the folder's mode stands in the save's way.
             chmod("locked", 0555);
         },
         "locked/config.ini", [] { return SaveText("locked/config.ini", "new") == -1 ? 0 : 1; }},
        {"a read-only config.ini",
         [] { WriteFile("config.ini", "#CONFIG_DATA\r\n1\r\n"), chmod("config.ini", 0444); }, "config.ini",
         [] { return SaveConfig(GameConfig{}) == -1 ? 0 : 1; }},
    };
    for (const Case& c : cases) {
        // Each name is removed rather than the folder itself, so the scratch folder keeps its 0777
        // mode for the next case.
        for (const auto& name : Entries()) fs::remove_all(name);
        c.prepare();
        const std::string before = ReadFile(c.path);
        const std::set<std::string> entries = Entries();
        EXPECT_EQ(AsPlayer(c.save), 0) << c.what;
        EXPECT_EQ(ReadFile(c.path), before) << c.what;
        EXPECT_EQ(Entries(), entries) << c.what << ": nothing left behind";
        // Reopens the locked folder so the next case's remove_all can empty it; where no such
        // folder exists, the call fails and changes nothing.
        chmod("locked", 0755);
    }
}

// A folder and a FIFO sit at the two save names. Each save returns -1 and writes one stderr line
// naming the path, and both entries stay with nothing added beside them.
TEST(SafeWrite, WhatIsNoPlainFileStaysAndIsReportedOnOneLine) {
    ScratchDir dir;
    fs::create_directory("config.ini");
    mkfifo("scoreNote.dat", 0600);
    for (const char* path : {"config.ini", "scoreNote.dat"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(SaveText(path, "text"), -1) << path;
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find(path), std::string::npos) << errors;
        // The first newline being the last character means exactly one line, and it must end in a
        // newline.
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    }
    EXPECT_TRUE(fs::is_directory("config.ini"));
    EXPECT_TRUE(fs::is_fifo("scoreNote.dat"));
    EXPECT_EQ(Entries(), (std::set<std::string>{"config.ini", "scoreNote.dat"}));
}

// config.ini reaches synced/saves/config.ini through two links, and scoreNote.dat points at a file
// not made yet. The saves must fill the final targets and leave every link and its text unchanged,
// with no temporary file in synced/saves.
TEST(SafeWrite, ASaveThroughALinkUpdatesItsTargetAndStaysALink) {
    ScratchDir dir;
    WriteFile("synced/saves/config.ini", "old");
    fs::create_symlink("saves/config.ini", "synced/hop");           // relative to the link's folder
    // This absolute link lands on synced/hop, whose relative text saves/config.ini resolves
    // against synced/, not the current folder.
    fs::create_symlink(dir.path() + "/synced/hop", "config.ini");   // absolute, then one more hop
    fs::create_symlink("synced/saves/fresh.dat", "scoreNote.dat");  // to a file not made yet

    ASSERT_EQ(SaveConfig(GameConfig{}), 0);
    ResetScoreNote();
    ASSERT_EQ(SaveScoreNote(), 0);

    EXPECT_EQ(ReadFile("synced/saves/config.ini").substr(0, 14), "#CONFIG_DATA\r\n");
    EXPECT_EQ(ReadFile("synced/saves/fresh.dat").size(), static_cast<std::size_t>(kScoreNoteBytes));
    for (const char* link : {"config.ini", "synced/hop", "scoreNote.dat"}) EXPECT_TRUE(IsLink(link)) << link;
    EXPECT_EQ(fs::read_symlink("synced/hop"), "saves/config.ini");
    EXPECT_EQ(Entries("synced/saves"), (std::set<std::string>{"config.ini", "fresh.dat"}));
}

// Links at both .tmp names point outside. After three rounds of saves the outside file is
// unchanged, both links are still listed, and config.ini is a plain file.
TEST(SafeWrite, LinksPlantedAtTemporaryNamesAreNotFollowed) {
    ScratchDir dir;
    WriteFile("outside/victim.txt", "keep me");
    for (const char* name : {"config.ini.tmp", "scoreNote.dat.tmp"})
        fs::create_symlink(dir.path() + "/outside/victim.txt", name);
    for (int save = 0; save < 3; ++save) {
        ASSERT_EQ(SaveConfig(GameConfig{}), 0);
        ASSERT_EQ(SaveScoreNote(), 0);
    }
    EXPECT_EQ(ReadFile("outside/victim.txt"), "keep me");
    EXPECT_EQ(Entries(), (std::set<std::string>{"outside", "config.ini.tmp", "scoreNote.dat.tmp",
                                                "config.ini", "scoreNote.dat"}));
    EXPECT_FALSE(IsLink("config.ini"));
}

TEST(SafeWrite, PermissionsAreKept) {
    ScratchDir dir;
    // umask 022 fixes the mode of a file made anew: 0644, which is what the mask leaves of 0666.
    // Existing files keep their exact mode, even 0666 or 0755.
    const mode_t mask = umask(022);
    struct Case {
        int before;  // -1: no file yet
        int after;
    } cases[] = {{0640, 0640}, {0600, 0600}, {0666, 0666}, {0755, 0755}, {-1, 0644}};
    for (const Case& c : cases) {
        std::remove("config.ini");
        if (c.before >= 0) {
            WriteFile("config.ini", "old");
            chmod("config.ini", static_cast<mode_t>(c.before));
        }
        EXPECT_EQ(SaveConfig(GameConfig{}), 0) << c.before;
        // std::oct makes a failure print the old mode as 640 rather than 416.
        EXPECT_EQ(ModeOf("config.ini"), c.after) << std::oct << c.before;
    }
    umask(mask);
}
