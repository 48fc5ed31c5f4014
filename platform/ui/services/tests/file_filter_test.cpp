/*
 * Checks how a string of names and patterns separated by bars is parsed into FileFilter pairs, and
 * how those pairs become Qt name filters.
 */
#include <gtest/gtest.h>

#include "platform/testing/qt_printers.h"
#include "platform/ui/services/file_filter.h"

namespace platform {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in FileFilter's own
// namespace; inside the unnamed one below it would not be found.
void PrintTo(const FileFilter& f, std::ostream* os)
{
    *os << f.name.toStdString() << " -> " << f.patterns.join(';').toStdString();
}

namespace {

TEST(FileFilterTest, ParsesNameAndPatternPairsUpToTheEmptyPart)
{
    struct Case {
        const char* filter;
        std::vector<FileFilter> parsed;
    };
    const Case cases[] = {
        {"Gearsmith Files (*.itm)|*.itm||", {{"Gearsmith Files (*.itm)", {"*.itm"}}}},
        {"Common Files (*.bmp,*.cfs)|*.BMP;*.CFS|All Files (*.*)|*.*||",
         {{"Common Files (*.bmp,*.cfs)", {"*.BMP", "*.CFS"}}, {"All Files (*.*)", {"*.*"}}}},
        {"A|*.a", {{"A", {"*.a"}}}},                  // no closing bars
        {"A|*.a||B|*.b||", {{"A", {"*.a"}}}},         // nothing after the end
        {"A|*.a|B", {{"A", {"*.a"}}}},                // a name without patterns
        {"A| *.a ; ;*.b |", {{"A", {"*.a", "*.b"}}}}, // blanks and empty patterns
        {"", {}},
        {"||", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(ParseFileFilter(c.filter), c.parsed);
    }
}

TEST(FileFilterTest, QtFiltersCarryThePatternsInParentheses)
{
    // The name keeps its own parentheses; the patterns follow in a second pair, parted by a blank
    // instead of a semicolon.
    EXPECT_EQ(ToQtNameFilters(ParseFileFilter("Common Files (*.bmp,*.cfs)|*.BMP;*.CFS|All Files (*.*)|*.*||")),
              (QStringList{"Common Files (*.bmp,*.cfs) (*.BMP *.CFS)", "All Files (*.*) (*.*)"}));
}

} // namespace
} // namespace platform
