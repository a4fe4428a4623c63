// Write-to-temporary-then-rename for config.ini and scoreNote.dat.
#include "shared/safe_write.h"

#include <unistd.h>

#include <cstdio>
#include <string>

int WriteFileSafely(const char* path, const void* data, std::size_t size) {
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE* fp = std::fopen(temporary.c_str(), "wb");
    if (!fp) return -1;
    bool ok = std::fwrite(data, 1, size, fp) == size;
    ok = std::fflush(fp) == 0 && ok;
    ok = fsync(fileno(fp)) == 0 && ok;
    ok = std::fclose(fp) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return -1;
    }
    return 0;
}
