// Menu controls: buttons, toggles and sliders read from data\clickableUI\, kept in ordered lists.
#pragma once

#include <cstdint>
#include <deque>

#include "media/graphics.h"
#include "shared/input.h"

constexpr const char kWidgetDirectory[] = "data\\clickableUI\\";

// What the last hit test found.
enum class HitState : int {
    Outside = 0,          // pointer outside, or a release over it of a press that began elsewhere
    PressedOver = 1,      // the left button went down over it this frame
    Clicked = 2,          // released over it after a press that began over it
    HeldOver = 3,         // held over it, the press having begun over it
    Hovered = 4,          // pointer over it, button up
    HeldFromOutside = 5,  // held over it, the press having begun elsewhere
    DraggedOutside = 6,   // held outside it, the press having begun over it
};

struct WidgetHitArea {
    std::uint8_t centred = 1;  // the position is the centre of the area
    int x = 0, y = 0;          // also the knob of a slider
    int width = 1, height = 1;
    std::uint8_t pressLatch = 0;   // a press that began over it still lasts
    std::uint8_t pointerOver = 0;  // at the last test
    HitState state = HitState::Outside;
};

enum WidgetKind : int { kWidgetButton = 1, kWidgetToggle = 5, kWidgetSlider = 10, kWidgetInert = 15 };

// The seven looks a widget file may name, one animation and one player each.
enum WidgetLook : int {
    kLookMain = 0,
    kLookDisabled = 1,
    kLookHover = 2,
    kLookPushed = 3,
    kLookToggleOn = 4,
    kLookBand = 5,
    kLookBandDisabled = 6,
};
constexpr int kWidgetLookCount = 7;

// The hover counter stops here.
constexpr int kHoverCounterMax = 100000;

struct Widget;
using WidgetRoutine = void (*)(Widget& widget);
using WidgetQuery = bool (*)();

// Players point into the widget's own animations, so a widget never moves once added.
struct Widget {
    Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    std::uint8_t loaded = 0;
    std::uint8_t spare = 0;
    WidgetHitArea area;
    Animation animations[kWidgetLookCount];
    AnimationPlayer players[kWidgetLookCount];
    WidgetRoutine update = nullptr;  // chosen by kind; none until loaded
    WidgetRoutine draw = nullptr;
    int kind = 0;
    std::uint8_t enabled = 1;
    int hoverOffsetX = 0, hoverOffsetY = 0;
    int pushOffsetX = 0, pushOffsetY = 0;
    int hoverCounter = 0;  // 1.. while over, -1 on the frame the pointer left, else 0
    float angle = 0;
    float scale = 1;
    std::uint8_t growOnHover = 0;
    float growTarget = 1, growRate = 1, growFactor = 1;
    float bandRange = 100;
    int bandCentreX = 0, bandCentreY = 0;
    int toggleOn = 0;
    float sliderValue = 0.5f;
    WidgetRoutine clickRoutine = nullptr;
    WidgetRoutine hoverRoutine = nullptr;
    WidgetQuery enabledQuery = nullptr;
};

// Widgets in creation order; later ones draw over earlier ones. Nothing is removed singly,
// so a reference from AddWidget stays valid until the list is cleared.
struct WidgetList {
    std::deque<Widget> widgets;
};

// The list the title, the stage select and the tutorial share; each clears it when it leaves.
extern WidgetList gMenuWidgets;

// Where the widgets read the mouse. Start-up points it at the input state; unset reads as a
// pointer at (0, 0) with the button up.
struct WidgetInput {
    const int* mouseX = nullptr;
    const int* mouseY = nullptr;
    const HoldCounter* left = nullptr;
};
extern WidgetInput gWidgetInput;

void ConnectWidgetInput(const int* mouseX, const int* mouseY, const HoldCounter* left);

// Appends a widget at (x, y) and loads data\clickableUI\<name>.txt. A file that cannot be read
// leaves a widget without routines: never drawn, never clicked, but still addressable.
Widget& AddWidget(WidgetList& list, int x, int y, const char* name);
// Sets a slider's value and puts its knob where that value lies on the band.
void PlaceSliderKnob(Widget& widget, float value);
// Once per frame: the grow step, the enabled query, then the widget's own update.
void UpdateWidgets(WidgetList& list);
void DrawWidgets(WidgetList& list);
// Frees every widget's pictures and empties the list.
void ClearWidgets(WidgetList& list);
HitState WidgetHitTest(WidgetHitArea& area);
