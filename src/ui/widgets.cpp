// Widget lists, loading widget files, the press-and-release hit test and the grow step.
#include "ui/widgets.h"

#include <cmath>

#include "kit/kit.h"
#include "media/geometry.h"
#include "media/text_file.h"
#include "ui/widget_kinds.h"

WidgetList gMenuWidgets;
// Starts with no pointers set, which WidgetHitTest reads as a pointer at (0, 0) with the button up
// until ConnectWidgetInput is called.
WidgetInput gWidgetInput;

namespace {

// The sections that name one look each.
struct LookSection {
    const char* tag;
    WidgetLook look;
};
// Each tag is searched for from the start of the file, so sections may come in any order; a look
// whose section is absent keeps an unset name and loads no animation.
constexpr LookSection kLookSections[] = {
    {"#ANIGRAPHIC_MAINCLICK", kLookMain},
    {"#ANIGRAPHIC_MAINCLICK_UNABLE", kLookDisabled},
    {"#ANIGRAPHIC_MAINCLICK_HOVER", kLookHover},
    {"#ANIGRAPHIC_MAINCLICK_PUSH", kLookPushed},
    {"#ANIGRAPHIC_MAINCLICK_TOGGLEON", kLookToggleOn},
    {"#ANIGRAPHIC_SLIDERBAND", kLookBand},
    {"#ANIGRAPHIC_SLIDERBAND_UNABLE", kLookBandDisabled},
};

// FindSectionFromStart gives 0 when the tag is found; without it x and y keep their defaults.
void ReadOffset(TextFile& file, const char* tag, int& x, int& y) {
    if (FindSectionFromStart(file, tag) != 0) return;
    x = ReadIntLine(file);
    y = ReadIntLine(file);
}

// Only a file with this section switches growing on; otherwise GrowStep leaves the scale at 1.
void ReadGrow(TextFile& file, Widget& widget) {
    if (FindSectionFromStart(file, "#GRAPHIC_HOVER_EXTEND_RATE_DATA") != 0) return;
    widget.growTarget = ReadDecimalLine(file);
    widget.growRate = ReadDecimalLine(file);
    widget.growFactor = ReadDecimalLine(file);
    widget.growOnHover = 1;
}

void ReadBandRange(TextFile& file, Widget& widget) {
    if (FindSectionFromStart(file, "#SLIDER_BAND_RANGE") != 0) return;
    const float range = ReadDecimalLine(file);
    // The slider's value divides by the range: a band of no length keeps the usual one.
    if (std::isfinite(range) && range > 0) widget.bandRange = range;
}

// Reads the file into the widget; false when it cannot be opened or has no "#DATA".
bool ReadWidgetFile(Widget& widget, const char* name, NameRecord (&lookNames)[kWidgetLookCount]) {
    // The first three lines read after opening are the kind, the width and the height, in that
    // order.
    TextFile file = OpenDefinition(kWidgetDirectory, name);
    if (file.handle == 0) return false;
    widget.kind = ReadIntLine(file);
    widget.area.width = ReadIntLine(file);
    widget.area.height = ReadIntLine(file);
    ReadOffset(file, "#HOVER_MOVE_DIST_DATA", widget.hoverOffsetX, widget.hoverOffsetY);
    ReadOffset(file, "#PUSH_MOVE_DIST_DATA", widget.pushOffsetX, widget.pushOffsetY);
    ReadGrow(file, widget);
    ReadBandRange(file, widget);
    for (const LookSection& section : kLookSections)
        if (FindSectionFromStart(file, section.tag) == 0) ReadTextLine(file, lookNames[section.look]);
    widget.loaded = 1;
    return true;
}

void LoadWidget(Widget& widget, const char* name) {
    NameRecord lookNames[kWidgetLookCount];
    // On failure the widget keeps null routines, so UpdateWidgets and DrawWidgets pass over it.
    if (!ReadWidgetFile(widget, name, lookNames)) return;
    for (int look = 0; look < kWidgetLookCount; ++look)
        if (lookNames[look].set) LoadAnimation(lookNames[look].text, widget.animations[look]);
    widget.update = WidgetUpdateRoutine(widget.kind);
    widget.draw = WidgetDrawRoutine(widget.kind);
    // The band centre is the position AddWidget placed the widget at, taken before PlaceSliderKnob
    // moves area.x away from it.
    widget.bandCentreX = widget.area.x;
    widget.bandCentreY = widget.area.y;
}

void GrowStep(Widget& widget) {
    if (!widget.growOnHover) return;
    // pointerOver comes from the last hit test, which the widget's own update runs after this
    // step, so growth follows the previous frame. Example: scale 1, target 1.2, rate 0.5, factor
    // 0.5 gives 1 + 0.2 × 0.25 = 1.05.
    const float goal = widget.area.pointerOver && widget.enabled ? widget.growTarget : 1.0f;
    widget.scale = widget.scale + (goal - widget.scale) * widget.growRate * widget.growFactor;
    // Wild easing values from a file would otherwise run the scale off to infinity for good.
    if (!std::isfinite(widget.scale)) widget.scale = 1;
}

}  // namespace

