/*
 * Draws two sprite sheets, a walker of eight frames and a turret of five, and compiles the turret
 * sheet into a sprite as well. Canvas holds the palette indices, Palette gives them their colours,
 * and BmpWriter joins the two into BMP bytes. Write makes the folder and saves the three results,
 * carrying on after a failed save so that each failure gets its own line.
 */
#include "samples/sample_sheets.h"

#include "library/bmp_writer.h"
#include "platform/core/safe_save.h"
#include "spritetools/spriteforge/model/sprite_compiler.h"

#include <array>
#include <cmath>

using namespace library;
using namespace spriteforge::model;

namespace samples {

namespace sample_sheets {

namespace fs = std::filesystem;

namespace {

struct Canvas {
    int width, height;
    std::vector<uint8_t> pixels;
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}
    void Disc(double cx, double cy, double r, uint8_t v)
    {
        // Goes over the whole canvas, so a disc past the border is clipped without a further
        // check. Adding 0.5 measures from pixel centres.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r)
                    pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = v;
    }
    void Line(double x0, double y0, double x1, double y1, double thick, uint8_t v)
    {
        // Stamps 65 discs along the way, so thick is a radius and the stroke is about twice as
        // wide.
        for (int s = 0; s <= 64; ++s)
            Disc(x0 + (x1 - x0) * s / 64, y0 + (y1 - y0) * s / 64, thick, v);
    }
};

// Index 0 transparent black, then ramps of grey, red, green and blue.
std::array<uint8_t, 1024> Palette()
{
    std::array<uint8_t, 1024> t{};
    for (int i = 1; i < 256; ++i) {
        // Index 150 falls in ramp 2, green, with level 64 + 21 * 3 = 127. The highest level is
        // 253, so it fits a byte.
        const int ramp = (i - 1) / 64, level = 64 + ((i - 1) % 64) * 3;
        t[4 * i] = static_cast<uint8_t>(ramp == 0 || ramp == 3 ? level : 0);
        t[4 * i + 1] = static_cast<uint8_t>(ramp == 0 || ramp == 2 ? level : 0);
        t[4 * i + 2] = static_cast<uint8_t>(ramp <= 1 ? level : 0);
    }
    return t;
}

std::vector<uint8_t> Walker()
{
    Canvas c(4 * 32, 2 * 32);
    for (int f = 0; f < 8; ++f) {
        const double ox = (f % 4) * 32, oy = (f / 4) * 32;
        // One full sine wave over eight frames: 0 at frame 0, 6 at frame 2, -6 at frame 6. The
        // legs take opposite signs, and the sheet loops.
        const double swing = std::sin(f * M_PI / 4) * 6;
        c.Disc(ox + 16, oy + 7, 5, 60);                               // head
        c.Line(ox + 16, oy + 12, ox + 16, oy + 21, 3, 100);           // body
        c.Line(ox + 16, oy + 21, ox + 16 + swing, oy + 30, 1.5, 150); // legs
        c.Line(ox + 16, oy + 21, ox + 16 - swing, oy + 30, 1.5, 170);
        c.Line(ox + 16, oy + 14, ox + 16 - swing, oy + 20, 1.2, 230); // arm
    }
    return BmpWriter::Indexed8(c.width, c.height, c.pixels, Palette());
}

std::vector<uint8_t> Turret()
{
    Canvas c(5 * 40, 40);
    for (int f = 0; f < 5; ++f) {
        const double ox = f * 40, angle = f * M_PI / 4; // 12 o'clock round to 6
        c.Disc(ox + 20, 20, 11, 40);
        c.Disc(ox + 20, 20, 6, 120);
        // Up is negative y, hence the minus before the cosine. The barrel reaches 17 + 2.5 pixels
        // from the centre, which keeps it inside its 40-pixel cell.
        c.Line(ox + 20, 20, ox + 20 + std::sin(angle) * 17, 20 - std::cos(angle) * 17, 2.5, 200);
    }
    return BmpWriter::Indexed8(c.width, c.height, c.pixels, Palette());
}

bool Save(const fs::path& path, const std::vector<uint8_t>& bytes, std::ostream& errors)
{
    // Empty bytes count as a failure and never reach SafeSave. A compile that yields no bytes
    // therefore makes Write return false.
    if (!bytes.empty() &&
        platform::SafeSave(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        return true;
    errors << path.string() << ": not written\n";
    return false;
}

} // namespace

bool Write(const fs::path& folder, std::ostream& errors)
{
    const fs::path dir = folder / kFolder;
    std::error_code ec;
    fs::create_directories(dir, ec);
    bool ok = Save(dir / kWalker, Walker(), errors);
    const std::vector<uint8_t> turret = Turret();
    ok &= Save(dir / kTurret, turret, errors);
    SpriteCompileSettings s;
    // Must match the 40-pixel cells that Turret draws, or the sheet would be cut in the wrong
    // places.
    s.frameWidth = s.frameHeight = 40;
    s.animationTime = 10;
    s.name = "turret";
    s.compileFlags = SpriteCompileSettings::kColumnsHalf;
    const SpriteCompiler::Result sprite = SpriteCompiler::Compile(turret, s);
    if (!sprite.error.empty())
        errors << sprite.error << '\n';
    ok &= Save(dir / kTurretSprite, sprite.bytes, errors);
    return ok;
}

// Kept by hand beside Write: a file added there has to be listed here too.
std::vector<std::string> FileNames()
{
    const std::string dir = std::string(kFolder) + "/";
    return {dir + kTurret, dir + kTurretSprite, dir + kWalker};
}

} // namespace sample_sheets

} // namespace samples
