// Fuzzes the tagged text reader: any bytes as a definition file, read every way loaders read.
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "media/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* fp = std::fopen("fuzz.txt", "wb");
    if (!fp) return 0;
    std::fwrite(data, 1, size, fp);
    std::fclose(fp);

    // Opens the file just written; a zero handle means it could not be opened.
    TextFile file = OpenDataFile("", "fuzz", ".txt");
    if (file.handle == 0) return 0;
    for (const char* tag : {"#DATA", "#DIR_DATA"}) {
        // A nonzero result means the tag was not found, so the reads for it are skipped.
        if (FindSectionFromStart(file, tag) != 0) continue;
        ReadIntLine(file);
        ReadDecimalLine(file);
        NameRecord name;
        ReadTextLine(file, name);
        ParseMotionValue(name);
        IsBareName(name);
    }
    // Goes back to the start so the name list reads from the first line.
    Rewind(file);
    NameRecord names[20];
    ReadNameList(file, names, 20);
    while (FindSection(file, "#REPEAT") == 0) ReadIntLine(file);
    return 0;
}
