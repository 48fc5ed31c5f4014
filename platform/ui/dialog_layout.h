#pragma once
// Places the controls of a dialog template, in pixels. A control with a rectangle in the
// template is put there; the others flow top down in labelled rows (label at the left, fields
// aligned in one column), a group box framing its rows, OK and Cancel in a button bar, and the
// rows spread over as many columns (up to three, balanced) as the dialog's height needs. The
// rows pass by the controls that have a rectangle of their own.
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/dialog_units.h"

class QFont;

namespace platform {

struct PlacedControl {
    int index = -1;   // in the template's controls; -1 for a label made for a control
    int labelOf = -1; // for such a label, the index of the control it names
    QRect rect;       // pixels, in the dialog's client area
};

struct DialogLayoutResult {
    QSize size; // the client area
    // Controls and made labels in creation order: template order, each label before its
    // control. Layout marks are left out.
    std::vector<PlacedControl> controls;
};

class DialogLayout {
public:
    // The size of a text in pixels; wrapped at `wrapWidth` unless that is 0.
    using Measure = std::function<QSize(const QString& text, int wrapWidth)>;

    DialogLayout(DialogUnits units, Measure measure);
    // Units and text sizes of a font, and the style's drop-down arrow and scroll bar.
    static DialogLayout ForFont(const QFont& font);

    // The widest text a control holds, by its id (a dialog's bindings answer it); empty where
    // that is not known. A one-line edit of known content is laid out as wide as it, no wider.
    using Content = std::function<QString(int id)>;
    DialogLayout& WithContent(Content content)
    {
        content_ = std::move(content);
        return *this;
    }

    DialogLayoutResult Lay(const DialogTemplate& dialog) const;

    const DialogUnits& Units() const { return units_; }

    // The text as shown: "&&" is one ampersand, a single one marks the mnemonic and is not shown.
    static QString ShownText(const char* text);
    // The controls whose text is shown as a label beside them rather than by themselves.
    static bool TakesLabel(const ControlSpec& control);

private:
    struct Row;
    struct Block;
    struct Context;
    struct Pass; // one run of Lay, step by step

    // A template whose rectangles are pixels (dlg::kPixels).
    DialogLayoutResult LayPixels(const DialogTemplate& dialog) const;
    QSize TextSize(const char* text, int wrapWidth) const;
    QSize NaturalSize(const ControlSpec& c) const;
    int FieldHeight(const ControlSpec& c, int width) const;
    // The width a one-line edit needs for its widest content, in pixels; 0 where that is not known.
    int ContentWidth(const ControlSpec& c) const;
    // A static's text, or the tallest of those the program puts there, wrapped at `width`.
    int StaticTextHeight(const ControlSpec& c, int width) const;
    // The least width that shows a field's content: a drop-down's longest fixed line (a picker
    // 24 characters), a multi-line edit's 30 characters.
    int MinFieldWidth(const ControlSpec& c) const;
    // A row's field at its least width and the controls beside it.
    int LeastRowWidth(const Context& cx, const Row& row) const;
    // The widest of a block's rows at their least width, a group box's sides included.
    int LeastBlockWidth(const Context& cx, const Block& block) const;
    // Whether a row's label goes over its field: asked for, or too long for the label column
    // beside a field at its least width.
    bool LabelGoesAbove(const Context& cx, const Row& row, int labelWidth, int width) const;
    int LabelWidth(const Context& cx, const std::vector<Row>& rows, int width) const;
    int LabelWidthOf(const Context& cx, const Block& block, int width) const;
    int RowHeight(const Context& cx, const Row& row, int labelWidth, int width) const;
    // The width a control beside another takes: its label, if it has one, and the gaps.
    int AttachedWidth(const ControlSpec& c) const;
    int BlockHeight(const Context& cx, const Block& block, int width) const;
    void PlaceRow(const Context& cx, const Row& row, int x, int y, int labelWidth, int width, std::vector<QRect>& rects,
                  std::vector<QRect>& labels) const;
    void PlaceBlock(const Context& cx, const Block& block, int x, int y, int width, std::vector<QRect>& rects,
                    std::vector<QRect>& labels) const;

    DialogUnits units_;
    Measure measure_;
    Content content_;
    double pixelScale_ = 1.0; // of a template in pixels
    int comboExtra_;          // what a drop-down takes beside its text: frame and arrow, in pixels
    int scrollExtent_;        // a scroll bar's width, in pixels
};

} // namespace platform
