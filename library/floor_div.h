#pragma once
// Integer division rounding towards minus infinity, for coordinates left of or above the origin.
#include <concepts>
#include <type_traits>

namespace library {

template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> FloorDiv(A a, B b)
{
    using T = std::common_type_t<A, B>;
    const T x = a, y = b;
    return x / y - (x % y != 0 && (x < 0) != (y < 0));
}

} // namespace library
