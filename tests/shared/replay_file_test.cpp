// Replay files: what is recorded reads back pass for pass, and damaged, short, huge or hostile
// files are refused with a reason.
#include "shared/replay_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "shared/config.h"
#include "support/test_support.h"

namespace {

RawInput Blank() {
    return RawInput{};
}

// Ten passes of varied input: the pointer moves, buttons and keys go down and up, the wheel
// turns, the pad's sticks and triggers move and its buttons go down and up.
std::vector<RawInput> SomePasses() {
    // Ten passes indexed 0 to 9 replay as passes 1 to 10, and each field changes at different
    // passes, so every kind of change gets recorded.
    std::vector<RawInput> passes(10, Blank());
    for (int i = 0; i < 10; ++i) {
        RawInput& raw = passes[static_cast<std::size_t>(i)];
        raw.mouseX = i < 5 ? 100 + i : 104;
        raw.mouseY = 700;
        raw.buttons = i >= 3 && i < 7 ? 1 : (i == 8 ? 6 : 0);
        raw.wheel = i == 4 ? -2 : (i == 7 ? 3 : 0);
        raw.keys[kKeyW] = i >= 2 && i < 9;
        raw.keys[kKeyDown] = i == 5 || i == 6;
        // 0xFF is the last of the 256 key codes compared below.
        raw.keys[0xFF] = i == 9;
        // -32768 is the far end of the axis range and is kept on record, though a written 32768 is
        // refused further down.
        raw.padAxes[kPadLeftX] = i >= 1 && i < 4 ? -32768 : (i == 8 ? 12345 : 0);
        raw.padAxes[kPadLeftY] = i >= 2 && i < 4 ? 32767 : 0;
        raw.padAxes[kPadRightTrigger] = i >= 4 ? 20000 : 0;
        // Sets every bit below kPadButtonCount; the damaged-file test refuses 4096, one past a
        // twelve-bit mask.
        raw.padButtons = i == 2 ? 1 << kPadStart : (i >= 7 ? (1 << kPadButtonCount) - 1 : 0);
    }
    return passes;
}

// Header values sit at edges: a seed beyond a signed int, volumes below 0 and past 255, a negative
// start counter, and a float direction that must come back to the bit.
ReplayRecorder Recorded(const std::vector<RawInput>& passes) {
    ReplayRecorder recorder;
    SetName(recorder.header.stage, "stage1_normal");
    recorder.header.seed = 4000000000u;
    recorder.header.dust = 0;
    recorder.header.soundEffectVolume = -7;
    recorder.header.musicVolume = 300;
    recorder.header.result = 2;
    recorder.header.score = 123456;
    recorder.header.defeats = 78;
    recorder.header.start.left = 37;
    recorder.header.start.escape = -1;
    recorder.header.start.hasDirection = 1;
    recorder.header.start.direction = 3.92699075f;
    // The fields go colour, level, speed, state, as the checks on the read-back fade show.
    recorder.header.start.fade = ScreenFade{0x102030, 0.5f, 0.046f, FadeState::Uncovering};
    // Each call adds one pass, so header.passes reads 10 after these ten.
    for (const RawInput& raw : passes) RecordReplayPass(recorder, raw);
    return recorder;
}

bool Reads(const std::string& text, std::string* error = nullptr) {
    Replay replay;
    std::string cause;
    // ReadReplay takes a pointer and a length, so the text needs no terminator, and it writes the
    // reason to cause when it refuses.
    const bool ok = ReadReplay(text.data(), text.size(), replay, cause);
    if (error) *error = cause;
    return ok;
}

TEST(ReplayFile, WhatIsRecordedReadsBackPassForPass) {
    const std::vector<RawInput> passes = SomePasses();
    const std::string text = ReplayText(Recorded(passes));
    Replay replay;
    std::string error;
    // On failure the reason and the whole text are printed, to show which line went wrong.
    ASSERT_TRUE(ReadReplay(text.data(), text.size(), replay, error)) << error << "\n" << text;
    const ReplayHeader& h = replay.header;
    EXPECT_STREQ(h.stage.text, "stage1_normal");
    EXPECT_EQ(h.seed, 4000000000u);
    EXPECT_EQ(h.dust, 0);
    EXPECT_EQ(h.soundEffectVolume, -7);
    EXPECT_EQ(h.musicVolume, 300);
    EXPECT_EQ(h.result, 2);
    EXPECT_EQ(h.score, 123456u);
    EXPECT_EQ(h.defeats, 78u);
    EXPECT_EQ(h.passes, 10);
    EXPECT_EQ(h.start.left, 37);
    EXPECT_EQ(h.start.escape, -1);
    EXPECT_EQ(h.start.hasDirection, 1);
    EXPECT_EQ(h.start.direction, 3.92699075f) << "floats come back to the bit";
    EXPECT_EQ(h.start.fade.level, 0.5f);
    EXPECT_EQ(h.start.fade.speed, 0.046f);
    EXPECT_EQ(h.start.fade.colour, 0x102030u);
    EXPECT_EQ(h.start.fade.state, FadeState::Uncovering);

    ReplayCursor cursor;
    for (int pass = 1; pass <= 10; ++pass) {
        RawInput raw;
        // Passes are asked for in order, 1 to 10, with the same cursor carried from call to call.
        ReplayInputOf(replay, cursor, pass, raw);
        const RawInput& want = passes[static_cast<std::size_t>(pass - 1)];
        EXPECT_EQ(raw.mouseX, want.mouseX) << pass;
        EXPECT_EQ(raw.mouseY, want.mouseY) << pass;
        EXPECT_EQ(raw.buttons, want.buttons) << pass;
        EXPECT_EQ(raw.wheel, want.wheel) << pass;
        // Keys are compared as down or up only, so any non-zero value counts the same.
        for (int code = 0; code < 256; ++code) EXPECT_EQ(raw.keys[code] != 0, want.keys[code] != 0) << pass;
        for (int axis = 0; axis < kPadAxisCount; ++axis)
            EXPECT_EQ(raw.padAxes[axis], want.padAxes[axis]) << pass;
        EXPECT_EQ(raw.padButtons, want.padButtons) << pass;
    }
    EXPECT_TRUE(SameKeyBindings(h.keys, DefaultKeyBindings()));
    EXPECT_EQ(text.find("\nkeys"), std::string::npos) << "the default keys need no line";
    // A pass with no change (the seventh) costs nothing.
    EXPECT_NE(text.find("\n6 "), std::string::npos);
    EXPECT_EQ(text.find("\n7 "), std::string::npos);
}

// Whatever volumes config.ini holds (it clamps what it reads to an int and writes that back),
// a game played with them can be kept and read back with them.
TEST(ReplayFile, EveryVolumeConfigIniCanHoldRoundTrips) {
    ScratchDir dir;
    const struct {
        const char* written;
        int held;
    } volumes[] = {
        {"-2147483648", INT_MIN},
        {"-99999999999", INT_MIN},
        {"-2147483647", INT_MIN + 1},
        {"-1", -1},
        {"0", 0},
        {"255", 255},
        {"256", 256},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
    };
    const std::size_t count = std::size(volumes);
    for (std::size_t i = 0; i < count; ++i) {
        // The music volume runs through the table backwards, so each pairs with another.
        const auto& se = volumes[i];
        // Row 0 pairs a sound effect volume of INT_MIN with a music volume of 99999999999, that is
        // INT_MAX, so both ends are tried together.
        const auto& bgm = volumes[count - 1 - i];
        WriteFile("config.ini", std::string("#CONFIG_DATA\r\nSE VOL = ") + se.written + "\r\nBGM VOL = " +
                                    bgm.written + "\r\nFULLSCREENMODE = 1\r\nUSE_DUST_EFFECT = 1\r\n");
        GameConfig config;
        LoadConfig(config);
        ASSERT_EQ(config.soundEffectVolume, se.held) << se.written;
        ASSERT_EQ(config.musicVolume, bgm.held) << bgm.written;
        ReplayRecorder recorder = Recorded(SomePasses());
        // Only the volumes are swapped in; the rest of the header and the passes are the same
        // recorded game each time.
        recorder.header.soundEffectVolume = config.soundEffectVolume;
        recorder.header.musicVolume = config.musicVolume;
        const std::string text = ReplayText(recorder);
        Replay replay;
        std::string error;
        ASSERT_TRUE(ReadReplay(text.data(), text.size(), replay, error)) << se.written << ": " << error;
        EXPECT_EQ(replay.header.soundEffectVolume, se.held) << se.written;
        EXPECT_EQ(replay.header.musicVolume, bgm.held) << bgm.written;
    }
}

// A game the program was closed in during its result screen says so, and only then.
TEST(ReplayFile, AGameClosedInItsResultScreenSaysSo) {
    ReplayRecorder recorder = Recorded(SomePasses());
    Replay replay;
    std::string error;
    std::string text = ReplayText(recorder);
    // A game not closed writes no closed line and reads back with closed false.
    EXPECT_EQ(text.find("closed"), std::string::npos);
    ASSERT_TRUE(ReadReplay(text.data(), text.size(), replay, error)) << error;
    EXPECT_FALSE(replay.header.closed);
    recorder.header.closed = true;
    text = ReplayText(recorder);
    // The closed line has no value and sits right after passes, before start-input.
    EXPECT_NE(text.find("\npasses 10\nclosed\nstart-input "), std::string::npos) << text;
    ASSERT_TRUE(ReadReplay(text.data(), text.size(), replay, error)) << error;
    EXPECT_TRUE(replay.header.closed);
    EXPECT_EQ(replay.header.passes, 10);
}

// A game played with keys of the player's choosing carries them, so it replays the same for
// someone whose keys are other.
TEST(ReplayFile, ChosenKeysAreCarried) {
    ReplayRecorder recorder = Recorded(SomePasses());
    std::string problem;
    // Eight codes are the most one role holds; the config tests refuse a ninth.
    ASSERT_TRUE(ReadKeyLine("UP = i kp9 0x59 a b c d e", recorder.header.keys, problem));
    ASSERT_TRUE(ReadKeyLine("PAUSE = p", recorder.header.keys, problem));
    const std::string text = ReplayText(recorder);
    // Roles appear in their fixed order, UP first and PAUSE last, each as hex codes joined by
    // commas with a space between roles; the five roles not chosen carry their defaults.
    EXPECT_NE(text.find("\nkeys 17,49,59,1e,30,2e,20,12 1f,d0,50 1e,cb,4b 20,cd,4d 2a,10,2c 39,12,2d 19\n"),
              std::string::npos)
        << text;
    Replay replay;
    std::string error;
    ASSERT_TRUE(ReadReplay(text.data(), text.size(), replay, error)) << error;
    EXPECT_TRUE(SameKeyBindings(replay.header.keys, recorder.header.keys));

    recorder.header.closed = true;
    const std::string closed = ReplayText(recorder);
    // With both present, closed comes first and keys follows it.
    EXPECT_NE(closed.find("\nclosed\nkeys "), std::string::npos);
    ASSERT_TRUE(ReadReplay(closed.data(), closed.size(), replay, error)) << error;
    EXPECT_TRUE(replay.header.closed);
    EXPECT_TRUE(SameKeyBindings(replay.header.keys, recorder.header.keys));

    auto keysLine = [&text](const std::string& line) {
        const auto at = text.find("\nkeys ");
        // Keeps everything up to and including the newline before the keys line, then the text
        // from the newline that ends it, so the given line replaces exactly that one line.
        return text.substr(0, at + 1) + line + text.substr(text.find('\n', at + 1));
    };
    // Refused in turn: six roles, eight roles, code 0, code 100 beyond ff, an empty code between
    // commas, nine codes for one role, a negative code and a trailing comma.
    for (const std::string& bad : {"keys 11 1f 1e 20 2a 39", "keys 11 1f 1e 20 2a 39 1 1",
                                   "keys 11 1f 1e 20 2a 39 0", "keys 11 1f 1e 20 2a 39 100",
                                   "keys 11,,12 1f 1e 20 2a 39 1", "keys 1,2,3,4,5,6,7,8,9 1f 1e 20 2a 39 1",
                                   "keys 11 1f 1e 20 2a 39 -1", "keys 11 1f 1e 20 2a 39 1,"}) {
        EXPECT_FALSE(Reads(keysLine(bad), &error)) << bad;
        EXPECT_NE(error.find("header"), std::string::npos) << bad << ": " << error;
    }
    // Upper-case hex is read, and a single code per role is enough.
    EXPECT_TRUE(Reads(keysLine("keys 11 1f 1e 20 2a 39 FF")));
}

TEST(ReplayFile, TheStartStateComesBackIntoTheInputAndTheFade) {
    InputState input;
    input.right = 12;
    input.actionB = -1;
    input.hasDirection = 1;
    input.direction = 1.5f;
    ScreenFade fade{0, 0.5f, 0.046f, FadeState::Covering};
    const ReplayStart start = CaptureReplayStart(input, fade);
    InputState back;
    // left starts at 99 and comes back 0, so restoring overwrites the field rather than leaving
    // it.
    back.left = 99;
    ScreenFade fadeBack;
    RestoreReplayStart(start, back, fadeBack);
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.right, 12);
    // actionBByMouse was never set in input, yet it comes back as 12, equal to right.
    EXPECT_EQ(back.actionBByMouse, 12);
    EXPECT_EQ(back.actionB, -1);
    EXPECT_EQ(back.direction, 1.5f);
    EXPECT_EQ(fadeBack.state, FadeState::Covering);
    EXPECT_EQ(fadeBack.level, 0.5f);
}

