// The contact sheet: every generated picture on one labelled page.
#pragma once

#include <filesystem>
#include <string>

#include "png_out.h"

// Reads back every picture in `log` and writes the sheet to `file`.
bool MakeContactSheet(const PictureLog& log, const std::filesystem::path& file, std::string& error);
