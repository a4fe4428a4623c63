// Widget lists, loading widget files, the press-and-release hit test and the grow step.
#include "ui/widgets.h"

#include <cmath>

#include "kit/kit.h"
#include "media/geometry.h"
#include "media/text_file.h"
#include "shared/routine_table.h"
#include "ui/widget_format.h"
#include "ui/widget_kinds.h"

WidgetList gMenuWidgets;
WidgetInput gWidgetInput;

// What reading a widget file fills: the widget, and the looks it loads once the file is closed.
struct WidgetLoad {
    Widget* record = nullptr;
    NameRecord look;
    NameRecord looks[kWidgetLookCount];
};

namespace {

using Line = FormatLine<WidgetLoad>;

constexpr Line kMainLines[] = {
    {{.what = "kind",
      .known = Chooses<WidgetUpdateRoutine>,
      .unknown = "unknown kind %d (1 button, 5 toggle, 10 slider, 15 still picture)"},
     Into<&Widget::kind>},
    {{.what = "width", .range = {1, 100000}},
     [](WidgetLoad& load, const LineValue& value) { load.record->area.width = value.whole; }},
    {{.what = "height", .range = {1, 100000}},
     [](WidgetLoad& load, const LineValue& value) { load.record->area.height = value.whole; }},
};

constexpr Line kHoverLines[] = {
    {{.what = "x"}, Into<&Widget::hoverOffsetX>},
    {{.what = "y"}, Into<&Widget::hoverOffsetY>},
};

constexpr Line kPushLines[] = {
    {{.what = "x"}, Into<&Widget::pushOffsetX>},
    {{.what = "y"}, Into<&Widget::pushOffsetY>},
};

// Each frame the scale closes rate x factor of the way to its target.
constexpr Line kGrowLines[] = {
    {{.what = "target scale", .kind = ValueKind::Decimal, .range = {0.01, 100}}, Into<&Widget::growTarget>},
    {{.what = "rate", .kind = ValueKind::Decimal}, Into<&Widget::growRate>},
    {{.what = "factor", .kind = ValueKind::Decimal}, Into<&Widget::growFactor>},
};

constexpr Line kBandLines[] = {
    {{.what = "band range", .kind = ValueKind::Decimal, .range = {1, 100000}},
     [](WidgetLoad& load, const LineValue& value) {
         // The slider's value divides by the range: a band of no length keeps the usual one.
         if (std::isfinite(value.decimal) && value.decimal > 0) load.record->bandRange = value.decimal;
     }},
};

constexpr Line kLookLines[] = {
    {{.what = "animation", .kind = ValueKind::Text, .names = Names::Animation, .noName = NoName::Allowed},
     [](WidgetLoad& load, const LineValue& value) { load.look = value.text; }},
};

template <WidgetLook kLook>
void KeepLook(WidgetLoad& load) {
    load.looks[kLook] = load.look;
}

constexpr FormatSection<WidgetLoad> kSections[] = {
    {.tag = "#DATA",
     .lines = kMainLines,
     .required = true,
     .missing = "the widget is neither drawn nor clicked"},
    {.tag = "#HOVER_MOVE_DIST_DATA", .lines = kHoverLines},
    {.tag = "#PUSH_MOVE_DIST_DATA", .lines = kPushLines},
    {.tag = "#GRAPHIC_HOVER_EXTEND_RATE_DATA",
     .lines = kGrowLines,
     .done = [](WidgetLoad& load) { load.record->growOnHover = 1; }},
    {.tag = "#SLIDER_BAND_RANGE", .lines = kBandLines},
    // The looks, one a section.
    {.tag = "#ANIGRAPHIC_MAINCLICK", .lines = kLookLines, .done = KeepLook<kLookMain>},
    {.tag = "#ANIGRAPHIC_MAINCLICK_UNABLE", .lines = kLookLines, .done = KeepLook<kLookDisabled>},
    {.tag = "#ANIGRAPHIC_MAINCLICK_HOVER", .lines = kLookLines, .done = KeepLook<kLookHover>},
    {.tag = "#ANIGRAPHIC_MAINCLICK_PUSH", .lines = kLookLines, .done = KeepLook<kLookPushed>},
    {.tag = "#ANIGRAPHIC_MAINCLICK_TOGGLEON", .lines = kLookLines, .done = KeepLook<kLookToggleOn>},
    {.tag = "#ANIGRAPHIC_SLIDERBAND", .lines = kLookLines, .done = KeepLook<kLookBand>},
    {.tag = "#ANIGRAPHIC_SLIDERBAND_UNABLE", .lines = kLookLines, .done = KeepLook<kLookBandDisabled>},
};

}  // namespace

const FormatTable<WidgetLoad> kWidgetFormat = kSections;

namespace {

// A file that cannot be opened or has no "#DATA" leaves the widget unloaded.
void LoadWidget(Widget& widget, const char* name) {
    TextFile file = OpenDataFile(kWidgetDirectory, name, ".txt");
    WidgetLoad load{.record = &widget};
    if (!ReadFormat(file, kWidgetFormat, load)) return;
    widget.loaded = 1;
    CloseTextFile(file);
    for (int look = 0; look < kWidgetLookCount; ++look)
        if (load.looks[look].set) LoadAnimation(load.looks[look].text, widget.animations[look]);
    widget.update = WidgetUpdateRoutine(widget.kind);
    widget.draw = WidgetDrawRoutine(widget.kind);
    widget.bandCentreX = widget.area.x;
    widget.bandCentreY = widget.area.y;
}

void GrowStep(Widget& widget) {
    if (!widget.growOnHover) return;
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
    widget.area.x = TruncateToInt(static_cast<float>(widget.bandCentreX) - widget.bandRange * 0.5f +
                                  value * widget.bandRange);
}

void UpdateWidgets(WidgetList& list) {
    // By index: a routine may add widgets, which keeps references but not iterators.
    for (std::size_t i = 0; i < list.widgets.size(); ++i) {
        Widget& widget = list.widgets[i];
        GrowStep(widget);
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

HitState WidgetHitTest(WidgetHitArea& area) {
    const int mx = gWidgetInput.mouseX ? *gWidgetInput.mouseX : 0;
    const int my = gWidgetInput.mouseY ? *gWidgetInput.mouseY : 0;
    const HoldCounter left = gWidgetInput.left ? *gWidgetInput.left : 0;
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
