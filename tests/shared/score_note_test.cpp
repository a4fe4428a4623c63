// The score note: merging results, finding records, and the file that keeps them.
#include "shared/score_note.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iterator>

#include "support/test_support.h"

namespace {
ScoreRecord Result(const char* name, std::uint32_t score, std::uint32_t defeats, bool cleared) {
    ScoreRecord r;
    r.inUse = 1;
    SetName(r.stageName, name);
    r.bestScore = score;
    r.bestDefeats = defeats;
    r.cleared = cleared ? 1 : 0;
    return r;
}
}  // namespace

TEST(ScoreNote, MergeKeepsEachBestAndTheClearedFlag) {
    ResetScoreNote();
    MergeResult(Result("stage1_easy", 1200, 30, true));
    const ScoreRecord& r = gScoreNote.records[0];
    EXPECT_EQ(r.inUse, 1);
    EXPECT_EQ(r.created, 1);
    EXPECT_STREQ(r.stageName.text, "stage1_easy");
    EXPECT_EQ(r.bestScore, 1200u);
    EXPECT_EQ(r.bestDefeats, 30u);
    EXPECT_EQ(r.cleared, 1);

    MergeResult(Result("stage1_easy", 1500, 10, false));  // lost, better score, fewer defeats
    EXPECT_EQ(r.bestScore, 1500u);
    EXPECT_EQ(r.bestDefeats, 30u);
    EXPECT_EQ(r.cleared, 1);
    EXPECT_EQ(gScoreNote.records[1].inUse, 0);  // no second record

    MergeResult(Result("stage1_easy", 100, 1, false));
    EXPECT_EQ(r.bestScore, 1500u);
    MergeResult(Result("stage1_easy", 0xFFFFFFFFu, 0, false));  // unsigned comparison
    EXPECT_EQ(r.bestScore, 0xFFFFFFFFu);

    MergeResult(Result("stage2_hard", 5, 5, false));
    EXPECT_STREQ(gScoreNote.records[1].stageName.text, "stage2_hard");
    EXPECT_EQ(FindScoreRecord("stage2_hard"), &gScoreNote.records[1]);
    EXPECT_EQ(FindScoreRecord("stage9"), nullptr);
    Bests none = ReadBests("never played");
    EXPECT_EQ(none.score + none.defeats, 0u);
    EXPECT_EQ(ReadBests("stage2_hard").defeats, 5u);
}

TEST(ScoreNote, AFullTableKeepsImprovingOldRecords) {
    ResetScoreNote();
    for (int i = 0; i < kScoreRecordCount; ++i)
        MergeResult(Result(("stage" + std::to_string(i)).c_str(), 1, 1, false));
    MergeResult(Result("one too many", 9, 9, true));
    EXPECT_EQ(FindScoreRecord("one too many"), nullptr);
    MergeResult(Result("stage127", 50, 1, true));
    EXPECT_EQ(ReadBests("stage127").score, 50u);
}

TEST(ScoreNote, FileRoundTripAndBrokenFiles) {
    ScratchDir dir;
    ResetScoreNote();
    MergeResult(Result("stage1_normal", 777, 12, true));
    ASSERT_EQ(SaveScoreNote(), 0);
    EXPECT_EQ(ReadFile("scoreNote.dat").size(), static_cast<std::size_t>(kScoreNoteBytes));
    const std::string saved = ReadFile("scoreNote.dat");
    EXPECT_EQ(saved.substr(0, 17), std::string("\x01\x00\x01\x00stage1_normal", 17));

    ResetScoreNote();
    LoadScoreNote();
    EXPECT_EQ(ReadBests("stage1_normal").score, 777u);

    // A longer file is read for its first 14,848 bytes.
    WriteFile("scoreNote.dat", saved + "trailing junk");
    LoadScoreNote();
    EXPECT_EQ(ReadBests("stage1_normal").defeats, 12u);

    // A name with no terminating zero is read as its first 95 bytes.
    std::string unterminated = saved;
    std::memset(&unterminated[4], 'n', 96);
    WriteFile("scoreNote.dat", unterminated);
    LoadScoreNote();
    EXPECT_EQ(std::strlen(gScoreNote.records[0].stageName.text), 95u);
    EXPECT_NE(FindScoreRecord(std::string(95, 'n').c_str()), nullptr);

    // One byte short: an empty table, and the unreadable file is set aside, not overwritten.
    WriteFile("scoreNote.dat", saved.substr(0, kScoreNoteBytes - 1));
    LoadScoreNote();
    EXPECT_EQ(gScoreNote.records[0].inUse, 0);
    ASSERT_EQ(SaveScoreNote(), 0);
    EXPECT_EQ(ReadFile("scoreNote.dat.unreadable"), saved.substr(0, kScoreNoteBytes - 1));
    EXPECT_EQ(ReadFile("scoreNote.dat").size(), static_cast<std::size_t>(kScoreNoteBytes));

    std::remove("scoreNote.dat");
    MergeResult(Result("x", 1, 1, true));
    LoadScoreNote();  // missing: empty
    EXPECT_EQ(FindScoreRecord("x"), nullptr);
}

