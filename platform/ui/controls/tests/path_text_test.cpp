/*
 * Checks how a path is shortened to a pixel width while its file name stays readable. The first
 * test calls the fitting function directly, with widths measured from the font in use, so it
 * depends on no fixed font size. The second gives the same kind of text to a label and a group
 * box, then resizes the label to see the text fitted again from the full path.
 */
#include "platform/ui/controls/path_text.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include "platform/testing/ui_test.h"

namespace platform {
namespace {

using testing_support::UiTest;

const QString kPath = QStringLiteral("/home/designer/projects/kestrion/a-long-folder-name/another-folder/items.itm");

class PathTextTest : public UiTest {};

TEST_F(PathTextTest, TheFileNameShowsAtEveryWidth)
{
    const QFontMetrics metrics(QApplication::font());
    const QString before = QStringLiteral("Item Id's from file ");
    // The exact width of the full text counts as fitting; one pixel less, the first width in the
    // loop below, must already elide.
    const int whole = metrics.horizontalAdvance(before + kPath);
    EXPECT_EQ(FittedPathText(metrics, before, kPath, whole, false), before + kPath) << "whole where it fits";
    for (int width : {whole - 1, whole / 2, metrics.horizontalAdvance(before + QStringLiteral("\u2026items.itm"))}) {
        const QString shown = FittedPathText(metrics, before, kPath, width, false);
        SCOPED_TRACE(shown.toStdString());
        EXPECT_LE(metrics.horizontalAdvance(shown), width);
        EXPECT_TRUE(shown.startsWith(before)) << "the words before it";
        // The ellipsis may stop before the last slash or swallow it, so both endings are accepted.
        EXPECT_TRUE(shown.endsWith(QStringLiteral("/items.itm")) || shown.endsWith(QStringLiteral("\u2026items.itm")));
        EXPECT_TRUE(shown.contains(QStringLiteral("\u2026"))) << "elided in the middle";
        // At half the full width or more, the path must still begin with its slash; only narrower
        // widths may lose the start.
        EXPECT_TRUE(shown.startsWith(before + QStringLiteral("/")) || width < whole / 2) << "its start kept";
    }
    // Too narrow for the words and the name: the name on a line of its own where the text wraps...
    const int narrow = metrics.horizontalAdvance(QStringLiteral("items.itm")) + 30;
    // The width holds the name and 30 pixels more. With wrapping on, the words lose their trailing
    // space and a line break takes its place.
    const QString wrapped = FittedPathText(metrics, before, kPath, narrow, true);
    EXPECT_TRUE(wrapped.startsWith(before.trimmed() + QLatin1Char('\n'))) << wrapped.toStdString();
    EXPECT_TRUE(wrapped.endsWith(QStringLiteral("items.itm"))) << wrapped.toStdString();
    // ... else the words give way to the name.
    const QString oneLine = FittedPathText(metrics, before, kPath, narrow, false);
    EXPECT_TRUE(oneLine.endsWith(QStringLiteral("items.itm"))) << oneLine.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(oneLine), narrow);
}

TEST_F(PathTextTest, ALabelAndACaptionKeepTheNameAsTheyAreResizedWithTheWholePathAsTooltip)
{
    // The window owns both children and destroys them as the test ends.
    QWidget window;
    auto* label = new QLabel(&window);
    label->setWordWrap(true);
    label->setGeometry(0, 0, 150, 40);
    auto* group = new QGroupBox(&window);
    group->setGeometry(0, 50, 200, 60);
    // The line break at the end gives the path its own line, so the words take no width from it.
    const QString before = QStringLiteral("Available skills/attributes in file:\n");
    ShowPathText(label, before, kPath);
    ShowPathText(group, QStringLiteral("Inventory Assignments - Item Id's from file "), kPath);
    window.show();

    EXPECT_TRUE(label->text().startsWith(before)) << label->text().toStdString();
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("/items.itm"))) << label->text().toStdString();
    EXPECT_EQ(label->toolTip(), before + kPath);
    EXPECT_TRUE(group->title().endsWith(QStringLiteral("items.itm"))) << group->title().toStdString();
    EXPECT_EQ(group->toolTip(), QStringLiteral("Inventory Assignments - Item Id's from file ") + kPath);

    // Qt delivers the resize event to a visible widget within the call, so the text can be checked
    // at once.
    label->resize(1000, 40);
    EXPECT_EQ(label->text(), before + kPath) << "whole once there is room";
    label->resize(120, 40);
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("/items.itm"))) << label->text().toStdString();
    // Takes what follows the last line break, the path line, since only that has to fit in 120
    // pixels.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text().section(QLatin1Char('\n'), -1)), 120);

    // Another text the program gives it stays as given.
    label->setText(QStringLiteral("No skill file"));
    // Growing from 120 to 300 is the kind of change that refitted the path above, so it would show
    // if the old path were put back.
    label->resize(300, 40);
    EXPECT_EQ(label->text(), QStringLiteral("No skill file"));
}

} // namespace
} // namespace platform
