// The source folders stand in one-way layers: a folder includes only folders below it.
//
//   kit <- media <- shared <- ground <- actors <- script <- game <- autoplay <- app (the wiring:
//                                                   ^                             start-up, frame
//                                                   +----- ui   <- app            loop, scene
//                                                                                 table, session)
//
// check (the data checker) stands over game and ui and under app: it reads every definition
// as their loaders do and asks their routine and command tables what exists.
//
// kit is the platform; media reads files, pictures and sounds; shared holds the records every
// scene reads (input, scene ids, fade, cursor, config, score note, stage choice) and small
// helpers (live lists, routine tables, trace writer); ground is the field and its wall map,
// which actors move on and story shows draw. Actors call up into the game only through the
// links the game connects (actors/game_links.h). script runs the timed scripts of the stage and
// the story show: their line, their step and the presentation commands both have. The
// built-in player (autoplay) reads the game and the actors and is driven by the session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct LayerRule {
    const char* folder;
    std::set<std::string> mayInclude;
};

const LayerRule kLayers[] = {
    {"kit", {"kit"}},
    {"media", {"kit", "media"}},
    {"shared", {"kit", "media", "shared"}},
    {"ground", {"kit", "media", "shared", "ground"}},
    {"actors", {"kit", "media", "shared", "ground", "actors"}},
    {"script", {"kit", "media", "shared", "ground", "actors", "script"}},
    {"game", {"kit", "media", "shared", "ground", "actors", "script", "game"}},
    {"ui", {"kit", "media", "shared", "ground", "actors", "script", "ui"}},
    {"check", {"kit", "media", "shared", "ground", "actors", "script", "game", "ui", "check"}},
    {"autoplay", {"kit", "media", "shared", "ground", "actors", "script", "game", "autoplay"}},
    {"app",
     {"kit", "media", "shared", "ground", "actors", "script", "game", "ui", "check", "autoplay", "app"}},
};

// The folder of a path below src/ ("ui/title.cpp" -> "ui"); "" for files at the top.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Every include of `text` (a file at `path` below src/) that runs against the layers.
std::vector<std::string> LayerViolations(const std::string& path, const std::string& text) {
    std::vector<std::string> found;
    const std::string folder = FolderOf(path);
    const LayerRule* rule = nullptr;
    for (const LayerRule& layer : kLayers)
        if (folder == layer.folder) rule = &layer;
    // A new folder must take its place in the table, or nothing it includes would be checked.
    if (rule == nullptr && !folder.empty()) return {path + " lies in a folder the layer table does not name"};
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string included = match[1];
        const std::string target = FolderOf(included);
        if (target.empty()) continue;   // generated settings beside the sources
        if (rule == nullptr) continue;  // the entry point stands above everything
        if (rule->mayInclude.count(target)) continue;
        found.push_back(path + " includes " + included);
    }
    return found;
}

TEST(Layers, PlantedBackArrowsAreFound) {
    struct Case {
        const char* path;
        const char* text;
        bool violates;
    };
    const Case cases[] = {
        {"kit/video.cpp", "#include \"media/graphics.h\"\n", true},
        {"media/meters.cpp", "#include \"shared/config.h\"\n", true},
        {"shared/input.cpp", "  #  include \"ui/widgets.h\"\n", true},
        {"actors/units.cpp", "#include \"game/main_game.h\"\n", true},
        {"ui/title.cpp", "#include \"game/main_game.h\"\n", true},
        {"game/stage.cpp", "#include \"ui/widgets.h\"\n", true},
        {"game/stage.cpp", "#include \"app/scenes.h\"\n", true},
        {"game/main_game.cpp", "#include \"autoplay/autoplay.h\"\n", true},
        {"autoplay/sight.cpp", "#include \"ui/pause_menu.h\"\n", true},
        {"autoplay/sight.cpp", "#include \"game/items.h\"\n#include \"actors/bullets.h\"\n", false},
        {"app/session.cpp", "#include \"autoplay/autoplay.h\"\n", false},
        {"actors/units.cpp", "#include \"ground/field.h\"\n#include \"shared/live_list.h\"\n", false},
        {"ui/story_show.cpp", "#include \"ground/collision_map.h\"\n#include \"actors/dust.h\"\n", false},
        {"actors/units.cpp", "#include \"game/field.h\"\n", true},
        {"ground/field.cpp", "#include \"actors/dust.h\"\n", true},
        {"app/startup.cpp", "#include \"ui/title.h\"\n#include \"game/main_game.h\"\n", false},
        {"check/check_stage.cpp", "#include \"game/stage_script.h\"\n#include \"ui/story_show.h\"\n", false},
        {"ui/story_commands.cpp", "#include \"script/script_run.h\"\n", false},
        {"script/script_run.cpp", "#include \"actors/dust.h\"\n#include \"ground/field.h\"\n", false},
        {"script/script_line.h", "#include \"game/stage.h\"\n", true},
        {"script/presentation_commands.cpp", "#include \"ui/story_show.h\"\n", true},
        {"ui/story_show.cpp", "#include \"check/data_check.h\"\n", true},
        {"check/data_check.cpp", "#include \"app/session.h\"\n", true},
        {"media/graphics.cpp", "#include \"build_settings.h\"\n#include <SDL.h>\n// #include \"ui/x.h\"\n",
         false},
        {"main.cpp", "#include \"app/startup.h\"\n", false},
        {"robot/brain.cpp", "#include \"kit/kit.h\"\n", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!LayerViolations(c.path, c.text).empty(), c.violates) << c.path << ": " << c.text;
}

TEST(Layers, EveryIncludeOfTheSourcesRunsDownward) {
    const std::filesystem::path src = std::filesystem::path(QUORVANE_SOURCE_DIR) / "src";
    std::vector<std::string> violations;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string path = std::filesystem::relative(entry.path(), src).generic_string();
        for (const std::string& v : LayerViolations(path, text.str())) violations.push_back(v);
        ++files;
    }
    EXPECT_GT(files, 50);
    for (const std::string& v : violations) ADD_FAILURE() << v;
}

}  // namespace