// Every damaged note found is kept under a name of its own, never over another copy and never
// through a link, and each copy is named on stderr.
TEST(ScoreNote, EachDamagedNoteIsKeptUnderAFreshName) {
    ScratchDir dir;
    WriteFile("elsewhere.txt", "the player's own");
    symlink("elsewhere.txt", "scoreNote.dat.unreadable.1");  // a link at a copy's name
    std::filesystem::create_directory("scoreNote.dat.unreadable.2");
    const std::string damaged[] = {std::string("\x01\x00short", 7), "",
                                   std::string(kScoreNoteBytes - 1, 'x')};
    const char* kept[] = {"scoreNote.dat.unreadable", "scoreNote.dat.unreadable.3",
                          "scoreNote.dat.unreadable.4"};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        WriteFile("scoreNote.dat", damaged[i]);
        LoadScoreNote();
        MergeResult(Result("stage1_easy", 10, 1, true));
        testing::internal::CaptureStderr();
        ASSERT_EQ(SaveScoreNote(), 0);
        ASSERT_EQ(SaveScoreNote(), 0);  // a note is copied once, however often it is saved
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, std::string("quorvane: scoreNote.dat could not be read; a copy of it is kept as ") +
                            kept[i] + "\n");
        EXPECT_EQ(ReadBests("stage1_easy").score, 10u);
        EXPECT_EQ(ReadFile("scoreNote.dat").size(), static_cast<std::size_t>(kScoreNoteBytes)) << i;
    }
    for (std::size_t i = 0; i < std::size(damaged); ++i) EXPECT_EQ(ReadFile(kept[i]), damaged[i]) << kept[i];
    EXPECT_EQ(ReadFile("elsewhere.txt"), "the player's own");
    EXPECT_TRUE(std::filesystem::is_symlink("scoreNote.dat.unreadable.1"));
    EXPECT_TRUE(std::filesystem::is_empty("scoreNote.dat.unreadable.2"));

    // A whole note, read well, is no damaged one: nothing more is copied.
    LoadScoreNote();
    testing::internal::CaptureStderr();
    ASSERT_EQ(SaveScoreNote(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists("scoreNote.dat.unreadable.5"));
}

// Only a plain file is read: a FIFO would block start-up for ever, a folder reads as nothing.
// Neither is a damaged note to be set aside, and neither is replaced.
TEST(ScoreNote, WhatIsNoPlainFileReadsAsAnEmptyTableAndStays) {
    ScratchDir dir;
    for (const char* kind : {"fifo", "folder"}) {
        std::filesystem::remove_all("scoreNote.dat");
        if (std::string(kind) == "fifo")
            mkfifo("scoreNote.dat", 0600);
        else
            std::filesystem::create_directory("scoreNote.dat");
        MergeResult(Result("stage1_easy", 1, 1, true));
        alarm(10);  // a read that blocks fails the test rather than hanging it
        LoadScoreNote();
        alarm(0);
        EXPECT_EQ(FindScoreRecord("stage1_easy"), nullptr) << kind;
        EXPECT_EQ(SaveScoreNote(), -1) << kind;
        EXPECT_EQ(std::filesystem::status("scoreNote.dat").type(),
                  std::string(kind) == "fifo" ? std::filesystem::file_type::fifo
                                              : std::filesystem::file_type::directory);
        EXPECT_FALSE(std::filesystem::exists("scoreNote.dat.unreadable")) << kind;
    }
}
