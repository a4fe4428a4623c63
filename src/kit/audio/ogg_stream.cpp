// Music streams: vorbisfile over the file's bytes in memory, resampled only when it must be.
#include "kit/audio/ogg_stream.h"

#include <algorithm>
#include <cstring>

#include "kit/audio/sound.h"

namespace {

constexpr int kMaxStreamChannels = 8;
constexpr long kMinStreamRate = 8000;
constexpr long kMaxStreamRate = 192000;
// DecodeSource returns fewer than this many frames only at a real end, so a short chunk is what
// tells ReadThroughResampler to call ResamplerEnd.
constexpr int kSourceChunk = 1024;  // source frames decoded per trip through the resampler
// A damaged stream reports holes; past this many in one read we take it as the end.
constexpr int kMaxHolesPerRead = 64;

// Only whole items are copied: with 10 bytes left and size 4, two items go out and readPos moves
// 8. A return of 0 at the end of the bytes is what vorbisfile takes as end of file.
size_t ReadBytes(void* buffer, size_t size, size_t count, void* source) {
    OggStream& stream = *static_cast<OggStream*>(source);
    if (size == 0 || count == 0) return 0;
    std::size_t left = stream.bytes.size() - stream.readPos;
    std::size_t items = std::min(count, left / size);
    std::memcpy(buffer, stream.bytes.data() + stream.readPos, items * size);
    stream.readPos += items * size;
    return items;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    OggStream& stream = *static_cast<OggStream*>(source);
    ogg_int64_t size = static_cast<ogg_int64_t>(stream.bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(stream.readPos);
    } else if (whence == SEEK_END) {
        base = size;
    } else if (whence != SEEK_SET) {
        return -1;
    }
    // The new position must stay within 0..size. For example, SEEK_END with -5 on 100 bytes lands
    // on 95, while any positive offset from SEEK_END returns -1.
    if (offset < -base || offset > size - base) return -1;
    stream.readPos = static_cast<std::size_t>(base + offset);
    return 0;
}

long TellBytes(void* source) {
    return static_cast<long>(static_cast<OggStream*>(source)->readPos);
}

// Nothing to release here: the bytes belong to the OggStream and go with it.
int CloseBytes(void*) {
    return 0;
}

// Vorbis orders 3 and 5..8 channels left, centre, right, ...; 2 and 4 left, right, ...
int RightChannel(int channels) {
    // Mono feeds channel 0 to both sides. With 6 channels the order is left, centre, right, so
    // index 2 is taken.
    if (channels == 1) return 0;
    return channels == 3 || channels >= 5 ? 2 : 1;
}

// Channels, rate and the resampler are fixed at open, so every chained link must match them or the
// stream is refused.
bool AllLinksAlike(OggVorbis_File& file, int channels, long rate) {
    long links = ov_streams(&file);
    for (long link = 0; link < links; ++link) {
        vorbis_info* info = ov_info(&file, static_cast<int>(link));
        if (!info || info->channels != channels || info->rate != rate) return false;
    }
    return true;
}

std::int64_t LoopSample(const OggStream& stream, int loopStartMs) {
    // Converts milliseconds to samples at the stream's own rate, not the mix rate: 1500 ms at
    // 48000 Hz gives 72000. A negative start counts as 0, and a start at or past totalSamples
    // falls back to 0.
    std::int64_t sample = static_cast<std::int64_t>(std::max(loopStartMs, 0)) * stream.rate / 1000;
    return sample < stream.totalSamples ? sample : 0;
}

// Source-rate stereo frames into out; fewer than asked only at a real end.
int DecodeSource(OggStream& stream, float* out, int frames, bool loop, int loopStartMs) {
    int produced = 0;
    int holes = 0;
    int emptyLoops = 0;  // loops that brought no sound: a loop region that decodes to nothing
    int right = RightChannel(stream.channels);
    while (produced < frames) {
        float** pcm = nullptr;
        int link = 0;
        long got = ov_read_float(&stream.file, &pcm, frames - produced, &link);
        if (got > 0) {
            for (long i = 0; i < got; ++i) {
                out[(produced + i) * 2] = pcm[0][i];
                // Only the first channel and the right channel reach the stereo output; any other
                // channels are dropped.
                out[(produced + i) * 2 + 1] = pcm[right][i];
            }
            produced += static_cast<int>(got);
            stream.position += got;
            emptyLoops = 0;
            continue;
        }
        // Up to kMaxHolesPerRead holes are skipped in each call. After that, or on end of file or
        // an error, the code either ends or loops.
        if (got == OV_HOLE && ++holes <= kMaxHolesPerRead) continue;
        // A second loop seek with no frames decoded since the last one ends the read, so a loop
        // region that decodes to nothing cannot spin forever.
        if (!loop || ++emptyLoops > 1) break;
        std::int64_t target = LoopSample(stream, loopStartMs);
        // If the seek fails, the read ends short, which the mixer takes as the music's end.
        if (ov_pcm_seek(&stream.file, target) != 0) break;
        stream.position = target;
    }
    return produced;
}

int ReadThroughResampler(OggStream& stream, float* out, int frames, bool loop, int loopStartMs) {
    int produced = 0;
    while (true) {
        produced += ResamplerGet(stream.resampler, out + produced * 2, frames - produced);
        // Once the end is marked, the Get above has already drained the held-back tail, so nothing
        // more can come.
        if (produced == frames || stream.resampler.endFrame >= 0) break;
        int decoded = DecodeSource(stream, stream.scratch.data(), kSourceChunk, loop, loopStartMs);
        ResamplerPut(stream.resampler, stream.scratch.data(), decoded);
        if (decoded < kSourceChunk) ResamplerEnd(stream.resampler);
    }
    return produced;
}

}  // namespace

