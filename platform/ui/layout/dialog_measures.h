#pragma once
// The first step of laying out a dialog: every control measured once at a font, before anything
// is decided. A control's natural size, the least width that still shows what it holds (its
// widest value, its widest line), and its label's width on one line.
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/layout/dialog_units.h"

namespace platform {

// Spacing and the kinds' own sizes, in dialog units.
namespace spacing {
constexpr int kMargin = 7;
constexpr int kRowGap = 4;
constexpr int kLabelGap = 4;
constexpr int kLabelAboveGap = 2;
constexpr int kColumnGap = 12;
constexpr int kGroupSide = 6;
constexpr int kGroupTop = 3; // below the title line
constexpr int kGroupBottom = 6;
constexpr int kLineHeight = 14;    // edit, combo, button
constexpr int kMinFieldWidth = 40; // what a label column leaves a field of unknown content at the least
constexpr int kMaxColumns = 3;
constexpr int kAutoMinWidth = 150;
constexpr int kAutoMaxWidth = 400;
} // namespace spacing

// What a font gives the layout: its units, the size of a text (wrapped at `wrapWidth` unless that
// is 0), and what a drop-down and a one-line edit take beside their text and a scroll bar's
// width, in pixels.
struct LayoutFont {
    using Measure = std::function<QSize(const QString& text, int wrapWidth)>;
    DialogUnits units;
    Measure measure;
    int comboExtra = 0;
    int scrollExtent = 0;
    int editExtra = 12; // frame, text margins and cursor
    // The widest a page may grow to, past its template, so a text shows whole: the room its
    // window leaves it.
    int room = 1 << 24;
    // The width a page of fixed width is laid out at, at the least: its sheet's, whose pages
    // share one width. 0: its own.
    int width = 0;
    // How much larger than the usual font it is, at least 1: a template in pixels grows by it, and
    // a picture, which keeps its size, may give what its area grew by.
    double grown = 1.0;
};

struct ControlMeasure {
    QSize natural;       // pixels: the template's size where it gives one, else the kind's own
    int least = 0;       // the least width that shows what it holds
    int content = 0;     // the width of its widest value or line, frame included; 0 where unknown
    bool number = false; // its widest value is a number
    QSize label;         // its label on one line; empty where it takes none
    int gives = 0;       // what a picture area may give of its least width for a text at its limit
    int lineWidth = 0;   // a picker's widest line (a name, where filled later) with its frame and arrow
};

class DialogMeasures {
public:
    // The widest text a control holds, by its id; empty where that is not known.
    using Content = std::function<QString(int id)>;

    DialogMeasures(const DialogTemplate& dialog, LayoutFont font, const Content& content);

    const DialogTemplate& Template() const { return dialog_; }
    size_t Count() const { return measures_.size(); }
    const ControlSpec& Spec(int i) const { return dialog_.controls[size_t(i)]; }
    const ControlMeasure& operator[](int i) const { return measures_[size_t(i)]; }
    const DialogUnits& Units() const { return font_.units; }
    int Room() const { return font_.room; }
    int LeastWidth() const { return font_.width; }
    int LineHeight() const { return lineHeight_; }

    // A control's label wrapped at `width` (a word wider than it stays whole).
    QSize LabelSize(int i, int width) const;
    // A static's text, or the tallest of those the program puts there, wrapped at `width`.
    int StaticTextHeight(int i, int width) const;
    // The width a static's text, or the widest of those the program puts there, takes on one line.
    int StaticTextWidth(int i) const;
    // A field's height at `width`: a static's wrapped text, a check box's broken where it is narrower than
    // its one line, else its natural height.
    int FieldHeight(int i, int width) const;
    // The width a control beside another takes: its label, if it has one, and the gaps.
    int AttachedWidth(int i) const;

    static QSize NaturalSize(const ControlSpec& c, const LayoutFont& font);

private:
    QSize TextSize(const char* text, int wrapWidth) const;
    void MeasureContent(int i, const QString& widest);

    const DialogTemplate& dialog_;
    LayoutFont font_;
    int lineHeight_ = 0;
    std::vector<ControlMeasure> measures_;
};

// What kind of part a control plays in a row.
namespace roles {
// Fills the room its row leaves it.
bool Fills(const ControlSpec& c);
// A text of the template's own that may name the control after it.
bool NamesField(const ControlSpec& c);
// Shows several lines: a list, a tree or a multi-line edit.
bool Tall(const ControlSpec& c);
// A tall control of no fixed height: shows more the taller it is.
bool Grows(const ControlSpec& c);
// Holds a value, and so takes a label.
bool IsField(const ControlSpec& c);
// Lines up with the fields where its row leaves it room.
bool AlignsWithFields(const ControlSpec& c);
// Shows its text as a label beside it rather than by itself.
bool TakesLabel(const ControlSpec& c);
// A layout mark, not a control.
bool IsMark(const ControlSpec& c);
} // namespace roles

// A value that reads as another when cut, so a field shows it whole: digits with a sign and a
// point, or hexadecimal digits after "0x".
bool IsNumberText(const QString& text);

// The widest a user may type, in another form, of the numbers a field shows as wide as `shown`:
// a hexadecimal number may be typed in decimal, down to the most negative value of as many bits.
// Empty where there is no other form.
QString WidestOtherForm(const QString& shown);

// The text as shown: "&&" is one ampersand, a single one marks the mnemonic and is not shown.
QString ShownControlText(const char* text);

} // namespace platform
