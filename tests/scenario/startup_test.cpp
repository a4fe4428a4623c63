// The whole program, headless: start-up, the pass loop, scripted input, the trace and shut-down.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "build_settings.h"
#include "kit/archive_format.h"
#include "kit/archive_writer.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {
float FieldF(const std::string& line, const std::string& key) {
    return static_cast<float>(std::atof(JsonField(line, key).c_str()));
}

// An archive's tree holding the two files the game looks for to know its data is there.
ArchiveWriteNode DataMarks() {
    auto node = [](const char* name, std::vector<ArchiveWriteNode> children, const std::string& text = "") {
        ArchiveWriteNode made;
        made.name = name;
        made.isDirectory = !children.empty();
        made.children = std::move(children);
        made.content.assign(text.begin(), text.end());
        return made;
    };
    const std::string text(2000, 'x');
    return node("", {node("storyShow", {node("qeuCall.txt", {}, text)}),
                     node("graphic", {node("animation", {node("cursor_spoon.txt", {}, text)})})});
}

std::set<std::string> Entries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}
}  // namespace

TEST(Startup, HeadlessRunTracesEveryPassAndSavesBothFiles) {
    ScratchDir dir;
    dir.LinkGameData();
    ASSERT_EQ(RunGameBinary("--headless --frames 300 --trace t.jsonl"), 0);
    const auto lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), 300u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(JsonInt(lines[i], "pass"), static_cast<int>(i) + 1);
    EXPECT_EQ(JsonInt(lines[0], "scene"), 30);  // the program opens with the story show
    EXPECT_EQ(ReadFile("config.ini"),
              "#CONFIG_DATA\r\nSE VOL    = 223\r\nBGM VOL   = 223\r\nFULLSCREENMODE   = 1\r\n"
              "USE_DUST_EFFECT   = 1\r\n");
    EXPECT_EQ(ReadFile("scoreNote.dat").size(), 14848u);
}

TEST(Startup, ScriptedKeysAndButtonsGiveHoldCountersAndDirections) {
    ScratchDir dir;
    dir.LinkGameData();
    WriteFile("input.txt",
              "# buttons\n"
              "3 down left\n"
              "6 up left\n"
              "12 down left   # pressed and released between two passes: still one click\n"
              "12 up left\n"
              "3 mouse 700 500\n"
              "# direction keys\n"
              "20 key down d\n"
              "21 key down s\n"
              "22 key down a\n"
              "23 key down w\n"
              "24 key up s\n"
              "25 key up d\n"
              "25 key up a\n"
              "25 key up w\n"
              "30 key down lshift\n"
              "32 key up lshift\n"
              "40 key down esc\n"
              "41 key up esc\n"
              "45 key down 0x2d\n");
    ASSERT_EQ(RunGameBinary("--headless --frames 50 --input input.txt --trace t.jsonl"), 0);
    const auto lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), 50u);
    auto at = [&](int pass) { return lines[static_cast<std::size_t>(pass - 1)]; };

    const int expectedLeft[][2] = {{2, 0}, {3, 1},  {4, 2},   {5, 3}, {6, -1},
                                   {7, 0}, {12, 1}, {13, -1}, {14, 0}};
    for (const auto& [pass, left] : expectedLeft) {
        EXPECT_EQ(JsonInt(at(pass), "left"), left) << "pass " << pass;
        EXPECT_EQ(JsonInt(at(pass), "aMouse"), left) << "pass " << pass;
    }
    EXPECT_EQ(JsonInt(at(3), "x"), 700);
    EXPECT_EQ(JsonInt(at(3), "y"), 500);

    struct Direction {
        int pass, has;
        float angle;
    } directions[] = {
        {19, 0, 0.0f},      {20, 1, 0.0f},  // right
        {21, 1, 0.785398f},                 // right and down
        {22, 1, 1.570796f},                 // left and right cancel: down
        {23, 0, 1.570796f},                 // up and down cancel too: no direction, the angle stays
        {24, 1, 4.712389f},                 // up
        {25, 0, 4.712389f},                 // nothing held: the last direction stays
    };
    for (const auto& d : directions) {
        EXPECT_EQ(JsonInt(at(d.pass), "hasDir"), d.has) << "pass " << d.pass;
        EXPECT_NEAR(FieldF(at(d.pass), "dir"), d.angle, 1e-4) << "pass " << d.pass;
    }
    EXPECT_EQ(JsonInt(at(30), "a"), 1);
    EXPECT_EQ(JsonInt(at(31), "a"), 2);
    EXPECT_EQ(JsonInt(at(32), "a"), -1);
    EXPECT_EQ(JsonInt(at(41), "esc"), -1);
    EXPECT_EQ(JsonInt(at(45), "b"), 1);
}

