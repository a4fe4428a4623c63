// The formats of the media's definition files (picture layouts, stretch meters, music loop
// points), each read by its loader through the table and walked by the data checker.
#pragma once

#include "media/format_table.h"

// A divided picture's grid; an animation's grid, hold and end, and its facings (#DIR_DATA).
struct LayoutLoad;
extern const FormatTable<LayoutLoad> kDividedFormat;
extern const FormatTable<LayoutLoad> kAnimationFormat;

struct MeterLoad;
extern const FormatTable<MeterLoad> kMeterFormat;

struct LoopLoad;
extern const FormatTable<LoopLoad> kLoopFormat;
