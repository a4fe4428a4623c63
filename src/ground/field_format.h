// The format of a field's text file (layers, dust, flash), read by LoadField through the table
// and walked by the data checker. The wall map beside it has a shape of its own.
#pragma once

#include "media/format_table.h"

struct FieldLoad;
extern const FormatTable<FieldLoad> kFieldFormat;
