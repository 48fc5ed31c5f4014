// Any text loads; after one load and save, loading and saving again gives the same text.
#include "tuneloft/model/config_model.h"

#include <cstdlib>
#include <string_view>

using namespace tuneloft::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ConfigModel first;
    first.LoadText(text);
    // Every key can be walked to and found again by its names. A loaded value never holds a
    // control character, so the default below means the lookup failed.
    for (int32_t i = 0; i < first.SectionCount(); ++i) {
        for (int32_t j = 0; j < first.SectionKeyCount(i); ++j) {
            const ConfigKey& key = first.KeyAt(i, j);
            if (first.GetString(first.SectionAt(i).name, key.name, "\x01", 4096) == "\x01")
                std::abort();
        }
    }
    std::string saved = first.SaveText();

    ConfigModel second;
    second.LoadText(saved);
    if (second.SaveText() != saved)
        std::abort();
    return 0;
}
