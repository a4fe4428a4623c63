// The contact sheets: every generated picture on one labelled page, and every world drawing.
#pragma once

#include <filesystem>
#include <string>

#include "png_out.h"

// Reads back every picture in `log` and writes the sheet to `file`.
bool MakeContactSheet(const PictureLog& log, const std::filesystem::path& file, std::string& error);
// Every world drawing as the game's sprite sheets will cut it (a row per facing, a column per
// frame of its cycle) at the size it is played at, over the fields it will be seen on.
bool MakeWorldSheet(const std::filesystem::path& file, std::string& error);
