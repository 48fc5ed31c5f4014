/*
 * Takes WAV images apart, builds them, and fetches them from a file or a module's resources.
 * LoadWaveImage finds the bytes, ParseWave walks their chunks for format and samples, and
 * ReadWaveFormat joins the two over a short head. WaveImageBytes takes the same chunk steps over a
 * head alone, so a change to one walk has to be made in the other.
 */
#include "library/wave_format.h"

#include "library/resource_module.h"
#include "platform/core/byte_reader.h"
#include "platform/core/path_resolver.h"

#include <cstring>
#include <new>

namespace library {

std::optional<std::vector<uint8_t>> ParseWave(std::span<const uint8_t> image, WaveFormat& format, bool formatOnly)
{
    // The length test comes first so that both compares stay inside the image.
    if (image.size() < 12 || std::memcmp(image.data(), "RIFF", 4) != 0 || std::memcmp(image.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    platform::ByteReader r(image);
    r.Seek(4);
    // The stored size leaves out the eight bytes before the WAVE id. The sum is 64-bit so that a
    // size near the 32-bit limit cannot wrap to a small end.
    const uint64_t riffEnd = 8 + static_cast<uint64_t>(r.U32());

    std::optional<std::vector<uint8_t>> data;
    size_t pos = 12;
    while (pos < riffEnd && pos + 8 <= image.size()) {
        const uint8_t* id = image.data() + pos;
        r.Seek(pos + 4);
        const uint32_t size = r.U32();
        const size_t body = pos + 8;
        // The loop condition has shown that body is within the image, so this subtraction cannot
        // wrap.
        if (size > image.size() - body)
            break;
        const uint8_t* p = image.data() + body;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (size < 16)
                return std::nullopt;
            platform::ByteReader f(p, size);
            WaveFormat w;
            w.formatTag = f.U16();
            w.channels = f.U16();
            w.samplesPerSec = f.U32();
            w.avgBytesPerSec = f.U32();
            w.blockAlign = f.U16();
            w.bitsPerSample = f.U16();
            w.cbSize = size >= 18 ? f.U16() : 0;
            format = w;
            if (formatOnly)
                return std::nullopt;
        } else if (std::memcmp(id, "data", 4) == 0) {
            try {
                data.emplace(p, p + size);
            } catch (const std::bad_alloc&) {
                return std::nullopt;
            }
        }
        // Chunks are padded to an even size.
        pos = body + size + (size & 1);
    }
    return data;
}

uint64_t WaveImageBytes(std::span<const uint8_t> head)
{
    if (head.size() < 12 || std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "WAVE", 4) != 0)
        return 0;
    platform::ByteReader r(head);
    r.Seek(4);
    const uint64_t riffEnd = 8 + static_cast<uint64_t>(r.U32());
    // The chunks as ParseWave walks them, as far as the head shows their heads.
    uint64_t pos = 12;
    while (pos < riffEnd && pos + 8 <= head.size()) {
        r.Seek(static_cast<size_t>(pos + 4));
        const uint32_t size = r.U32();
        // The size is added without being held against the head, since the data normally reaches
        // past it. With a 16-byte format chunk the data chunk starts at 36, so 1000 sample bytes
        // give 36 + 8 + 1000 = 1044.
        if (std::memcmp(head.data() + pos, "data", 4) == 0)
            return pos + 8 + size;
        pos += 8 + uint64_t{size} + (size & 1);
    }
    return head.size();
}

std::vector<uint8_t> BuildWave(const WaveFormat& format, std::span<const uint8_t> data)
{
    const uint32_t dataSize = static_cast<uint32_t>(data.size());
    const uint32_t padded = dataSize + (dataSize & 1);
    platform::ByteWriter w;
    w.Bytes("RIFF", 4);
    // The WAVE id, the format chunk with its head, and the data chunk with its head and padding: 3
    // sample bytes give 4 + 8 + 16 + 8 + 4 = 40, for an image of 48 bytes.
    w.U32(4 + 8 + 16 + 8 + padded);
    w.Bytes("WAVE", 4);
    w.Bytes("fmt ", 4);
    w.U32(16);
    w.U16(format.formatTag);
    w.U16(format.channels);
    w.U32(format.samplesPerSec);
    w.U32(format.avgBytesPerSec);
    w.U16(format.blockAlign);
    w.U16(format.bitsPerSample);
    w.Bytes("data", 4);
    // The chunk's size leaves out the pad byte, although the RIFF size above counts it.
    w.U32(dataSize);
    w.Bytes(data.data(), data.size());
    w.Zeros(padded - dataSize);
    return std::move(w.bytes());
}

std::optional<std::vector<uint8_t>> LoadWaveImage(const ResourceModule* module, int resourceId, const std::string& path,
                                                  size_t limit)
{
    std::filesystem::path file;
    if (!path.empty() && platform::FindFile({}, path, &file)) {
        // Read whole, the file must hold the data its head places; a part of it is read as it is.
        std::vector<uint8_t> bytes;
        const bool read = limit == SIZE_MAX
            ? platform::ReadFileAfterHead(file, bytes, UINT64_MAX, kWaveHeadBytes, WaveImageBytes)
            : platform::ReadFileExtent(file, bytes, UINT64_MAX, limit, [](auto) { return uint64_t{0}; });
        // A file that was found but not read ends the load; the resource is no substitute for it.
        if (!read)
            return std::nullopt;
        return bytes;
    }
    auto resource = (module ? *module : ResourceModule::Program()).Find("WAVE", resourceId);
    if (!resource)
        return std::nullopt;
    return std::vector<uint8_t>(resource->begin(), resource->end());
}

bool ReadWaveFormat(const ResourceModule* module, int resourceId, const std::string& path, int32_t* rate, int32_t* bits,
                    int32_t* channels)
{
    auto image = LoadWaveImage(module, resourceId, path, 4096);
    if (!image)
        return false;
    WaveFormat format;
    // The answer is dropped because the format comes back through the reference. It stays all
    // zeros when the walk meets no format chunk within the bytes loaded.
    ParseWave(*image, format, true);
    *rate = static_cast<int32_t>(format.samplesPerSec);
    *bits = format.bitsPerSample;
    *channels = format.channels;
    return true;
}

} // namespace library
