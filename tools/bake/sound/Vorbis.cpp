/*
 * Encodes a take into memory through libsndfile's virtual file calls, then goes over the finished
 * pages and clears what differs from run to run. The bytes reach the callbacks as the user data
 * pointer, so they must outlive the open file.
 */
#include "bake/sound/Vorbis.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <numeric>

namespace {

Value::Bytes& BytesOf(void* file) {
    return *static_cast<Value::Bytes*>(file);
}

// An Ogg file is only ever appended to, so every position is its end.
sf_count_t End(void* file) {
    return std::ssize(BytesOf(file));
}

sf_count_t Append(const void* data, sf_count_t count, void* file) {
    const auto* first = static_cast<const uint8_t*>(data);
    BytesOf(file).insert(BytesOf(file).end(), first, first + count);
    return count;
}

/// The encoder numbers its stream at random, on every page.
void ClearSerialNumbers(Value::Bytes& bytes) {
    constexpr long serialOffset = 14, serialSize = 4, fixedHeaderSize = 27;
    // Steps from page to page, so the bytes must hold whole pages from the start. The last fixed
    // header byte counts the segment sizes that follow, and those add up to the body: 255, 255 and
    // 40 make 550 bytes.
    for (uint8_t* header = bytes.data(); header < bytes.data() + bytes.size();) {
        uint8_t* const segmentSizes = header + fixedHeaderSize;
        uint8_t* const body = segmentSizes + segmentSizes[-1];
        ogg_page page{header, body - header, body, std::accumulate(segmentSizes, body, 0L)};
        std::fill_n(header + serialOffset, serialSize, 0);
        // The checksum covers the serial number, so it is set after that is cleared.
        ogg_page_checksum_set(&page);
        header = body + page.body_len;
    }
}

}  // namespace

Value::Bytes EncodeVorbis(const Take& take) {
    Value::Bytes bytes;
    SF_VIRTUAL_IO io{End, [](sf_count_t, int, void* file) { return End(file); }, nullptr, Append, End};
    SF_INFO format{
        .samplerate = Audio::sampleRate, .channels = Count(take), .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &format, &bytes);
    if (!file) {
        throw Error("a sound cannot be encoded: {}", sf_strerror(nullptr));
    }
    double quality = 0.6;
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The encoder copies what it is given onto its stack.
    constexpr size_t framesAtOnce = 4096;
    // The first signal's length stands for all, so the take must not be empty and its signals must
    // be equally long.
    for (size_t start = 0; start < take.front().size(); start += framesAtOnce) {
        Signal interleaved;
        for (size_t i = start; i < std::min(start + framesAtOnce, take.front().size()); ++i) {
            for (const Signal& signal : take) {
                interleaved.push_back(signal[i]);
            }
        }
        sf_write_float(file, interleaved.data(), std::ssize(interleaved));
    }
    // Closing writes the last pages, so it has to come before the serial numbers are cleared.
    sf_close(file);
    ClearSerialNumbers(bytes);
    return bytes;
}
