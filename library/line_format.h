#pragma once
// Writes record lines from their printf-style format strings: every "%d" or "%s" takes the next
// argument, which knows how it is written (a number in decimal, a text fitted to its field, a
// graphic or sound reference in its text form, a list of numbers joined by commas).
#include "library/graphic_ref.h"
#include "library/number_text.h"
#include "library/sound_ref.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace library {

class LineArg {
public:
    template <std::integral T>
    LineArg(T value) : kind_(Kind::kInt)
                     , int_(static_cast<int64_t>(value))
    {
    }
    LineArg(const GraphicRef& ref) : kind_(Kind::kGraphic), graphic_(&ref) {}
    LineArg(const SoundRef& ref) : kind_(Kind::kSound), sound_(&ref) {}
    template <size_t N>
    LineArg(const std::array<int32_t, N>& values) : kind_(Kind::kList32)
                                                  , list_(values.data())
                                                  , count_(N)
    {
    }
    template <size_t N>
    LineArg(const std::array<int16_t, N>& values) : kind_(Kind::kList16)
                                                  , list_(values.data())
                                                  , count_(N)
    {
    }

    // A text in quotes (the format holds the quotes), fitted to a field of `width` bytes.
    static LineArg Text(std::string_view text, size_t width) { return LineArg(Kind::kText, text, width); }
    // A name written without quotes, fitted to a field of `width` bytes.
    static LineArg Name(std::string_view text, size_t width) { return LineArg(Kind::kName, text, width); }
    // Text already in its written form.
    static LineArg Raw(std::string_view text) { return LineArg(Kind::kRaw, text, 0); }

    void AppendTo(std::string& out) const;

private:
    enum class Kind { kInt, kText, kName, kRaw, kGraphic, kSound, kList16, kList32 };
    LineArg(Kind kind, std::string_view text, size_t width) : kind_(kind), text_(text), width_(width) {}

    Kind kind_;
    int64_t int_ = 0;
    std::string_view text_;
    size_t width_ = 0;
    const GraphicRef* graphic_ = nullptr;
    const SoundRef* sound_ = nullptr;
    const void* list_ = nullptr;
    size_t count_ = 0;
};

// Appends `format` with each "%d" and "%s" replaced by the next argument.
void AppendFormat(std::string& out, std::string_view format, std::initializer_list<LineArg> args);

} // namespace library
