/*
 * Splits a chosen path into base and number width, and builds frame and sheet paths from them.
 */
#include "spritetools/cellweaver/model/series_name.h"

#include <cctype>
#include <cstdio>

namespace cellweaver::model {

namespace {

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

SeriesName SeriesName::FromPath(const std::string& path)
{
    SeriesName name;
    if (path.size() < 4) {
        name.base = path;
        return name;
    }
    // For walk012.bmp end is 7 and start stops at 4, giving base walk and 3 digits.
    size_t end = path.size() - 4;
    size_t start = end;
    while (start > 0 && IsDigit(path[start - 1]))
        --start;
    name.base = path.substr(0, start);
    name.digits = static_cast<int>(end - start);
    return name;
}

std::string SeriesName::FramePath(int index) const
{
    char number[32];
    // Width 3 turns 7 into 007; 1000 is not cut, and width 0 pads nothing.
    std::snprintf(number, sizeof number, "%0*d", digits, index);
    return base + number + ".bmp";
}

std::string SeriesName::SheetPath(const std::string& outputName) const
{
    return outputName.empty() ? base + ".bmp" : outputName;
}

} // namespace cellweaver::model
