// The format of a stage file, read by LoadStage through the table and walked by the data
// checker: its flags, names, music and lists, and the lines of a generator block. Each
// generator block is followed by its own list of units; the script blocks are read apart.
#pragma once

#include "media/format_table.h"

struct StageLoad;
extern const FormatTable<StageLoad> kStageFormat;

struct GeneratorLoad;
extern const FormatSection<GeneratorLoad> kGeneratorSection;
// The units a generator block makes, named one a line after it.
constexpr char kGeneratorListStart[] = "#THIS_GENERATOR_UNIT_LIST_START";
constexpr char kGeneratorListEnd[] = "#THIS_GENERATOR_UNIT_LIST_END";
