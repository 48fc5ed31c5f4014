#pragma once
// Joins a numbered series of BMP frames into one sheet BMP: frame k goes to cell row
// k / columns, cell column k mod columns, each frame upright in its cell; the sheet takes the
// header of the last frame read with its size rewritten and is written bottom row first.
//
// Progress and errors go to the console sink as lines; a failure answers no path after its
// line, and nothing is written.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spritetools/cellweaver/model/series_name.h"

namespace cellweaver::model {

class SheetAssembler {
public:
    using Console = std::function<void(std::string_view)>;

    static constexpr int kAutoSheetWidth = 640;
    static constexpr int kLastIndex = 999999;

    struct Request {
        std::string chosenPath;
        std::string outputName; // empty: the series' base with ".bmp"
        int startIndex = 0;
        int frameCount = 0; // 0: as many as exist
        int autoSheetWidth = kAutoSheetWidth;
        int columns = 0; // 0: as many as fit the automatic width
        // Asked when the sheet's file exists, once frames were found: false keeps it and writes
        // nothing, without a failure. Unset: it is replaced.
        std::function<bool(const std::string& sheetPath)> mayReplace;
    };

    explicit SheetAssembler(Console console) : console_(std::move(console)) {}

    // The output path; none after a failure, or when the sheet there was kept (Error() empty).
    std::optional<std::string> AssembleFrames(const Request& request);
    int FramesAdded() const { return added_; }
    // The console line of the last failure, without its line end; empty after a success.
    const std::string& Error() const { return error_; }

private:
    void Write(const std::string& text) const { console_(text); }
    bool Fail(const std::string& line);

    Console console_;
    int added_ = 0;
    std::string error_;
};

} // namespace cellweaver::model
