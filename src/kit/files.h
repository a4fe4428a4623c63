// File access inside the kit: the image and sound loaders read whole files through the same
// resolution as KitOpenFile (plain folders or archives).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A game path ("data\\graphic\\plain\\x.png") as a path below the working directory, or ""
// when it is absolute or climbs out of the working directory.
std::string KitLocalPath(const char* gamePath);

// Reads a whole file; false when it cannot be opened or is larger than maxBytes.
bool KitReadWholeFile(const char* gamePath, std::vector<std::uint8_t>& out,
                      std::size_t maxBytes = 256u << 20);

// Closes every open file handle (KitEnd).
void KitCloseAllFiles();
