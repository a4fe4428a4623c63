// The update and draw routines of the button, the toggle, the slider and the inert widget.
#pragma once

#include "ui/widgets.h"

// None for a kind the game does not know: such a widget is neither drawn nor clicked.
WidgetRoutine WidgetUpdateRoutine(int kind);
WidgetRoutine WidgetDrawRoutine(int kind);