TEST(Startup, ClosingTheWindowStillSavesAndShotsAreWritten) {
    ScratchDir dir;
    dir.LinkGameData();
    WriteFile("config.ini", std::string("\x89PNG\0\0", 6) + "garbage\r\n#CONFIG_DATA\r\n12\r\n");
    WriteFile("scoreNote.dat", std::string(100, '\xff'));
    WriteFile("input.txt", "40 close\n");
    ASSERT_EQ(RunGameBinary("--headless --input input.txt --trace t.jsonl --shot 10:ten.png"), 0);
    EXPECT_EQ(ReadLines("t.jsonl").size(), 39u);  // the pass that sees the close does not run its scene
    EXPECT_EQ(ReadLines("config.ini").at(1), "SE VOL    = 12\r");
    EXPECT_EQ(ReadFile("scoreNote.dat").size(), 14848u);
    EXPECT_EQ(ReadFile("ten.png").substr(1, 3), "PNG");
}

TEST(Startup, FailuresExplainThemselves) {
    ScratchDir dir;
    std::string errors;
    EXPECT_EQ(RunGameBinary("--frames", &errors), 2);
    EXPECT_NE(errors.find("usage"), std::string::npos);
    EXPECT_EQ(RunGameBinary("--headless --input missing.txt", &errors), 255);
    WriteFile("bad.txt", "5 jump high\n");
    EXPECT_EQ(RunGameBinary("--headless --input bad.txt", &errors), 255);
    EXPECT_NE(errors.find("line 1"), std::string::npos);

    // No display at all: the real window cannot open, and the message says what to do; with
    // no runtime folder either, the Wayland library's complaint about it is not shown.
    EXPECT_EQ(RunGameBinary("--windowed --frames 5", &errors,
                            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR"),
              255);
    EXPECT_NE(errors.find("needs a display to be played"), std::string::npos) << errors;
    EXPECT_NE(errors.find("--headless"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("XDG_RUNTIME_DIR"), std::string::npos) << errors;
    const auto ours = errors.find("quorvane:");
    ASSERT_NE(ours, std::string::npos) << errors;
    EXPECT_EQ(errors.find('\n', ours), errors.size() - 1) << "one line of our own: " << errors;
}

TEST(Startup, AMissingStoryLeadsToTheTitleThroughTheFade) {
    ScratchDir dir;  // data without its story shows: the opening show cannot be read
    std::filesystem::create_directories("data");
    std::filesystem::create_directory_symlink(std::string(QUORVANE_GAME_DIR) + "/data/graphic",
                                              "data/graphic");
    ASSERT_EQ(RunGameBinary("--headless --frames 60 --trace t.jsonl"), 0);
    const auto lines = ReadLines("t.jsonl");
    ASSERT_EQ(lines.size(), 60u);
    auto at = [&](int pass) { return lines[static_cast<std::size_t>(pass - 1)]; };
    EXPECT_EQ(JsonInt(at(1), "fade"), 1);  // the request starts the fade in the first pass
    EXPECT_EQ(JsonInt(at(21), "fade"), 1);
    EXPECT_EQ(JsonInt(at(22), "fade"), 2);  // covered on the 22nd step
    EXPECT_EQ(JsonInt(at(22), "scene"), 30);
    EXPECT_EQ(JsonInt(at(23), "scene"), 1);  // switched in the next pass, under the full cover
    EXPECT_EQ(JsonInt(at(23), "fade"), 3);
    EXPECT_FLOAT_EQ(FieldF(at(23), "fadeLevel"), 1.0f);
    EXPECT_EQ(static_cast<int>(FieldF(at(24), "fadeLevel") * 255), 243);
    EXPECT_EQ(JsonInt(at(45), "fade"), 0);
    EXPECT_EQ(JsonInt(at(60), "scene"), 1);
}

// A copy of the game installed in a folder of its own, started from another folder: it plays
// from the folder it is in and keeps its files there, while the files named on its command line
// land where it was started. Without data anywhere it says so on one line, exits with 255 and
// writes nothing.
TEST(Startup, DataIsFoundBesideTheProgramOrItsAbsenceIsSaid) {
    ScratchDir dir;
    fs::create_directories("install");
    fs::create_directories("elsewhere");
    fs::copy_file(fs::path(QUORVANE_GAME_DIR) / "quorvane", "install/quorvane");
    fs::create_directory_symlink(fs::path(QUORVANE_GAME_DIR) / "data", "install/data");
    auto run = [&](std::string* errors = nullptr) {
        const std::string command =
            "cd elsewhere && ../install/quorvane --headless --frames 30 --trace t.jsonl "
            "--shot 5:five.png 2>../errors.txt";
        const int status = std::system(command.c_str());
        if (errors) *errors = ReadFile("errors.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
    };

    ASSERT_EQ(run(), 0);
    const auto lines = ReadLines("elsewhere/t.jsonl");
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(JsonInt(lines[29], "scene"), 30);  // the opening show plays
    EXPECT_EQ(Entries("elsewhere"), (std::set<std::string>{"t.jsonl", "five.png"}));
    EXPECT_EQ(Entries("install"), (std::set<std::string>{"quorvane", "data", "config.ini", "scoreNote.dat"}));

    // An archive of the files the game looks for first, packed with the game's key or another.
    auto archive = [](const char* key) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(
            ArchiveWrite(DataMarks(), ArchiveWriteOptions{3, ArchiveDeriveKey(key), true}, bytes, error))
            << error;
        return bytes;
    };
    auto install = [](const std::vector<std::uint8_t>& bytes, std::size_t keep = std::string::npos) {
        WriteFile("install/data.zbk",
                  std::string(bytes.begin(), bytes.begin() + std::min(keep, bytes.size())));
    };
    const std::vector<std::uint8_t> whole = archive(QUORVANE_ARCHIVE_KEY);
    std::vector<std::uint8_t> garbled = whole;
    for (std::size_t at = kArchiveHeaderSize; at < kArchiveHeaderSize + 40; ++at) garbled[at] ^= 0xA5;
    // Whole, it is the game's data as far as start-up goes; each case below damages it.
    install(whole);
    EXPECT_EQ(run(), 0);
    fs::remove("install/data.zbk");
    const std::string damaged =
        "quorvane: the game data archive " + fs::absolute("install/data.zbk").string() + " is damaged";
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string said;
    } cases[] = {
        {"no data", [] { fs::remove("install/data"); }, "quorvane: no game data"},
        {"an archive cut short",
         [] {
             const std::string packed =
                 ReadFile((fs::path(QUORVANE_GAME_DIR).parent_path() / "game-packed" / "data.zbk").string());
             ASSERT_GT(packed.size(), 1000u) << "build the game_packed target first";
             WriteFile("install/data.zbk", packed.substr(0, packed.size() / 2));
         },
         damaged},
        {"an archive of garbage", [] { WriteFile("install/data.zbk", std::string(3000, '\x5a')); }, damaged},
        {"an empty archive", [] { WriteFile("install/data.zbk", ""); }, damaged},
        {"an archive cut after its header", [&] { install(whole, kArchiveHeaderSize + 10); }, damaged},
        {"an archive cut by a byte", [&] { install(whole, whole.size() - 1); }, damaged},
        {"an archive whose files are garbled", [&] { install(garbled); }, damaged},
        {"an archive packed with another key", [&] { install(archive("someoneElse")); }, damaged},
    };
    for (const Case& c : cases) {
        fs::remove("elsewhere/t.jsonl");
        fs::remove("elsewhere/five.png");
        fs::remove("install/config.ini");
        fs::remove("install/scoreNote.dat");
        c.damage();
        const auto installed = Entries("install");
        std::string errors;
        EXPECT_EQ(run(&errors), 255) << c.what;
        EXPECT_EQ(errors.rfind(c.said, 0), 0u) << c.what << ": " << errors;
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << c.what << ": one line: " << errors;
        EXPECT_TRUE(Entries("elsewhere").empty()) << c.what;
        EXPECT_EQ(Entries("install"), installed) << c.what;
    }
}

// --help names every option of the README's command line, the data folder and where this run's
// files go, and writes nothing.
TEST(Startup, HelpListsTheCommandLineAndWhereFilesGo) {
    ScratchDir dir;
    dir.LinkGameData();
    const std::string readme = ReadFile(std::string(QUORVANE_SOURCE_DIR) + "/README.md");
    const auto synopsis = readme.find("```", readme.find("## Command line"));
    ASSERT_NE(synopsis, std::string::npos);
    const std::string block = readme.substr(synopsis, readme.find("```", synopsis + 3) - synopsis);
    ASSERT_EQ(std::system((std::string(QUORVANE_GAME_DIR) + "/quorvane --help >help.txt 2>&1").c_str()), 0);
    const std::string help = ReadFile("help.txt");
    int options = 0;
    for (std::size_t at = block.find("--"); at != std::string::npos; at = block.find("--", at + 2)) {
        const std::string option = block.substr(at, block.find_first_of(" ]|\n", at) - at);
        const bool explained = help.find("\n  " + option) != std::string::npos ||
                               help.find(", " + option + " ") != std::string::npos;
        EXPECT_TRUE(explained) << option << " has no line of its own";
        ++options;
    }
    EXPECT_GE(options, 15);
    EXPECT_NE(help.find("The game's data: " + dir.path() + "\n"), std::string::npos) << help;
    EXPECT_NE(help.find("config.ini in " + dir.path() + " (beside the game's data)"), std::string::npos) << help;
    EXPECT_EQ(Entries("."), (std::set<std::string>{"data", "help.txt"}));
}

// A copy whose folder the player may not write (unpacked by someone else into a shared folder)
// plays as installed: the player's files go to the player's own folders, and none beside it.
TEST(Startup, DataThePlayerMayNotWriteKeepsFilesInThePlayersFolders) {
    namespace fs = std::filesystem;
    ScratchDir dir;
    fs::create_directories("shared");
    fs::create_directory_symlink(fs::path(QUORVANE_GAME_DIR) / "data", "shared/data");
    fs::create_directories("home");
    chown("home", kPlayer, kPlayer);
    chmod("shared", 0555);
    chmod(".", 0755);
    const std::string run = "cd shared && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME=" + dir.path() +
                            "/home " + QUORVANE_GAME_DIR + "/quorvane --headless --frames 30 2>/dev/null";
    ASSERT_EQ(AsPlayer([&] { return WEXITSTATUS(std::system(run.c_str())); }), 0);
    EXPECT_EQ(Entries("shared"), (std::set<std::string>{"data"}));
    EXPECT_TRUE(fs::is_regular_file("home/.config/quorvane/config.ini"));
    EXPECT_TRUE(fs::is_regular_file("home/.local/share/quorvane/scoreNote.dat"));
    chmod("shared", 0755);
}

// Temporaries a save killed before its rename left behind go at the next start; anything else
// named like them stays.
TEST(Startup, TemporariesOfKilledSavesAreSweptAtStart) {
    ScratchDir dir;
    dir.LinkGameData();
    const std::string replay = "replays/stage1_normal_2026-12-14_0312.rpl";
    const std::string stale[] = {"scoreNote.dat.a1B2c3", "config.ini.Zz9Zz9", replay + ".q0Q0q0"};
    const std::string kept[] = {"scoreNote.dat.a1B2c", "notes.txt.a1B2c3", replay, replay + ".a1B2c3d"};
    for (const std::string& name : stale) WriteFile(name, "half a save");
    for (const std::string& name : kept) WriteFile(name, "the player's");
    ASSERT_EQ(RunGameBinary("--headless --frames 5"), 0);
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(name)) << name;
    for (const std::string& name : kept) EXPECT_EQ(ReadFile(name), "the player's") << name;
}
