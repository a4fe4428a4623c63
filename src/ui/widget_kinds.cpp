// Buttons, toggles and sliders: how each kind answers the mouse and which look it shows.
#include "ui/widget_kinds.h"

#include <cmath>

#include "media/graphics.h"

namespace {

// ---- Looks and players -----------------------------------------------------------------

bool Has(const Widget& widget, WidgetLook look) {
    return widget.animations[look].loaded != 0;
}

// A look the file did not name is shown with `fallback` (the main look unless said otherwise).
WidgetLook LookOr(const Widget& widget, WidgetLook look, WidgetLook fallback = kLookMain) {
    return Has(widget, look) ? look : fallback;
}

void Step(Widget& widget, WidgetLook look) {
    StepAnimation(widget.players[look]);
}

void Rewind(Widget& widget, WidgetLook look) {
    widget.players[look].imageIndex = 0;
    widget.players[look].counter = 0;
}

// Shows `look` in place of the main look, which waits at its first image meanwhile.
void StepInsteadOfMain(Widget& widget, WidgetLook look) {
    if (Has(widget, look)) {
        Step(widget, look);
        Rewind(widget, kLookMain);
    } else {
        Step(widget, kLookMain);
    }
}

// Offsets come from files: kept inside the int range however large they are.
int Shifted(int position, int offset) {
    return TruncateToInt(static_cast<double>(position) + offset);
}

void DrawLook(const Widget& widget, WidgetLook look, int x, int y) {
    DrawAnimationAt(widget.players[look], x, y, widget.angle, widget.scale);
}

// Where a hovered or pushed widget is drawn, and with which look.
void DrawFace(const Widget& widget, bool pushed, WidgetLook pushedLook, WidgetLook hoverLook) {
    const WidgetHitArea& area = widget.area;
    if (pushed)
        DrawLook(widget, pushedLook, Shifted(area.x, widget.pushOffsetX),
                 Shifted(area.y, widget.pushOffsetY));
    else if (area.pointerOver)
        DrawLook(widget, hoverLook, Shifted(area.x, widget.hoverOffsetX),
                 Shifted(area.y, widget.hoverOffsetY));
    else
        DrawLook(widget, kLookMain, area.x, area.y);
}

// ---- Hovering ---------------------------------------------------------------------------

void CountHoverFrame(Widget& widget) {
    // Coming back over it on the frame after leaving is a fresh first frame, not a zero.
    if (widget.hoverCounter < 1)
        widget.hoverCounter = 1;
    else if (widget.hoverCounter < kHoverCounterMax)
        widget.hoverCounter += 1;
}

void CountLeaveFrame(Widget& widget) {
    widget.hoverCounter = widget.hoverCounter > 0 ? -1 : 0;
}

void CountHover(Widget& widget) {
    if (widget.area.pointerOver)
        CountHoverFrame(widget);
    else
        CountLeaveFrame(widget);
}

void CallHover(Widget& widget) {
    if (widget.hoverCounter != 0 && widget.hoverRoutine) widget.hoverRoutine(widget);
}

void CallClick(Widget& widget) {
    if (widget.clickRoutine) widget.clickRoutine(widget);
}

// ---- Button -----------------------------------------------------------------------------

void UpdateButton(Widget& widget) {
    if (!widget.enabled) {
        Step(widget, LookOr(widget, kLookDisabled));
        return;
    }
    const HitState state = WidgetHitTest(widget.area);
    if (widget.area.pointerOver) {
        CountHover(widget);
        if (state == HitState::HeldOver) {
            StepInsteadOfMain(widget, kLookPushed);
        } else {
            if (state == HitState::Clicked) {
                CallClick(widget);
                Rewind(widget, kLookHover);
                Rewind(widget, kLookPushed);
            }
            StepInsteadOfMain(widget, kLookHover);
        }
    } else {
        Rewind(widget, kLookHover);
        Rewind(widget, kLookPushed);
        Step(widget, kLookMain);
        CountHover(widget);
    }
    CallHover(widget);
}

void DrawButton(Widget& widget) {
    if (!widget.enabled) {
        DrawLook(widget, LookOr(widget, kLookDisabled), widget.area.x, widget.area.y);
        return;
    }
    const bool pushed = widget.area.pointerOver && widget.area.state == HitState::HeldOver;
    DrawFace(widget, pushed, LookOr(widget, kLookPushed), LookOr(widget, kLookHover));
}

// ---- Toggle -----------------------------------------------------------------------------

// A toggle whose file names no "on" look shows its main look in both states.
WidgetLook ToggleLook(const Widget& widget) {
    return widget.toggleOn ? LookOr(widget, kLookToggleOn) : kLookMain;
}

void UpdateToggle(Widget& widget) {
    if (!widget.enabled) {
        Step(widget, LookOr(widget, kLookDisabled));
        return;
    }
    if (WidgetHitTest(widget.area) == HitState::Clicked) {
        // The click routine sees the state it has just been flipped to.
        widget.toggleOn = widget.toggleOn == 0 ? 1 : 0;
        CallClick(widget);
        Rewind(widget, widget.toggleOn ? kLookToggleOn : kLookMain);
    }
    Step(widget, ToggleLook(widget));
    CountHover(widget);
    CallHover(widget);
}

void DrawToggle(Widget& widget) {
    if (!widget.enabled) {
        DrawLook(widget, LookOr(widget, kLookDisabled), widget.area.x, widget.area.y);
        return;
    }
    const bool pushed = widget.area.pointerOver && widget.area.state == HitState::HeldOver;
    const WidgetLook look = ToggleLook(widget);
    DrawFace(widget, pushed, look, look);
}

// ---- Slider -----------------------------------------------------------------------------

WidgetLook BandLook(const Widget& widget) {
    return widget.enabled ? kLookBand : LookOr(widget, kLookBandDisabled, kLookBand);
}

// The knob follows the pointer along the band and stops at its ends.
void DragKnob(Widget& widget) {
    const int mouseX = gWidgetInput.mouseX ? *gWidgetInput.mouseX : 0;
    const float low = static_cast<float>(widget.bandCentreX) - widget.bandRange * 0.5f;
    const float high = static_cast<float>(widget.bandCentreX) + widget.bandRange * 0.5f;
    int knob = mouseX;
    if (static_cast<float>(mouseX) < low)
        knob = TruncateToInt(low);
    else if (static_cast<float>(mouseX) > high)
        knob = TruncateToInt(high);
    widget.area.x = knob;
    widget.sliderValue = (static_cast<float>(knob) - low) / widget.bandRange;
}

// A press on the band away from the knob: the band is the knob's travel, widened by half a
// knob at each end so a press just past an end still reaches it, and as tall as the knob.
bool PressedOnBand(const Widget& widget) {
    if (!gWidgetInput.left || *gWidgetInput.left != 1 || !gWidgetInput.mouseX || !gWidgetInput.mouseY)
        return false;
    // In double: a hostile file's sizes and range must not overflow.
    const double dx = std::fabs(static_cast<double>(*gWidgetInput.mouseX) - widget.bandCentreX);
    const double dy = std::fabs(static_cast<double>(*gWidgetInput.mouseY) - widget.bandCentreY);
    return dx <= static_cast<double>(widget.bandRange) * 0.5 + widget.area.width / 2 &&
           dy <= widget.area.height / 2;
}

void UpdateSlider(Widget& widget) {
    Step(widget, BandLook(widget));
    if (!widget.enabled) {
        StepInsteadOfMain(widget, kLookDisabled);
        return;
    }
    WidgetHitTest(widget.area);
    // Pressing the band takes hold of the knob there, as if it had been pressed and dragged.
    if (!widget.area.pressLatch && PressedOnBand(widget)) widget.area.pressLatch = 1;
    if (widget.area.pressLatch) {
        DragKnob(widget);
        CallClick(widget);
        StepInsteadOfMain(widget, kLookPushed);
        if (Has(widget, kLookHover)) Rewind(widget, kLookHover);
    } else if (widget.area.pointerOver) {
        StepInsteadOfMain(widget, kLookHover);
        if (Has(widget, kLookPushed)) Rewind(widget, kLookPushed);
        CountHoverFrame(widget);
    } else {
        Step(widget, kLookMain);
        Rewind(widget, kLookHover);
        Rewind(widget, kLookPushed);
        CountLeaveFrame(widget);
    }
    CallHover(widget);
}

void DrawSlider(Widget& widget) {
    DrawAnimationAt(widget.players[BandLook(widget)], widget.bandCentreX, widget.bandCentreY, 0.0f, 1.0f);
    if (!widget.enabled) {
        DrawLook(widget, LookOr(widget, kLookDisabled), widget.area.x, widget.area.y);
        return;
    }
    DrawFace(widget, widget.area.pressLatch != 0, LookOr(widget, kLookPushed), LookOr(widget, kLookHover));
}

// ---- Inert ------------------------------------------------------------------------------

// Decoration: it grows and answers its enabled query, and nothing else.
void Nothing(Widget&) {}

}  // namespace

WidgetRoutine WidgetUpdateRoutine(int kind) {
    switch (kind) {
        case kWidgetButton:
            return UpdateButton;
        case kWidgetToggle:
            return UpdateToggle;
        case kWidgetSlider:
            return UpdateSlider;
        case kWidgetInert:
            return Nothing;
        default:
            return nullptr;
    }
}

WidgetRoutine WidgetDrawRoutine(int kind) {
    switch (kind) {
        case kWidgetButton:
            return DrawButton;
        case kWidgetToggle:
            return DrawToggle;
        case kWidgetSlider:
            return DrawSlider;
        case kWidgetInert:
            return Nothing;
        default:
            return nullptr;
    }
}
