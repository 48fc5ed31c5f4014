// Parses arbitrary bytes as a WAV image, then plays whatever it yields through a sound and mixes
// it: neither the parser nor the mixer may touch memory outside their buffers.
#include "library/sound.h"
#include "library/sound_device.h"
#include "library/wave_format.h"

#include <cstdlib>

using namespace library;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> image(data, size);
    WaveFormat format;
    ParseWave(image, format, true);
    auto samples = ParseWave(image, format);
    if (samples && samples->size() > size)
        std::abort();
    // An image that yields samples holds what its head promises, so a reader may refuse one that does not.
    if (samples && WaveImageBytes(image) > size)
        std::abort();

    static SoundDevice device(22050, 8, 2, false, true);
    Sound sound(&device, "fuzz.wav", image, 2, false);
    sound.Play(-300, 2000, false, size % 2 ? 15000 : -5000);
    sound.Play(0, -2000, true, 0);
    uint8_t out[512];
    device.Mixer()->Mix(out, sizeof out / 2);
    sound.PlayPosition(0);
    sound.Stop(-1);
    return 0;
}
