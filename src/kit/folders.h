// Making the folders the player's files are written into.
#pragma once

#include <string>

// Makes `path` and every missing folder above it, each new one with `mode` (less the umask);
// folders already there keep theirs. True when `path` is a folder at the end (a link to one
// counts); false with errno set.
bool KitMakeFolders(const std::string& path, unsigned mode);
