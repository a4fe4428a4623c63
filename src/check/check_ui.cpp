// Checking the menus' and shows' definitions: clickable widgets and story shows.
#include <algorithm>

#include "check/check_format.h"
#include "check/check_formats.h"
#include "check/check_script.h"
#include "check/format_keys.h"
#include "media/sound_catalogue.h"
#include "ui/story_show.h"
#include "ui/widget_format.h"
#include "ui/widget_kinds.h"
#include "ui/widgets.h"

namespace {

// A story file may hold only these three tags. CheckTags is told that #USE_FIELD is read once, so
// a second one is reported.
constexpr char kStoryMusic[] = "#USE_BGM";
constexpr char kStoryField[] = "#USE_FIELD";
constexpr char kStoryLine[] = "#NEW_STORYSHOWSCRIPT";
// A script line whose command equals this marks the show as ending. If no line in the file carries
// it, the file gets one report at its first line.
constexpr int kEndShow = 500;

// The looks a widget of a kind cannot show itself without.
constexpr char kMainLook[] = "#ANIGRAPHIC_MAINCLICK";
// Only toggles need this look, on top of the main look. So a toggle that lacks both gets two
// reports, both at the #DATA tag.
constexpr char kToggleOnLook[] = "#ANIGRAPHIC_MAINCLICK_TOGGLEON";

// Each frame the scale closes rate x factor of the way: outside 0..2 it never settles.
void CheckGrow(DataCheck& check, const CheckedText& text, const FoundSection& grow) {
    // The check runs only when both values read as decimals. The bounds are exclusive: rate 0.5
    // and factor 3 give 1.5 and pass, but rate 1 and factor 2 give 2 and are reported, as is any
    // product of 0 or below.
    const auto rate = grow.Decimal("rate");
    const auto factor = grow.Decimal("factor");
    if (rate && factor && !(*rate * *factor > 0 && *rate * *factor < 2))
        ReportAt(check, text, grow.Line("rate"),
                 "rate x factor must lie between 0 and 2, or the scale never settles on its target");
}

// A look the file names, whether or not it loads.
bool Named(const CheckedFile& file, const char* look) {
    // An animation line of "-" or nothing counts as not named. So does a look whose section or
    // animation value the file lacks.
    const auto animation = file.First(look).Text("animation");
    return animation && !IsNone(*animation);
}

// Walks every #USE_BGM block in order, each with two values: the slot number, then the music name.
// It records the usable slots in `scope` for the script lines checked later.
void CheckStoryMusic(DataCheck& check, const CheckedText& text, ScriptScope& scope) {
    // A block whose slot is out of range is left before its name line.
    for (int at = FindTag(text, kStoryMusic); at >= 0;) {
        const Section block = ReadSection(check, text, at, 2);
        const auto slot = IntAt(check, text, block, 0);
        int next = block.next;
        // For an out-of-range slot, the next search starts at the block's second value line (tag
        // at 10, slot at 11, so the search resumes at 12). That line is never taken as a name. The
        // min keeps the earlier stop when ReadSection stopped sooner.
        if (slot && !ExpectRange(check, text, LineOf(block, 0), "music slot", *slot, 0, kMusicSlotCount - 1,
                                 "the block is ignored"))
            next = std::min(at + 2, next);
        else if (const auto music = NameAt(check, text, block, 1); music && slot) {
            // The slot is only recorded when both the slot and the name were read, and the slot
            // passed the range check.
            NamesMusic(check, text, LineOf(block, 1), *music);
            scope.musicSlots.insert(*slot);  // filled even when the music is missing (reported)
        }
        // Searching on from `next`, not from `at + 1`, keeps the walk on the lines the game's
        // reader would visit next.
        at = FindTag(text, kStoryMusic, next);
    }
}

}  // namespace

