#pragma once
// The rules of the layout check. Each looks at what one window shows at one font, as the user
// sees it, and names every place the window breaks it; none knows of exceptions.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

#include "platform/ui/layout/dialog_template.h"

namespace platform::testing_support {

// A control of the window, or the label the layout made to name one.
struct ShownControl {
    const ControlSpec* spec = nullptr;
    bool label = false;
    QRect rect; // in the window's client area
    bool hidden = false;
    // What it shows, mnemonics taken out: a label's, static's, button's or caption's text now
    // and those the program puts there in turn.
    QStringList texts;
    // A drop-down's lines: its fixed ones and those it was filled with; none for a list the
    // program fills from files later.
    QStringList lines;
    // A one-line edit's widest value: what its binding can bring or what it holds, the wider;
    // `bound` where a binding says what it can bring.
    QString widest;
    bool bound = false;
};

struct ShownPage {
    QFont font;
    QSize size;         // the client area, in pixels
    QSize sheet;        // the sheet's page area, in pixels; empty for a window of its own
    int room = 1 << 24; // the widest the window may grow to: the room its host leaves it
    // In the order they were made: a made label just before its control.
    std::vector<ShownControl> controls;
};

// A number that does not fit its field: an edit narrower than the widest value it can show.
QStringList ValuesCut(const ShownPage& page);
// A text edit narrower than the widest text its binding brings (its limit in ordinary letters),
// where the window could grow by what it lacks and stay within the room its host leaves it.
QStringList TextsAtTheirLimitCut(const ShownPage& page);
// A drop-down narrower than its widest line; a picker filled from files later, than a name of
// 24 characters.
QStringList PickersNarrowerThanTheirLines(const ShownPage& page);
// A drop-down more than a few characters wider than its widest line (a name of 24 characters
// where the program fills it later) and than its template makes it: a form keeps a combo box at
// its size hint.
QStringList PickersFarWiderThanTheirLines(const ShownPage& page);
// A field that takes the room its row leaves (a slider, a list, a tree, a multi-line edit), the
// last on its line inside a group box, ending short of the group's side by more than twice the
// room the group leaves at its left: what a group holds follows the group's width.
QStringList HolesInsideGroups(const ShownPage& page);
// A label, static text, check box or radio button over more lines than one where the free room
// beside it (up to the next control on its line, its group's side or the page's) holds it on one.
QStringList TextsWrappedBesideFreeRoom(const ShownPage& page);
// A label, static, button, check box, radio button or group caption whose text does not fit
// (a wrapping text, not in its height).
QStringList TextsCut(const ShownPage& page);
// An edit more than four characters wider than the widest value its binding brings, while
// something is cut.
QStringList FieldsWiderThanTheirContentWhileAnotherIsCut(const ShownPage& page);
// A control with no room, outside the window, below the top of the help line (a dialog's button
// bar under it aside) or past the side of a help line that has its row to itself; a page larger
// than its sheet.
QStringList ControlsPastThePageOrHelpLine(const ShownPage& page);
// A hidden control whose place nothing takes while controls stand under it; a label shown for a
// hidden control.
QStringList HolesLeftByHiddenControls(const ShownPage& page);
// A label beside a one-line field whose text is not on the field's centre line.
QStringList LabelsOffTheirFieldsCentreLine(const ShownPage& page);
// A field named at its left that starts right of its name's text and of the fields whose names
// start where its name does, and where none of them starts, leaving a hole between.
QStringList FieldsApartFromTheirColumn(const ShownPage& page);
// Number fields that start at one left edge, a column, in different widths (a field with arrows
// beside it aside).
QStringList NumbersOfOneColumnInDifferentWidths(const ShownPage& page);
// Rows side by side, one labelled over its field and the other at its field's left.
QStringList RowsSideBySidePlacedDifferently(const ShownPage& page);
// A one-line edit or a closed drop-down taller than two lines of text.
QStringList OneLineFieldsTallerThanALine(const ShownPage& page);
// A multi-line edit smaller than three lines of 30 characters.
QStringList CrampedMultiLineEdits(const ShownPage& page);
// Two shown controls that overlap, other than a group box round what it holds.
QStringList OverlappingControls(const ShownPage& page);
// A help line that cannot show two lines.
QStringList ShortHelpLines(const ShownPage& page);

// One window at the default font and at the larger one: a label at its field's left at one and
// over it at the other, where the larger font leaves it room to stand as at the default one.
QStringList LabelsPlacedOtherwiseAtTheLargerFont(const ShownPage& normal, const ShownPage& large);

// A sheet as its view shows it: its window's width, the width its frame gives a page, and each
// page's caption and width.
struct ShownSheet {
    QString caption;
    int width = 0;
    int pageArea = 0;
    std::vector<std::pair<QString, int>> pages;
};

// The sheets a view shows at one place, one at a time, and the width of that place: its widest
// pane.
struct ShownView {
    int paneWidth = 0;
    std::vector<ShownSheet> sheets;
};

// A page that ends short of its sheet's page area, and a sheet short of its view's panes: each
// leaves a band beside it that changes as the user turns the pages or the records.
QStringList PagesShortOfTheirSheetOrView(const ShownView& view);

struct LayoutRule {
    const char* name;
    QStringList (*faults)(const ShownPage& page);
};
// Every rule, in the order the check reports them.
std::span<const LayoutRule> LayoutRules();
// The faults of every rule, each headed by its rule's name.
QStringList BrokenRules(const ShownPage& page);

// The text as shown: "&&" is one ampersand, a single one marks the mnemonic and is not shown.
QString WithoutMnemonics(const QString& text);

} // namespace platform::testing_support
