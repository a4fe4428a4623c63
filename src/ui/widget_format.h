// The format of a menu widget's file, read by the widget list through the table and walked by
// the data checker.
#pragma once

#include "media/format_table.h"

struct WidgetLoad;
extern const FormatTable<WidgetLoad> kWidgetFormat;