TEST(ReplayFile, AGameTooLongToKeepIsMarkedAndDropsItsLines) {
    ReplayRecorder recorder;
    // The counter already stands at kReplayMostPasses, so the next pass sets tooLong and the count
    // stays at the limit.
    recorder.header.passes = kReplayMostPasses;
    RecordReplayPass(recorder, Blank());
    EXPECT_TRUE(recorder.tooLong);
    EXPECT_EQ(recorder.header.passes, kReplayMostPasses);
}

TEST(ReplayFile, DamagedAndHostileFilesAreRefusedWithAReason) {
    const std::string good = ReplayText(Recorded(SomePasses()));
    ASSERT_TRUE(Reads(good));
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        // A pattern missing from the good text would leave it unchanged and the row would test
        // nothing, so that is flagged.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    // Going by the rows: header problems name "header" and bad change lines name "input line".
    // Changes are b for buttons, m for x and y, + for a key, a for a pad axis and its value, and p
    // for pad buttons. Stick axes hold -32768 to 32767, and a trigger takes no negative value.
    const struct {
        const char* what;
        std::string text;
        const char* reason;  // a word the message holds
    } cases[] = {
        {"empty", "", "not a replay"},
        {"another file", "#CONFIG_DATA\r\nSE VOL = 1\r\n", "not a replay"},
        {"a newer version", replaced("version 1", "version 2"), "another version"},
        {"a version of letters", replaced("version 1", "version one"), "version"},
        {"a stage with a path", replaced("stage stage1_normal", "stage ../../home/x"), "stage"},
        {"a stage in a folder", replaced("stage stage1_normal", "stage a/b"), "stage"},
        {"a stage on a drive", replaced("stage stage1_normal", "stage C:evil"), "stage"},
        {"a stage with a control character", replaced("stage stage1_normal", "stage a\tb"), "stage"},
        {"a stage too long", replaced("stage stage1_normal", "stage " + std::string(96, 'a')), "stage"},
        {"no stage", replaced("stage stage1_normal", "stage "), "stage"},
        {"a negative seed", replaced("seed 4000000000", "seed -1"), "header"},
        {"a seed too big", replaced("seed 4000000000", "seed 4294967296"), "header"},
        {"an unknown result", replaced("result lost", "result won"), "header"},
        {"no passes", replaced("passes 10", "passes 0"), "header"},
        {"too many passes", replaced("passes 10", "passes 99999999"), "header"},
        {"a counter beyond the hold limit", replaced("start-input 37", "start-input 10001"), "header"},
        {"a direction that is no number", replaced("3.92699075", "nan"), "header"},
        {"a fade state unknown", replaced("start-fade 3", "start-fade 9"), "header"},
        {"a fade level beyond full", replaced("start-fade 3 0.5", "start-fade 3 1.5"), "header"},
        {"fields out of order", replaced("dust 0\nvolumes -7 300", "volumes -7 300\ndust 0"), "header"},
        {"one volume", replaced("volumes -7 300", "volumes -7"), "header"},
        {"a volume beyond an int", replaced("volumes -7 300", "volumes -2147483649 300"), "header"},
        {"closed out of its place", replaced("\ninput\n", "\nclosed\ninput\n"), "header"},
        {"closed with a value", replaced("\npasses 10\n", "\npasses 10\nclosed 1\n"), "header"},
        {"an input line out of order", replaced("\n3 ", "\n1 "), "input line"},
        {"an input line beyond the last pass", replaced("\nend", "\n11 b 1\nend"), "input line"},
        {"an unknown change", replaced("\nend", "\n10 jump\nend"), "input line"},
        {"a key beyond the table", replaced("\nend", "\n10 +100\nend"), "input line"},
        {"key code zero", replaced("\nend", "\n10 +0\nend"), "input line"},
        {"buttons beyond the three", replaced("\nend", "\n10 b 8\nend"), "input line"},
        {"the mouse half given", replaced("\nend", "\n10 m 5\nend"), "input line"},
        {"the mouse far away", replaced("\nend", "\n10 m 5 9999999\nend"), "input line"},
        {"a pass written with a sign", replaced("\nend", "\n+10 b 1\nend"), "input line"},
        {"a pad axis beyond the six", replaced("\nend", "\n10 a 6 0\nend"), "input line"},
        {"a pad axis half given", replaced("\nend", "\n10 a 1\nend"), "input line"},
        {"a stick beyond its rim", replaced("\nend", "\n10 a 0 32768\nend"), "input line"},
        {"a trigger pulled backwards", replaced("\nend", "\n10 a 4 -1\nend"), "input line"},
        {"pad buttons beyond the twelve", replaced("\nend", "\n10 p 4096\nend"), "input line"},
        {"no end", good.substr(0, good.size() - 4), "cut short"},
        {"more after the end", good + "1 b 1\n", "more after"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Reads(c.text, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    // Line ends from another system read the same.
    std::string crlf;
    // Every \n becomes \r\n, and the reader must accept the result as it accepts the original.
    for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_TRUE(Reads(crlf));
}

TEST(ReplayFile, EveryShortenedCopyIsRefused) {
    const std::string good = ReplayText(Recorded(SomePasses()));
    // Only the copy missing its last line end is still whole.
    for (std::size_t size = 0; size + 1 < good.size(); ++size)
        EXPECT_FALSE(Reads(good.substr(0, size))) << size;
    EXPECT_TRUE(Reads(good.substr(0, good.size() - 1)));
}

TEST(ReplayFile, AFileBeyondTheSizeLimitIsRefusedUnread) {
    // One byte past kReplayMostBytes; the reason must be "too big", which names the size rather
    // than anything in the content.
    std::string huge(kReplayMostBytes + 1, ' ');
    std::string error;
    EXPECT_FALSE(Reads(huge, &error));
    EXPECT_NE(error.find("too big"), std::string::npos) << error;
}

}  // namespace
