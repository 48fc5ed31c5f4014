#include "samples/sample_sounds.h"

#include "library/wave_format.h"
#include "samples/content/sample_names.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace library;

namespace samples {

namespace {

constexpr uint32_t kRate = 22050;

// Integer arithmetic throughout, so that every machine writes the same bytes.
// A 32-bit phase accumulator: one turn is 2^32.
uint32_t PhaseStep(uint32_t hertz)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(hertz) << 32) / kRate);
}

int Square(uint32_t phase)
{
    return phase < 0x80000000u ? 1000 : -1000;
}

int Triangle(uint32_t phase)
{
    const int p = static_cast<int>(phase >> 22); // 0 to 1023
    return p < 512 ? -1000 + p * 4000 / 512 : 3000 - p * 4000 / 512;
}

int Saw(uint32_t phase)
{
    return static_cast<int>(phase >> 22) * 2000 / 1024 - 1000;
}

// An envelope in thousandths: a short rise, then a fall to nothing at the end.
int Decay(size_t i, size_t count)
{
    const size_t rise = kRate / 200;
    if (i < rise)
        return static_cast<int>(i * 1000 / rise);
    return static_cast<int>((count - i) * 1000 / (count - rise));
}

// A level of +-1000 at full volume times an envelope in thousandths, as an unsigned 8-bit sample.
uint8_t Sample(int level, int envelope, int volume)
{
    const int v = 128 + level * envelope / 1000 * volume / 1000;
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

SampleMember Wave(const char* name, std::vector<uint8_t> samples)
{
    WaveFormat format;
    format.formatTag = WaveFormat::kPcm;
    format.channels = 1;
    format.samplesPerSec = kRate;
    format.avgBytesPerSec = kRate;
    format.blockAlign = 1;
    format.bitsPerSample = 8;
    return {std::string(name) + ".wav", BuildWave(format, samples)};
}

size_t Samples(int milliseconds)
{
    return kRate * static_cast<size_t>(milliseconds) / 1000;
}

// A square wave sweeping down from 1,200 Hz to 300 Hz.
std::vector<uint8_t> Zap()
{
    const size_t n = Samples(250);
    std::vector<uint8_t> out(n);
    uint32_t phase = 0;
    for (size_t i = 0; i < n; ++i) {
        out[i] = Sample(Square(phase), Decay(i, n), 90);
        phase += PhaseStep(static_cast<uint32_t>(1200 - 900 * i / n));
    }
    return out;
}

// Noise, smoothed more and more as it dies away.
std::vector<uint8_t> Boom()
{
    const size_t n = Samples(500);
    std::vector<uint8_t> out(n);
    uint32_t seed = 0x2545F491u;
    int smooth = 0;
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int noise = static_cast<int>(seed >> 22) * 2000 / 1024 - 1000;
        const int keep = 4 + static_cast<int>(12 * i / n);
        smooth += (noise - smooth) / keep;
        out[i] = Sample(std::clamp(smooth * 3, -1000, 1000), Decay(i, n), 110);
    }
    return out;
}

// Two triangle tones a fifth apart, ringing out.
std::vector<uint8_t> Chime()
{
    const size_t n = Samples(400);
    std::vector<uint8_t> out(n);
    uint32_t low = 0, high = 0;
    for (size_t i = 0; i < n; ++i) {
        out[i] = Sample((Triangle(low) * 3 + Triangle(high) * 2) / 5, Decay(i, n), 100);
        low += PhaseStep(880);
        high += PhaseStep(1320);
    }
    return out;
}

// A low sawtooth with its octave, steady, fading in and out.
std::vector<uint8_t> Hum()
{
    const size_t n = Samples(400);
    const size_t fade = Samples(40);
    std::vector<uint8_t> out(n);
    uint32_t base = 0, octave = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t edge = std::min(i, n - i);
        const int envelope = edge < fade ? static_cast<int>(edge * 1000 / fade) : 1000;
        out[i] = Sample((Saw(base) * 2 + Saw(octave)) / 3, envelope, 70);
        base += PhaseStep(110);
        octave += PhaseStep(220);
    }
    return out;
}

// A 70 Hz pulse throbbing eight times a second; loops without a click.
std::vector<uint8_t> Engine()
{
    const size_t n = Samples(500);
    std::vector<uint8_t> out(n);
    uint32_t phase = 0, throb = 0;
    for (size_t i = 0; i < n; ++i) {
        const int level = phase < 0x40000000u ? 1000 : -330;
        const int envelope = 600 + Triangle(throb) * 4 / 10;
        out[i] = Sample(level, envelope, 80);
        phase += PhaseStep(70);
        throb += PhaseStep(8);
    }
    return out;
}

} // namespace

std::vector<SampleMember> SampleItemSounds()
{
    return {Wave(kSampleZap, Zap()), Wave(kSampleBoom, Boom()), Wave(kSampleChime, Chime()), Wave(kSampleHum, Hum())};
}

SampleMember SampleEngineSound()
{
    return Wave(kSampleEngine, Engine());
}

} // namespace samples
