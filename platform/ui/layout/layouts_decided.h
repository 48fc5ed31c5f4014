#pragma once
// How many layouts the program has decided: what a memo of laid-out windows saves shows here.

namespace platform {

int LayoutsDecided();

} // namespace platform
