#pragma once
// The refusal of a comma in the texts the kind pages' lines hold without quotes.

namespace propwright {

// Refused where it is typed, with kUnquotedRefusal.
inline constexpr const char* kUnquotedRefused = ",";
inline constexpr const char* kUnquotedRefusal = "This text cannot hold a comma.";

} // namespace propwright
