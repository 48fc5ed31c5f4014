#pragma once
// Places the controls of a dialog template, in pixels, in three steps: every control measured
// once at the font (DialogMeasures), what goes where decided from those measurements alone
// (DecideLayout), and the controls put there (PlaceControls). A control with a rectangle in the
// template is put there; the others flow top down in labelled rows (label at the left, fields
// aligned in one column), a group box framing its rows, OK and Cancel in a button bar, and the
// rows spread over as many columns (up to three, balanced) as the dialog's height needs.
#include <QString>
#include <algorithm>
#include <functional>

#include "platform/ui/layout/dialog_measures.h"
#include "platform/ui/layout/dialog_placement.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/layout/dialog_units.h"

class QFont;

namespace platform {

class DialogLayout {
public:
    // The size of a text in pixels; wrapped at `wrapWidth` unless that is 0.
    using Measure = LayoutFont::Measure;

    DialogLayout(DialogUnits units, Measure measure);
    // Units and text sizes of a font, and the style's drop-down arrow and scroll bar.
    static DialogLayout ForFont(const QFont& font);

    // The widest text a control holds, by its id (a dialog's bindings answer it); empty where
    // that is not known. A one-line edit of known content is laid out as wide as it, no wider,
    // and never narrower.
    using Content = DialogMeasures::Content;
    DialogLayout& WithContent(Content content)
    {
        content_ = std::move(content);
        return *this;
    }

    // The widest in pixels the dialog may grow past its template so a text shows whole: the room
    // its host leaves it. Without it (or 0), no bound: the layout never reads the screen, its
    // host hands it the room.
    DialogLayout& WithRoom(int room)
    {
        if (room > 0) {
            font_.room = room;
        }
        return *this;
    }

    // The width in pixels a dialog of fixed width is laid out at, at the least, as if it had
    // grown that far: what stands against its right margin keeps to it (0: its own width).
    DialogLayout& WithWidth(int width)
    {
        font_.width = std::max(width, 0);
        return *this;
    }

    DialogLayoutResult Lay(const DialogTemplate& dialog) const;

    // What a one-line edit of the application's style takes beside its text: the frame round
    // its contents, the text margins, the edit's own room each side and the cursor.
    static int EditRoom(const QFont& font);

    const DialogUnits& Units() const { return font_.units; }

    // The text as shown: "&&" is one ampersand, a single one marks the mnemonic and is not shown.
    static QString ShownText(const char* text) { return ShownControlText(text); }
    // The controls whose text is shown as a label beside them rather than by themselves.
    static bool TakesLabel(const ControlSpec& control) { return roles::TakesLabel(control); }

private:
    // A template whose rectangles are pixels (dlg::kPixels).
    DialogLayoutResult LayPixels(const DialogTemplate& dialog) const;

    LayoutFont font_;
    Content content_;
};

} // namespace platform