// Checks one widget definition. Tags come first, then the format. Names and looks are checked only
// when the format says the file loads, since those steps read the parsed values. A missing file
// gets no report here.
void CheckWidgetFile(DataCheck& check, const std::string& name) {
    const std::string path = CheckFolder(kWidgetDirectory) + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, KeysOf(kWidgetFormat));
    CheckedFile file = CheckFormat(check, text, kWidgetFormat);
    if (!file.loads) return;
    ResolveNames(check, text, file);
    CheckGrow(check, text, file.First("#GRAPHIC_HOVER_EXTEND_RATE_DATA"));
    const FoundSection& data = file.First("#DATA");
    const auto kind = data.Whole("kind");
    // Buttons, toggles and sliders each need a main look. The report is placed at the #DATA tag,
    // where the kind is set.
    if (kind && (*kind == kWidgetButton || *kind == kWidgetToggle || *kind == kWidgetSlider) &&
        !Named(file, kMainLook))
        ReportAt(check, text, data.lines.tag, std::string("no ") + kMainLook + ": the widget shows nothing");
    if (kind && *kind == kWidgetToggle && !Named(file, kToggleOnLook))
        ReportAt(check, text, data.lines.tag,
                 std::string("no ") + kToggleOnLook + ": the toggle shows nothing while it is on");
}

void CheckStoryFile(DataCheck& check, const std::string& name) {
    const std::string path = CheckFolder(kStoryDirectory) + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    // Only #USE_FIELD is listed as read once, so repeated music and script tags are not reported
    // as duplicates.
    CheckTags(check, text, {kStoryMusic, kStoryField, kStoryLine}, {kStoryField});
    // `scope` collects the music slots and the field from the blocks below. It is then handed to
    // the argument check of every script line.
    ScriptScope scope;
    scope.story = true;
    CheckStoryMusic(check, text, scope);
    const Section field = FirstSection(check, text, kStoryField, 1);
    // A missing #USE_FIELD section gives no name here, and "-" names no field. In both cases the
    // scope's field stays unset.
    if (const auto fieldName = NameAt(check, text, field, 0); fieldName && !IsNone(*fieldName)) {
        scope.fieldName = *fieldName;
        scope.field = NamesField(check, text, LineOf(field, 0), *fieldName);
    }
    // `lines` counts sections before the capacity test. The section numbered kStoryLineCapacity +
    // 1 is reported once, and no later line is checked.
    int lines = 0;
    bool ends = false;
    for (const Section& line : EverySection(check, text, kStoryLine, 6)) {
        if (lines++ == kStoryLineCapacity) {
            ReportAt(check, text, line.tag,
                     "a show holds " + std::to_string(kStoryLineCapacity) +
                         " script lines at most: the rest are not read");
            break;
        }
        if (const auto frame = IntAt(check, text, line, 0))
            ExpectRange(check, text, LineOf(line, 0), "frame", *frame, 0, INT32_MAX,
                        "a negative frame never comes");
        const auto command = IntAt(check, text, line, 1);
        // Without a readable command the line's arguments can't be judged; the reason was already
        // reported.
        if (!command) continue;
        if (!IsStoryCommand(*command)) {
            ReportAt(check, text, LineOf(line, 1), "unknown story command " + std::to_string(*command));
            continue;
        }
        // Any known command equal to kEndShow ends the show, even when that line's text values are
        // cut short.
        ends = ends || *command == kEndShow;
        // A line cut before its last value skips the text checks, because the cut was already
        // reported.
        if (!line.Has(5)) continue;
        // The texts are taken whole from the raw lines. Their line indexes travel with them, so
        // each argument problem is reported at its own line.
        std::string texts[kStoryTextCount];
        int indexes[kStoryTextCount];
        for (int i = 0; i < kStoryTextCount; ++i) {
            indexes[i] = line.values[2 + i];
            texts[i] = text.lines[indexes[i]];
            CheckTextLength(check, text, indexes[i], texts[i]);
        }
        CheckScriptArguments(check, text, scope, *command, texts, indexes);
    }
    if (!ends) ReportAt(check, text, 0, "no line ends the show (command 500): it never ends by itself");
}
