// Stage names, the unlock table the score note opens up, and the tweens of the menus.
#include "shared/stage_choice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/tween.h"

namespace {

// Each choice is {stage, difficulty, playMode}. The name is "stage" plus the number, then a suffix
// for a known difficulty and one for a known mode other than kCombination. The last case is
// written as -2147483647 - 1 because 2147483648 does not fit an int; it checks that the smallest
// int is printed in full.
TEST(StageName, JoinsStageDifficultyAndPlayMode) {
    struct Case {
        StageChoice choice;
        const char* name;
    } cases[] = {
        {{1, kNormal, kCombination}, "stage1_normal"},
        {{2, kHard, kAloneViruz}, "stage2_hard_aloneViruz"},
        {{1, kEasy, kAloneTavin}, "stage1_easy_aloneTavin"},
        {{2, kCarnival, kCombination}, "stage2_carnival"},
        {{3, 9, 7}, "stage3"},  // unknown difficulty and mode add nothing
        {{-2147483647 - 1, 0, 0}, "stage-2147483648"},
    };
    for (const Case& c : cases) {
        const NameRecord name = StageName(c.choice);
        EXPECT_STREQ(name.text, c.name);
        // Every name comes back marked as set, even the one with unknown parts.
        EXPECT_EQ(name.set, 1);
    }
}

// Only the exact lowercase form the stage select writes is read back: a stage that exists, a known
// difficulty, and an optional known mode. A missing difficulty, a trailing underscore, a capital
// letter, a leading zero or an empty string is rejected.
TEST(StageName, ReadsBackOnlyTheNamesTheStageSelectMakes) {
    struct Case {
        const char* name;
        bool known;
        StageChoice choice;
    } cases[] = {
        {"stage1_normal", true, {1, kNormal, kCombination}},
        {"stage2_hard_aloneViruz", true, {2, kHard, kAloneViruz}},
        {"stage1_carnival_aloneTavin", true, {1, kCarnival, kAloneTavin}},
        {"stage3_normal", false, {}},  // no third stage to pick
        {"stage1", false, {}},
        {"stage1_normal_", false, {}},
        {"Stage1_normal", false, {}},
        {"stage01_normal", false, {}},
        {"myOwnStage", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // The 9s mark fields that parsing did not write; they are compared only for names that are
        // known.
        StageChoice choice{9, 9, 9};
        EXPECT_EQ(ParseStageName(c.name, choice), c.known) << c.name;
        if (!c.known) continue;
        EXPECT_EQ(choice.stage, c.choice.stage) << c.name;
        EXPECT_EQ(choice.difficulty, c.choice.difficulty) << c.name;
        EXPECT_EQ(choice.playMode, c.choice.playMode) << c.name;
    }
}

// A note holding one record per named stage, cleared or not.
ScoreNote NoteWith(std::initializer_list<std::pair<const char*, bool>> records) {
    // Records are written from index 5 up, so a lookup that only looks at the front of the note
    // would miss them.
    ScoreNote note;
    int i = 5;  // not at the front: the lookup must search
    for (const auto& [name, cleared] : records) {
        ScoreRecord& r = note.records[i++];
        r.inUse = 1;
        SetName(r.stageName, name);
        r.cleared = cleared ? 1 : 0;
    }
    return note;
}

// The open combinations written as "stage/difficulty" pairs, play mode 0 only.
std::string OpenPicks(const UnlockTable& table) {
    // Every mode from 1 up to kPlayModeCount - 1 must stay locked, whatever the note holds; only
    // kCombination picks are listed, each as "stage/difficulty " with a trailing space.
    std::string open;
    for (int stage = 1; stage <= kStageCount; ++stage)
        for (int difficulty = 1; difficulty <= kDifficultyCount; ++difficulty) {
            for (int mode = 1; mode < kPlayModeCount; ++mode)
                EXPECT_FALSE(IsUnlocked(table, stage, difficulty, mode)) << "no rule opens playing alone";
            if (IsUnlocked(table, stage, difficulty, kCombination))
                open += std::to_string(stage) + "/" + std::to_string(difficulty) + " ";
        }
    return open;
}

// Worked cases: an empty note opens stage 1 at difficulties 1 to 3; an uncleared record opens
// nothing; clearing stage1_easy adds stage 2 at 1 to 3; clearing stage1_hard also adds 1/4.
// Clearing stage1_carnival or a playing-alone record opens nothing. Clearing stage2_hard adds only
// 2/4, without stage 2's first three.
TEST(UnlockTable, ScoreNoteOpensStagesAndCarnivals) {
    struct Case {
        ScoreNote note;
        const char* open;
    } cases[] = {
        {NoteWith({}), "1/1 1/2 1/3 "},
        {NoteWith({{"stage1_normal", false}}), "1/1 1/2 1/3 "},
        {NoteWith({{"stage1_easy", true}}), "1/1 1/2 1/3 2/1 2/2 2/3 "},
        {NoteWith({{"stage1_hard", true}}), "1/1 1/2 1/3 1/4 2/1 2/2 2/3 "},
        {NoteWith({{"stage1_carnival", true}, {"stage1_normal_aloneViruz", true}}), "1/1 1/2 1/3 "},
        {NoteWith({{"stage2_hard", true}}), "1/1 1/2 1/3 2/4 "},
        {NoteWith({{"stage1_normal", true}, {"stage2_hard", true}}), "1/1 1/2 1/3 2/1 2/2 2/3 2/4 "},
    };
    for (const Case& c : cases) EXPECT_EQ(OpenPicks(BuildUnlockTable(c.note)), c.open);
}

// Stages, difficulties and modes just past each end, and a large negative stage, must all read as
// locked, so IsUnlocked must check ranges before it looks anything up.
TEST(UnlockTable, AnythingOutsideTheTableIsLocked) {
    const UnlockTable table = BuildUnlockTable(NoteWith({{"stage1_hard", true}, {"stage2_hard", true}}));
    const int outside[][3] = {{0, 2, 0},  {3, 2, 0}, {1, 0, 0},          {1, 5, 0},
                              {1, 2, -1}, {1, 2, 3}, {-2147483647, 2, 0}};
    for (const auto& [stage, difficulty, mode] : outside)
        EXPECT_FALSE(IsUnlocked(table, stage, difficulty, mode)) << stage << " " << difficulty << " " << mode;
}

// Linear moves 0.3 a step and clamps, so 0.9 goes to 1.0, not 1.2. After the toggle it runs back
// 0.7, 0.4, 0.1 and clamps at 0; EXPECT_NEAR allows for float rounding in 1.0 - 0.3 - 0.3 - 0.3.
// Easing closes half the gap that is left at each step: 0.5, 0.75, 0.875.
TEST(Tween, LinearStepsAndClampsEasingApproaches) {
    Tween linear = MakeTween(0, 0, 1, 0.3f, kTweenLinear, kTriggerToggling, true);
    for (float expected : {0.3f, 0.6f, 0.9f, 1.0f, 1.0f}) {
        StepTween(linear);
        EXPECT_FLOAT_EQ(linear.value, expected);
    }
    TriggerTween(linear);  // toggling: turns round and stays turned
    for (float expected : {0.7f, 0.4f, 0.1f, 0.0f}) {
        StepTween(linear);
        EXPECT_NEAR(linear.value, expected, 1e-6);
    }
    Tween easing = MakeTween(0, 0, 1, 0.5f, kTweenEasing, kTriggerToggling, true);
    for (float expected : {0.5f, 0.75f, 0.875f}) {
        StepTween(easing);
        EXPECT_FLOAT_EQ(easing.value, expected);
    }
}

// Triggering before each step raises the value by 0.02, reaching 0.2 after ten steps, and the step
// drops the trigger, so towardHigh reads 0. One untriggered step falls by 0.02 to 0.18. Sixty more
// raised steps would give 1.38, but the clamp holds the value at exactly 1.0, so EXPECT_EQ is
// used.
TEST(Tween, MomentaryTriggerLastsOneStep) {
    Tween fade = MakeTween(0, 0, 1, 0.02f, kTweenLinear, kTriggerMomentary, false);
    for (int i = 0; i < 10; ++i) {
        TriggerTween(fade);
        StepTween(fade);
    }
    EXPECT_NEAR(fade.value, 0.2f, 1e-5);
    EXPECT_EQ(fade.towardHigh, 0);
    StepTween(fade);  // untriggered: back down
    EXPECT_NEAR(fade.value, 0.18f, 1e-5);
    for (int i = 0; i < 60; ++i) {
        TriggerTween(fade);
        StepTween(fade);
    }
    EXPECT_EQ(fade.value, 1.0f);
}

}  // namespace
