// Reading shipped definition files in tests the way the game's reader does: lines end at CR LF,
// and a value is the number after the last "=".
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<std::string> CrLfLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

inline double ValueAfterLastEquals(const std::string& line) {
    const std::size_t equals = line.rfind('=');
    return std::atof(line.c_str() + (equals == std::string::npos ? 0 : equals + 1));
}
