#pragma once
// WAV (RIFF "WAVE") images: the PCM format and the sample data.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace library {

class ResourceModule;

// The format block of a WAV file's "fmt " chunk.
struct WaveFormat {
    static constexpr uint16_t kPcm = 1;

    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t cbSize = 0; // 0 when the chunk does not hold it
};

// Walks the chunks of a WAV image and answers a copy of its sample data (the last "data" chunk),
// or nothing when the image is not a RIFF "WAVE", holds no data chunk or has a "fmt " chunk too
// short for the format. Every "fmt " chunk read fills `format`; with `formatOnly` the walk stops
// at the first one and answers nothing. A chunk that runs past the end of the image ends the
// walk unread.
std::optional<std::vector<uint8_t>> ParseWave(std::span<const uint8_t> image, WaveFormat& format,
                                              bool formatOnly = false);

// What WaveImageBytes needs to see of a WAV file: room for the chunks that come before the data.
inline constexpr size_t kWaveHeadBytes = 4096;
// How long a WAV file whose first bytes are `head` must be for ParseWave to reach its sample data:
// the end of the first "data" chunk the head shows; the head's own length when it shows none,
// and 0 for a head that is no RIFF "WAVE".
uint64_t WaveImageBytes(std::span<const uint8_t> head);

// A WAV image in the common layout: a 16-byte "fmt " chunk of `format` (block align and bytes per
// second as given) followed by the "data" chunk, padded to an even size.
std::vector<uint8_t> BuildWave(const WaveFormat& format, std::span<const uint8_t> data);

// The WAV image of a sound's source: the file `path` names when it exists (at most `limit` bytes of
// it; read whole, a file shorter than its first data chunk promises is refused from its head),
// otherwise the module's "WAVE" resource `resourceId` (the program's own resources for a null
// module). Nothing when neither exists or the file cannot be read.
std::optional<std::vector<uint8_t>> LoadWaveImage(const ResourceModule* module, int resourceId, const std::string& path,
                                                  size_t limit = SIZE_MAX);

// The rate, bits and channels of a WAV file (its first 4,096 bytes) when `path` names an existing
// file, otherwise of the module's "WAVE" resource `resourceId` (the program's own resources for a
// null module). False only when neither exists; a file that holds no format gives zeros.
bool ReadWaveFormat(const ResourceModule* module, int resourceId, const std::string& path, int32_t* rate, int32_t* bits,
                    int32_t* channels);

} // namespace library
