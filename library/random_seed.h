#pragma once

namespace library {

// Seeds of the C library's random generator, each fixed, so that a run can be repeated.

void SeedRandomFirst();
void SeedRandomSecond();

} // namespace library
