// PNG decoding and encoding with libpng, with its errors caught through setjmp.
//
// libpng reports errors by longjmp. No C++ object with a destructor may live in a frame that
// the jump crosses, so the functions that call setjmp hold only plain values and pointers;
// every vector belongs to the caller and survives the jump.
#include "kit/png_image.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

struct MemoryReader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (count > reader->size - reader->position) png_error(png, "truncated");
    std::memcpy(out, reader->data + reader->position, count);
    reader->position += count;
}

void OnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// The file says whether it can hold alpha below 255 at all; most pictures without an alpha
// channel are then known opaque without a look at their pixels.
bool MayBeTranslucent(png_structp png, png_infop info) {
    return (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
           png_get_valid(png, info, PNG_INFO_tRNS) != 0;
}

// Everything libpng needs to turn the file into 8-bit pixels in `order`; the number of
// interlace passes.
int AskForPixels(png_structp png, png_infop info, ChannelOrder order) {
    const int colourType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_scale_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    }
    if (order == ChannelOrder::Bgra) png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

bool SizeAllowed(png_uint_32 width, png_uint_32 height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

// Checked on each finished row while it is still in the cache.
bool RowHasTranslucentPixel(const png_byte* row, png_uint_32 width) {
    unsigned all = 255;
    for (png_uint_32 x = 0; x < width; ++x) all &= row[std::size_t(x) * 4 + 3];
    return all != 255;
}

// Holds no destructible locals: see the comment at the top.
bool ReadPicture(png_structp png, png_infop info, ChannelOrder order, const PixelDestination& destination,
                 DecodedPicture& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!SizeAllowed(width, height)) return false;
    const bool mayBeTranslucent = MayBeTranslucent(png, info);
    const int passes = AskForPixels(png, info, order);
    if (png_get_rowbytes(png, info) != std::size_t(width) * 4) return false;
    int pitch = 0;
    png_bytep top = destination.open(destination.context, int(width), int(height), &pitch);
    if (top == nullptr || pitch < int(width) * 4) return false;
    bool translucent = false;
    for (int pass = 1; pass <= passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_bytep row = top + std::size_t(y) * std::size_t(pitch);
            png_read_row(png, row, nullptr);
            if (pass == passes && mayBeTranslucent && !translucent)
                translucent = RowHasTranslucentPixel(row, width);
        }
    }
    png_read_end(png, nullptr);
    out.width = int(width);
    out.height = int(height);
    out.translucent = translucent;
    return true;
}

std::uint8_t* OpenVector(void* context, int width, int height, int* pitch) {
    auto* pixels = static_cast<std::vector<std::uint8_t>*>(context);
    pixels->resize(std::size_t(width) * std::size_t(height) * 4);
    *pitch = width * 4;
    return pixels->data();
}

bool WritePicture(png_structp png, png_infop info, std::FILE* file, const std::vector<png_bytep>& rows,
                  int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // Frames are saved during play and in tests; fast beats small here.
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool DecodePngInto(const std::uint8_t* data, std::size_t size, ChannelOrder order,
                   const PixelDestination& destination, DecodedPicture& out) {
    out = DecodedPicture{};
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    // Bounds text and profile chunks, which could otherwise inflate without limit.
    png_set_chunk_malloc_max(png, 8u << 20);
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's CRC already guards the compressed bytes; a second sum over the inflated
    // pixels only costs time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    MemoryReader reader{data, size, 0};
    png_set_read_fn(png, &reader, ReadFromMemory);
    const bool ok = ReadPicture(png, info, order, destination, out);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) out = DecodedPicture{};
    return ok;
}

bool DecodePng(const std::uint8_t* data, std::size_t size, RgbaPicture& out) {
    out = RgbaPicture{};
    DecodedPicture decoded;
    if (!DecodePngInto(data, size, ChannelOrder::Rgba, PixelDestination{OpenVector, &out.pixels}, decoded)) {
        out = RgbaPicture{};
        return false;
    }
    out.width = decoded.width;
    out.height = decoded.height;
    return true;
}

bool EncodePngFile(const char* path, const std::uint8_t* rgba, int width, int height, unsigned fileMode) {
    if (path == nullptr || rgba == nullptr || width <= 0 || height <= 0) return false;
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(fileMode & 0777));
    std::FILE* file = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
        if (fd >= 0) close(fd);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) rows[y] = const_cast<png_bytep>(rgba + std::size_t(y) * width * 4);
    bool ok = png != nullptr && info != nullptr && WritePicture(png, info, file, rows, width, height);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file) != 0) ok = false;
    if (!ok) std::remove(path);
    return ok;
}