OggStream::~OggStream() {
    // open is set only after ov_open_callbacks succeeds, so a stream refused during open is never
    // cleared.
    if (open) ov_clear(&file);
}

std::unique_ptr<OggStream> OpenOggStream(std::vector<std::uint8_t>&& bytes) {
    auto stream = std::make_unique<OggStream>();
    stream->bytes = std::move(bytes);
    ov_callbacks callbacks{ReadBytes, SeekBytes, CloseBytes, TellBytes};
    if (ov_open_callbacks(stream.get(), &stream->file, nullptr, 0, callbacks) != 0) return nullptr;
    stream->open = true;
    // Link -1 reports the current link; AllLinksAlike then checks every link against it.
    vorbis_info* info = ov_info(&stream->file, -1);
    // Restart and looping both seek, so an unseekable stream is refused.
    if (!info || !ov_seekable(&stream->file)) return nullptr;
    stream->channels = info->channels;
    stream->rate = info->rate;
    if (stream->channels < 1 || stream->channels > kMaxStreamChannels) return nullptr;
    if (stream->rate < kMinStreamRate || stream->rate > kMaxStreamRate) return nullptr;
    if (!AllLinksAlike(stream->file, stream->channels, stream->rate)) return nullptr;
    stream->totalSamples = ov_pcm_total(&stream->file, -1);
    if (stream->totalSamples <= 0) return nullptr;
    // A stream whose first packets do not decode is refused now rather than played as silence.
    float** pcm = nullptr;
    int link = 0;
    // This trial read moves the decoder forward; RestartOggStream below seeks back to sample 0.
    if (ov_read_float(&stream->file, &pcm, 1, &link) <= 0) return nullptr;
    // At the mix rate the decoder's frames go straight to the mixer and no resampler is built.
    if (stream->rate != kMixRate) {
        stream->resampling = true;
        ResamplerInit(stream->resampler, static_cast<int>(stream->rate));
        // Sized now, so the mixer never allocates while it plays.
        stream->scratch.resize(kSourceChunk * kMixChannels);
        stream->resampler.history.reserve(
            static_cast<std::size_t>(kSourceChunk + 4 * stream->resampler.halfTaps) * 2);
    }
    if (!RestartOggStream(*stream)) return nullptr;
    return stream;
}

bool RestartOggStream(OggStream& stream) {
    // The resampler is reset before the seek so frames from the old position never blend into the
    // new start.
    if (stream.resampling) ResamplerReset(stream.resampler);
    if (ov_pcm_seek(&stream.file, 0) != 0) return false;
    stream.position = 0;
    return true;
}

int ReadOggStream(OggStream& stream, float* out, int frames, bool loop, int loopStartMs) {
    // A request for zero or negative frames returns 0 without touching the decoder.
    if (frames <= 0) return 0;
    if (stream.resampling) return ReadThroughResampler(stream, out, frames, loop, loopStartMs);
    return DecodeSource(stream, out, frames, loop, loopStartMs);
}
