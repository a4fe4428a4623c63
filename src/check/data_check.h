// The data checker: reads every definition of a data tree the way the game does and lists
// what is wrong with it, one "file:line: message" line a problem, for modders.
#pragma once

#include <cstdio>
#include <filesystem>

// Checks `root`/data and prints each problem on `out`, sorted by file and line. Returns the
// number of problems, or -1 when `root` holds no data folder.
int CheckDataTree(const std::filesystem::path& root, std::FILE* out);
