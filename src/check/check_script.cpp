// What the texts of each script command must hold, for the stage script and the story show.
#include "check/check_script.h"

#include <algorithm>

#include "game/main_game.h"
#include "game/stage.h"
#include "ground/field.h"
#include "media/sound_catalogue.h"
#include "shared/scene_ids.h"
#include "ui/story_show.h"

namespace {

// What one text of a command holds.
enum class Arg {
    // The text is not checked. Rows with fewer than four texts are padded with this, since it is
    // the enum's zero.
    Unused,
    Generator,        // a generator name (with the next text, a unit name, when the command finds one)
    UnitOfGenerator,  // a unit name that a generator makes
    Level,
    Frames,
    Count,
    Period,
    Increment,
    Flag,
    Boss,
    Point,
    Character,
    Weapon,
    MusicSlot,
    FadeFrames,
    Opacity,
    LayerGroup,  // "bottom" or "top"; the next two texts are the layer's index and a decimal
    LayerIndex,
    Decimal,
    Amount,
    Sound,
    ClearRule,
    Animation,
    Lifetime,
    Pose,
    Scene,
};

// One command's number and what each of its texts holds. Missing array elements are
// value-initialised to Arg::Unused.
struct CommandTexts {
    int number;
    bool findsGenerator;  // texts 1 and 2 name one generator entry, looked up when the stage loads
    // A story command reads all four texts, a stage command only the first three.
    Arg texts[4];
};

// The stage's own commands (game/stage_script.cpp).
constexpr CommandTexts kStageCommands[] = {
    {1, true, {Arg::Generator, Arg::UnitOfGenerator}},
    {2, true, {Arg::Generator, Arg::UnitOfGenerator}},
    {3, false, {}},
    {4, false, {}},
    {5, false, {Arg::Generator}},
    {6, false, {Arg::Generator}},
    {7, false, {Arg::UnitOfGenerator}},
    {8, false, {Arg::UnitOfGenerator}},
    {9, true, {Arg::Generator, Arg::UnitOfGenerator}},
    {10, true, {Arg::Generator, Arg::UnitOfGenerator, Arg::Level}},
    {11, false, {Arg::Level}},
    {12, false, {Arg::Generator, Arg::Level}},
    {13, false, {Arg::UnitOfGenerator, Arg::Level}},
    {20, true, {Arg::Generator, Arg::UnitOfGenerator, Arg::Frames}},
    {21, false, {Arg::Frames}},
    {22, false, {Arg::Generator, Arg::Frames}},
    {23, false, {Arg::UnitOfGenerator, Arg::Frames}},
    {31, false, {Arg::Count}},
    {50, false, {Arg::Period}},
    {55, false, {Arg::Increment, Arg::Period}},
    {56, true, {Arg::Generator, Arg::UnitOfGenerator, Arg::Flag}},
    {70, false, {Arg::Boss, Arg::Point}},
    {100, false, {Arg::Character, Arg::Point}},
    {110, false, {Arg::Character, Arg::Weapon}},
    {500, false, {Arg::ClearRule}},
};

// The story show's own commands (ui/story_commands.cpp).
constexpr CommandTexts kStoryCommands[] = {
    {1, false, {Arg::Animation, Arg::Lifetime, Arg::Pose, Arg::Pose}},
    {10, false, {}},
    {461, false, {Arg::Sound, Arg::Frames}},
    {500, false, {Arg::Scene}},
};

// The presentation commands both scripts have (script/presentation_commands.cpp).
constexpr CommandTexts kPresentationCommands[] = {
    {300, false, {Arg::MusicSlot}},
    {310, false, {Arg::FadeFrames}},
    {400, false, {Arg::Opacity}},
    {410, false, {Arg::LayerGroup, Arg::LayerIndex, Arg::Decimal}},
    {411, false, {Arg::LayerGroup, Arg::LayerIndex, Arg::Decimal}},
    {450, false, {Arg::Point, Arg::Amount}},
    {460, false, {Arg::Sound}},
};

// The scene's own row first, then the shared one, as the game looks commands up.
template <std::size_t N>
const CommandTexts* Find(const CommandTexts (&ownRows)[N], int number) {
    // The scene's own row wins over a shared one. 500 finds the clear rule in a stage but the
    // scene in a story.
    for (const CommandTexts& row : ownRows)
        if (row.number == number) return &row;
    for (const CommandTexts& row : kPresentationCommands)
        if (row.number == number) return &row;
    return nullptr;
}

// Bundles what every text check needs. The scope is also written to as lines are checked: spawn
// counts and animation names.
struct Line {
    DataCheck& check;
    const CheckedText& text;
    ScriptScope& scope;
};

// A text that WholeInt does not accept as a whole number gets no range test.
void WholeAtLeast(Line& l, int index, const std::string& value, const char* what, long long low,
                  long long high, const char* note = nullptr) {
    if (const auto number = WholeInt(l.check, l.text, index, value))
        ExpectRange(l.check, l.text, index, what, *number, low, high, note);
}

// "bottom"/"top" and the index after it: a layer of the field that is in use.
void CheckLayer(Line& l, const std::string* texts, const int* lines, int at) {
    // Reads texts `at` and `at + 1`, which is why LayerIndex does nothing on its own.
    const std::string& group = texts[at];
    const bool top = group == "top";
    if (!top && group != "bottom") {
        ReportAt(l.check, l.text, lines[at],
                 Quoted(group) + " is neither \"bottom\" nor \"top\": the line does nothing");
        return;
    }
    const auto index = WholeInt(l.check, l.text, lines[at + 1], texts[at + 1]);
    // The index must lie in 0 to kFieldLayerCount - 1 before it is used to index layerInUse.
    if (!index || !ExpectRange(l.check, l.text, lines[at + 1], "layer index", *index, 0, kFieldLayerCount - 1,
                               "the line does nothing"))
        return;
    // Without a field in scope, only the group word and the index range are checked.
    if (l.scope.field && !l.scope.field->layerInUse[top ? 1 : 0][*index])
        ReportAt(l.check, l.text, lines[at + 1],
                 "the field " + Quoted(l.scope.fieldName) + " has no " + group + " layer " +
                     std::to_string(*index));
}

void CheckText(Line& l, Arg arg, const std::string* texts, const int* lines, int at, bool findsGenerator) {
    DataCheck& check = l.check;
    const CheckedText& text = l.text;
    const std::string& value = texts[at];
    const int index = lines[at];
    switch (arg) {
        case Arg::Unused:
        case Arg::LayerIndex:  // with its group
            break;
        case Arg::Generator:
            // Commands that find a generator check the name and the next text as a pair: generator
            // "a" must make unit "b". Elsewhere the name alone must belong to some generator.
            if (findsGenerator) {
                if (!l.scope.generators.count({value, texts[at + 1]}))
                    ReportAt(check, text, index,
                             "no generator " + Quoted(value) + " makes unit " + Quoted(texts[at + 1]) +
                                 ": the line does nothing");
            } else if (!l.scope.generatorNames.count(value)) {
                ReportAt(check, text, index, "no generator is named " + Quoted(value));
            }
            break;
        case Arg::UnitOfGenerator:
            // When the command finds a generator, the unit was already checked with its generator
            // as a pair.
            if (!findsGenerator && !l.scope.generatorUnits.count(value))
                ReportAt(check, text, index, "no generator makes unit " + Quoted(value));
            break;
        case Arg::Level:
            WholeAtLeast(l, index, value, "level", 1, INT32_MAX);
            break;
        case Arg::Frames:
        case Arg::Lifetime:
            WholeAtLeast(l, index, value, "frames", 0, INT32_MAX,
                         arg == Arg::Lifetime ? "a negative lifetime never ends" : nullptr);
            break;
        case Arg::Count:
            if (const auto count = WholeInt(l.check, l.text, index, value)) {
                ExpectRange(l.check, l.text, index, "units a spawn", *count, 0, kUnitsPerSpawnLimit);
                // The count is capped at the limit before it raises the scope's largest, so an
                // over-large count records only the limit. A smaller count never lowers the
                // largest.
                l.scope.largestUnitsPerSpawn =
                    std::max(l.scope.largestUnitsPerSpawn, std::min(*count, kUnitsPerSpawnLimit));
            }
            break;
        case Arg::Period:
            WholeAtLeast(l, index, value, "period", 1, INT32_MAX);
            break;
        case Arg::Increment:
            // Any whole number passes, negatives included; only the parse is checked.
            WholeInt(check, text, index, value);
            break;
        case Arg::Flag:
            WholeAtLeast(l, index, value, "flag", 0, 1);
            break;
        case Arg::Boss:
            if (!l.scope.bosses.count(value))
                ReportAt(check, text, index, "boss " + Quoted(value) + " is not in the stage's boss list");
            break;
        case Arg::Point:
            CheckPoint(check, text, index, value);
            break;
        case Arg::Pose: {
            int pieces = 0;
            // CheckPoint reports how many values the pose holds. Fewer than four still pass as a
            // point but give no scale.
            if (CheckPoint(check, text, index, value, &pieces) && pieces < 4)
                ReportAt(check, text, index,
                         "pose " + Quoted(value) + " has no scale (its 4th value): the picture is invisible");
            break;
        }
        case Arg::Character:
            if (value != "tavin" && value != "viruz")
                ReportAt(check, text, index,
                         Quoted(value) + " is neither tavin nor viruz: the line does nothing");
            break;
        case Arg::Weapon:
            NamesListed(check, text, index, value, Listed::Weapon);
            break;
        case Arg::MusicSlot:
            // The slot is ranged first, and only an in-range slot is looked up among those
            // #USE_BGM filled.
            if (const auto slot = WholeInt(check, text, index, value);
                slot && ExpectRange(check, text, index, "music slot", *slot, 0, kMusicSlotCount - 1) &&
                !l.scope.musicSlots.count(*slot))
                ReportAt(check, text, index,
                         "music slot " + std::to_string(*slot) +
                             " is filled by no #USE_BGM: the line stops the music");
            break;
        case Arg::FadeFrames:
            WholeAtLeast(l, index, value, "fade frames", 1, INT32_MAX);
            break;
        case Arg::Opacity:
            WholeAtLeast(l, index, value, "opacity", 0, 255);
            break;
        case Arg::LayerGroup:
            CheckLayer(l, texts, lines, at);
            break;
        case Arg::Decimal:
            WholeDecimal(check, text, index, value);
            break;
        case Arg::Amount:
            if (const auto amount = WholeDecimal(check, text, index, value))
                ExpectRangeF(check, text, index, "amount", *amount, 0, 1000);
            break;
        case Arg::Sound:
            NamesSound(check, text, index, value);
            break;
        case Arg::ClearRule:
            WholeAtLeast(l, index, value, "clear rule", kNeverCleared, kClearedWithoutBosses);
            break;
        case Arg::Animation:
            // The set grows only with animations that load, and counts each name once. Past the
            // capacity, every further animation text is reported.
            if (NamesAnimation(check, text, index, value, false)) l.scope.animations.insert(value);
            if (l.scope.animations.size() > static_cast<std::size_t>(kStoryAnimationCapacity))
                ReportAt(
                    check, text, index,
                    "the show names more than " + std::to_string(kStoryAnimationCapacity) + " animations");
            break;
        case Arg::Scene:
            // An unknown id is reported with what the game does instead: 0 never ends the show,
            // and any other goes to the title. The story show's own id is reported as well.
            if (const auto scene = WholeInt(check, text, index, value); scene && !IsSceneId(*scene))
                ReportAt(check, text, index,
                         "scene " + std::to_string(*scene) + " is none of 1, 10, 20, 30, 40" +
                             (*scene == 0 ? ": the show never ends" : ": the show goes to the title"));
            else if (scene && *scene == kSceneStoryShow)
                ReportAt(check, text, index,
                         "scene 30 is the story show itself, which would start again for ever: the show "
                         "goes to the title");
            break;
    }
}

}  // namespace

void CheckScriptArguments(DataCheck& check, const CheckedText& text, ScriptScope& scope, int command,
                          const std::string* texts, const int* lines) {
    // Commands with no row in either list are passed over without a report.
    const CommandTexts* row = scope.story ? Find(kStoryCommands, command) : Find(kStageCommands, command);
    if (!row) return;
    Line line{check, text, scope};
    // `texts` and `lines` must hold at least this many entries.
    const int count = scope.story ? 4 : 3;
    for (int at = 0; at < count; ++at) CheckText(line, row->texts[at], texts, lines, at, row->findsGenerator);
}

bool CheckerKnowsStageCommand(int command) {
    // True for the stage's own rows and for the shared presentation rows.
    return Find(kStageCommands, command) != nullptr;
}

bool CheckerKnowsStoryCommand(int command) {
    // True for the story's own rows and for the shared presentation rows.
    return Find(kStoryCommands, command) != nullptr;
}
