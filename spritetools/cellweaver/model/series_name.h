#pragma once
// The numbered series a chosen frame belongs to: walk012.bmp is frame 12 of "walk" with
// three-digit numbers; sheet.bmp is "sheet" with plain numbers.
#include <string>

namespace cellweaver::model {

struct SeriesName {
    std::string base; // the chosen path without its extension and the digits before it
    int digits = 0;   // the field width of the frame numbers; 0 when there were none

    // The path is taken to end in a four-character extension.
    static SeriesName FromPath(const std::string& path);
    std::string FramePath(int index) const;
    // The output name given, or the base with ".bmp".
    std::string SheetPath(const std::string& outputName = {}) const;
};

} // namespace cellweaver::model
