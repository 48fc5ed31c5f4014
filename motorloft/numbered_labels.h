#pragma once
// The labels of a row of numbered controls ("Terrain 0" to "Terrain 15", "Limit 1" to
// "Limit 30"), made at compile time so that a control table can point at them.
#include <array>
#include <cstddef>

namespace motorloft {

template <size_t Count, size_t Width>
struct NumberedLabels {
    std::array<std::array<char, Width>, Count> texts{};

    constexpr const char* operator[](size_t i) const { return texts[i].data(); }
};

// `prefix` followed by first, first + 1, ... in decimal.
template <size_t Count, size_t Width>
constexpr NumberedLabels<Count, Width> MakeNumberedLabels(const char* prefix, int first)
{
    NumberedLabels<Count, Width> labels;
    for (size_t i = 0; i < Count; ++i) {
        auto& text = labels.texts[i];
        size_t n = 0;
        for (const char* p = prefix; *p; ++p) {
            text[n++] = *p;
        }
        int number = first + int(i);
        char digits[12]{};
        size_t d = 0;
        do {
            digits[d++] = char('0' + number % 10);
            number /= 10;
        } while (number > 0);
        while (d > 0) {
            text[n++] = digits[--d];
        }
        text[n] = '\0';
    }
    return labels;
}

} // namespace motorloft
