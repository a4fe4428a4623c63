// Checking the menus' and shows' definitions: clickable widgets and story shows.
#include <algorithm>
#include <iterator>

#include "check/check_formats.h"
#include "check/check_script.h"
#include "media/sound_catalogue.h"
#include "ui/story_show.h"
#include "ui/widget_kinds.h"
#include "ui/widgets.h"

namespace {

constexpr char kStoryMusic[] = "#USE_BGM";
constexpr char kStoryField[] = "#USE_FIELD";
constexpr char kStoryLine[] = "#NEW_STORYSHOWSCRIPT";
constexpr int kEndShow = 500;

// The looks a widget file may name, in the order of the widget's animations.
constexpr const char* kLookTags[kWidgetLookCount] = {
    "#ANIGRAPHIC_MAINCLICK",         "#ANIGRAPHIC_MAINCLICK_UNABLE",   "#ANIGRAPHIC_MAINCLICK_HOVER",
    "#ANIGRAPHIC_MAINCLICK_PUSH",    "#ANIGRAPHIC_MAINCLICK_TOGGLEON", "#ANIGRAPHIC_SLIDERBAND",
    "#ANIGRAPHIC_SLIDERBAND_UNABLE",
};

void CheckGrow(DataCheck& check, const CheckedText& text) {
    const Section grow = FirstSection(check, text, "#GRAPHIC_HOVER_EXTEND_RATE_DATA", 3);
    const auto target = DecimalAt(check, text, grow, 0);
    const auto rate = DecimalAt(check, text, grow, 1);
    const auto factor = DecimalAt(check, text, grow, 2);
    if (target) ExpectRangeF(check, text, LineOf(grow, 0), "target scale", *target, 0.01f, 100);
    // Each frame the scale closes rate x factor of the way: outside 0..2 it never settles.
    if (rate && factor && !(*rate * *factor > 0 && *rate * *factor < 2))
        ReportAt(check, text, LineOf(grow, 1),
                 "rate x factor must lie between 0 and 2, or the scale never settles on its target");
}

void CheckStoryMusic(DataCheck& check, const CheckedText& text, ScriptScope& scope) {
    // A block whose slot is out of range is left before its name line.
    for (int at = FindTag(text, kStoryMusic); at >= 0;) {
        const Section block = ReadSection(check, text, at, 2);
        const auto slot = IntAt(check, text, block, 0);
        int next = block.next;
        if (slot && !ExpectRange(check, text, LineOf(block, 0), "music slot", *slot, 0, kMusicSlotCount - 1,
                                 "the block is ignored"))
            next = std::min(at + 2, next);
        else if (const auto music = NameAt(check, text, block, 1); music && slot) {
            NamesMusic(check, text, LineOf(block, 1), *music);
            scope.musicSlots.insert(*slot);  // filled even when the music is missing (reported)
        }
        at = FindTag(text, kStoryMusic, next);
    }
}

}  // namespace

void CheckWidgetFile(DataCheck& check, const std::string& name) {
    const std::string path = CheckFolder(kWidgetDirectory) + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    std::vector<std::string> tags = {"#DATA", "#HOVER_MOVE_DIST_DATA", "#PUSH_MOVE_DIST_DATA",
                                     "#GRAPHIC_HOVER_EXTEND_RATE_DATA", "#SLIDER_BAND_RANGE"};
    tags.insert(tags.end(), std::begin(kLookTags), std::end(kLookTags));
    CheckTags(check, text, tags, tags);
    const Section data = FirstSection(check, text, "#DATA", 3);
    if (!data.Found()) {
        ReportAt(check, text, 0, "no #DATA: the widget is neither drawn nor clicked");
        return;
    }
    const auto kind = IntAt(check, text, data, 0);
    if (kind && WidgetUpdateRoutine(*kind) == nullptr)
        ReportAt(
            check, text, LineOf(data, 0),
            "unknown kind " + std::to_string(*kind) + " (1 button, 5 toggle, 10 slider, 15 still picture)");
    for (int i = 1; i <= 2; ++i)
        if (const auto size = IntAt(check, text, data, i))
            ExpectRange(check, text, LineOf(data, i), i == 1 ? "width" : "height", *size, 1, 100000);
    for (const char* offset : {"#HOVER_MOVE_DIST_DATA", "#PUSH_MOVE_DIST_DATA"}) {
        const Section section = FirstSection(check, text, offset, 2);
        IntAt(check, text, section, 0);
        IntAt(check, text, section, 1);
    }
    CheckGrow(check, text);
    const Section band = FirstSection(check, text, "#SLIDER_BAND_RANGE", 1);
    if (const auto range = DecimalAt(check, text, band, 0))
        ExpectRangeF(check, text, LineOf(band, 0), "band range", *range, 1, 100000);
    bool named[kWidgetLookCount] = {};
    for (int look = 0; look < kWidgetLookCount; ++look) {
        const Section section = FirstSection(check, text, kLookTags[look], 1);
        const auto animation = NameAt(check, text, section, 0);
        if (!animation || IsNone(*animation)) continue;
        NamesAnimation(check, text, LineOf(section, 0), *animation, false);
        named[look] = true;
    }
    if (kind && (*kind == kWidgetButton || *kind == kWidgetToggle || *kind == kWidgetSlider) &&
        !named[kLookMain])
        ReportAt(check, text, data.tag,
                 std::string("no ") + kLookTags[kLookMain] + ": the widget shows nothing");
    if (kind && *kind == kWidgetToggle && !named[kLookToggleOn])
        ReportAt(check, text, data.tag,
                 std::string("no ") + kLookTags[kLookToggleOn] + ": the toggle shows nothing while it is on");
}

void CheckStoryFile(DataCheck& check, const std::string& name) {
    const std::string path = CheckFolder(kStoryDirectory) + name + ".txt";
    if (!FirstLook(check, path)) return;
    const CheckedText& text = Text(check, path);
    if (!text.found) return;
    CheckTags(check, text, {kStoryMusic, kStoryField, kStoryLine}, {kStoryField});
    ScriptScope scope;
    scope.story = true;
    CheckStoryMusic(check, text, scope);
    const Section field = FirstSection(check, text, kStoryField, 1);
    if (const auto fieldName = NameAt(check, text, field, 0); fieldName && !IsNone(*fieldName)) {
        scope.fieldName = *fieldName;
        scope.field = NamesField(check, text, LineOf(field, 0), *fieldName);
    }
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
        if (!command) continue;
        if (!IsStoryCommand(*command)) {
            ReportAt(check, text, LineOf(line, 1), "unknown story command " + std::to_string(*command));
            continue;
        }
        ends = ends || *command == kEndShow;
        if (!line.Has(5)) continue;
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
