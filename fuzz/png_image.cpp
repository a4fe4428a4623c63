// Fuzzes the PNG decoder: any bytes must decode cleanly or be refused, never crash or hang.
#include "kit/png_image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RgbaPicture picture;
    if (DecodePng(data, size, picture)) {
        const std::size_t expected = std::size_t(picture.width) * picture.height * 4;
        if (picture.pixels.size() != expected) __builtin_trap();
    }
    return 0;
}