void ConnectWidgetInput(const int* mouseX, const int* mouseY, const HoldCounter* left) {
    gWidgetInput = WidgetInput{mouseX, mouseY, left};
}

Widget& AddWidget(WidgetList& list, int x, int y, const char* name) {
    // A deque's emplace_back leaves existing elements where they are, and the players are pointed
    // only after the widget has its final address.
    Widget& widget = list.widgets.emplace_back();
    for (int look = 0; look < kWidgetLookCount; ++look)
        widget.players[look].animation = &widget.animations[look];
    widget.area.x = x;
    widget.area.y = y;
    LoadWidget(widget, name);
    return widget;
}

void PlaceSliderKnob(Widget& widget, float value) {
    widget.sliderValue = value;
    // Example: centre 400, range 100, value 0.25 gives 400 − 50 + 25 = 375; value 0 and 1 put the
    // knob at the band's two ends.
    widget.area.x = TruncateToInt(static_cast<float>(widget.bandCentreX) - widget.bandRange * 0.5f +
                                  value * widget.bandRange);
}

void UpdateWidgets(WidgetList& list) {
    // By index: a routine may add widgets, which keeps references but not iterators.
    for (std::size_t i = 0; i < list.widgets.size(); ++i) {
        Widget& widget = list.widgets[i];
        GrowStep(widget);
        // Runs before the update, so the routine sees this frame's enabled flag.
        if (widget.enabledQuery) widget.enabled = widget.enabledQuery() ? 1 : 0;
        if (widget.update) widget.update(widget);
    }
}

void DrawWidgets(WidgetList& list) {
    for (std::size_t i = 0; i < list.widgets.size(); ++i) {
        Widget& widget = list.widgets[i];
        if (widget.draw) widget.draw(widget);
    }
}

void ClearWidgets(WidgetList& list) {
    for (Widget& widget : list.widgets)
        for (Animation& animation : widget.animations) FreeAnimation(animation);
    list.widgets.clear();
}

// Left counts 1 on the frame of the press, −1 on the frame of the release, and any other nonzero
// value while held. pressLatch is set only when a press starts over the area. It is cleared only
// once the button reads up, so a release over the area gives Clicked only when the latch is set.
HitState WidgetHitTest(WidgetHitArea& area) {
    const int mx = gWidgetInput.mouseX ? *gWidgetInput.mouseX : 0;
    const int my = gWidgetInput.mouseY ? *gWidgetInput.mouseY : 0;
    const HoldCounter left = gWidgetInput.left ? *gWidgetInput.left : 0;
    // The position is always treated as the centre of the area.
    const bool over = PointInCentredRect(area.x, area.y, area.width, area.height, mx, my);
    if (left == 0) {
        area.pressLatch = 0;
        area.pointerOver = over ? 1 : 0;
        area.state = over ? HitState::Hovered : HitState::Outside;
        return area.state;
    }
    if (over) {
        area.pointerOver = 1;
        if (left == 1) {
            area.state = HitState::PressedOver;
            area.pressLatch = 1;
        } else if (left == -1) {
            area.state = area.pressLatch ? HitState::Clicked : HitState::Outside;
        } else {
            area.state = area.pressLatch ? HitState::HeldOver : HitState::HeldFromOutside;
        }
        return area.state;
    }
    area.pointerOver = 0;
    area.state = area.pressLatch ? HitState::DraggedOutside : HitState::Outside;
    return area.state;
}
