/*
 * Manages a display's palette and its hold on the device. LoadPalette gathers 256 colours and
 * hands them to CreatePalette, which stores them in palette_ and lets AttachPalette pass them to
 * the drawing surface and the primary. These steps are virtual, so a derived display can extend
 * them. TakeDevice has to succeed first, because no palette is stored without device_. On 8-bit
 * displays BrightnessTable reads the stored colours back through GetPaletteEntries.
 */
#include "library/display.h"

#include "library/bmp_color_table.h"
#include "library/display_device.h"
#include "library/message_box.h"
#include "library/message_sink.h"
#include "library/pixel_format.h"
#include "library/resource_module.h"
#include "platform/core/path_resolver.h"
#include "platform/core/regular_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace library {

namespace {

// A BMP's headers and colour table lie at its start; the pixels after them are not needed.
constexpr size_t kPaletteReadLimit = 64 * 1024;

// The index holds red in its top three bits, green in the next three and blue in the low two, each
// stretched to 0 to 255. Index 37 (001 001 01) gives red 36, green 36 and blue 85.
std::array<PaletteColor, 256> ColourCube()
{
    std::array<PaletteColor, 256> cube;
    for (int i = 0; i < 256; ++i) {
        cube[i] =
            PaletteColor{static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7), static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7),
                         static_cast<uint8_t>((i & 3) * 85), kPaletteNoCollapse};
    }
    return cube;
}

bool ReadStart(const std::filesystem::path& file, std::vector<uint8_t>& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(platform::OpenRegularFileStream(file), &std::fclose);
    if (!in)
        return false;
    bytes.resize(kPaletteReadLimit);
    // Trims the buffer to what was read, so a short or empty file still counts as success; only a
    // read error gives false.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in.get()));
    return !std::ferror(in.get());
}

// Entries from table.count upwards keep their colours: a table of 16 replaces entries 0 to 15 and
// leaves the rest of the cube. The count must not exceed 256.
void ApplyTable(std::array<PaletteColor, 256>& entries, const BmpColorTable& table)
{
    for (int i = 0; i < table.count; ++i) {
        const uint32_t c = table.colors[i];
        entries[i] = PaletteColor{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c),
                                  kPaletteNoCollapse};
    }
}

// The 64-bit product cannot overflow, and the result is clamped before narrowing: 200 at 1500 per
// mille gives 300, stored as 255.
uint8_t Scale(int value, int perMille)
{
    return static_cast<uint8_t>(std::clamp<int64_t>(int64_t{value} * perMille / 1000, 0, 255));
}

} // namespace

void ShowDisplayError(const char* text)
{
    ShowMessageBox(text, "Error", MessageIcon::Warning);
}

Display::~Display() = default;

bool Display::TakeDevice(std::shared_ptr<DisplayDevice> shared)
{
    device_ = shared ? std::move(shared) : DisplayDevice::Create();
    if (!device_)
        ShowDisplayError(kNoDeviceMessage);
    return device_ != nullptr;
}

void Display::AttachPalette()
{
    // Returns quietly while a part is absent, so a palette can be stored before there is a drawing
    // surface and attached by a later call.
    if (!device_ || !palette_ || !buffer_)
        return;
    std::array<uint32_t, 256> colours;
    for (int i = 0; i < 256; ++i)
        colours[i] = uint32_t{(*palette_)[i].red} << 16 | uint32_t{(*palette_)[i].green} << 8 | (*palette_)[i].blue;
    buffer_->SetPalette(colours);
    if (primary_ && primary_->Buffer()) {
        primary_->Buffer()->SetPalette(colours);
        // A new palette recolours an 8-bit picture at once.
        if (primary_->Buffer()->BytesPerPixel() == 1)
            primary_->ShowAll();
    }
}

void Display::CreatePalette(std::span<const PaletteColor, 256> entries)
{
    palette_.reset();
    if (!device_)
        return;
    palette_.emplace();
    std::copy(entries.begin(), entries.end(), palette_->begin());
    AttachPalette();
}

void Display::LoadPalette(const ResourceModule* module, int resourceId, const std::string& path)
{
    palette_.reset();
    std::array<PaletteColor, 256> entries = ColourCube();
    std::filesystem::path file;
    if (!path.empty() && platform::FindFile({}, path, &file)) {
        std::vector<uint8_t> bytes;
        BmpColorTable table;
        // Stands until Read replaces it, so a file that fails to read is reported like a damaged
        // one.
        table.status = BmpColorTable::Status::Malformed;
        if (ReadStart(file, bytes))
            table = BmpColorTable::Read(bytes, true);
        if (table.status == BmpColorTable::Status::Malformed)
            ReportMessage("The bitmap %s is damaged: its colours were not used.", path.c_str());
        ApplyTable(entries, table);
    } else if (module) {
        if (auto resource = module->Find("BITMAP", resourceId)) {
            const BmpColorTable table = BmpColorTable::Read(*resource, false);
            if (table.status == BmpColorTable::Status::Malformed)
                ReportMessage("The bitmap resource %d is damaged: its colours were not used.", resourceId);
            ApplyTable(entries, table);
        }
    } else if (path.empty()) {
        // The old palette is already gone here. A path that was given but not found, with no
        // module, does not come this way and gets the plain colour cube.
        return;
    }
    CreatePalette(entries);
}

void Display::GetPaletteEntries(std::span<PaletteColor, 256> out)
{
    if (palette_)
        std::copy(palette_->begin(), palette_->end(), out.begin());
    else
        std::fill(out.begin(), out.end(), PaletteColor{});
}

void Display::BrightnessTable(std::span<uint8_t, 256> out, int perMille)
{
    switch (PixelFormat()) {
    case kPixelFormat8: {
        std::array<PaletteColor, 256> entries;
        GetPaletteEntries(entries);
        for (int i = 0; i < 256; ++i) {
            // Packs red into the low byte and blue into the third, the reverse of the 0x00RRGGBB
            // order used in AttachPalette.
            const int32_t colorref = Scale(entries[i].red, perMille) | Scale(entries[i].green, perMille) << 8 |
                Scale(entries[i].blue, perMille) << 16;
            out[i] = static_cast<uint8_t>(ColorToPixel(colorref));
        }
        break;
    }
    case kPixelFormat24:
    case kPixelFormat32:
        for (int i = 0; i < 256; ++i)
            out[i] = Scale(i, perMille);
        break;
    default: break;
    }
}

} // namespace library
