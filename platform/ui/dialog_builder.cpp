/*
 * Turns a DialogTemplate into widgets on a host window. Build has DialogLayout compute the
 * rectangles for the host's font, then walks them in order, making each control with the caller's
 * factory or, where that gives null, with MakeDefaultControl. Id, geometry, enabled state and
 * focus policy are set afterwards, so they apply to widgets from either source. The returned
 * vector is indexed like the template's controls, with null for entries the layout does not place.
 */
#include "platform/ui/dialog_builder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>
#include <QTreeWidget>

#include "platform/ui/control_lookup.h"
#include "platform/ui/dialog_layout.h"

namespace platform {

namespace {

QString Text(const ControlSpec& spec)
{
    return QString::fromUtf8(spec.text);
}

Qt::Alignment TextAlignment(const ControlSpec& spec)
{
    // Centre wins if both flags are set; left is the default.
    Qt::Alignment horizontal = spec.Has(dlg::kCenter) ? Qt::AlignHCenter
                               : spec.Has(dlg::kRight) ? Qt::AlignRight
                                                       : Qt::AlignLeft;
    return horizontal | Qt::AlignTop;
}

void ApplyFrame(QFrame* frame, const ControlSpec& spec)
{
    if (spec.Has(dlg::kSunken)) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    } else if (spec.Has(dlg::kEtched)) {
        // The first match wins: sunken, etched, then a plain box. A kFrame gets the plain box even
        // without a flag, while a static without one keeps no frame.
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    } else if (spec.Has(dlg::kBorder) || spec.Has(dlg::kGreyFrame) || spec.kind == ControlKind::kFrame) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
}

} // namespace

QWidget* DialogBuilder::MakeDefaultControl(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::kStatic: {
        auto* label = new QLabel(Text(spec), parent);
        // Otherwise QLabel guesses the format and could render a text containing tags as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        // The layout measures a static's height with its text wrapped to the control's width, so
        // the label has to wrap too.
        label->setWordWrap(true);
        label->setAlignment(TextAlignment(spec));
        ApplyFrame(label, spec);
        return label;
    }
    case ControlKind::kFrame: {
        auto* frame = new QFrame(parent);
        ApplyFrame(frame, spec);
        return frame;
    }
    case ControlKind::kGroupBox:
        // The box is a sibling of the controls inside it, not their parent, because the layout
        // gives their rectangles in the host's coordinates.
        return new QGroupBox(Text(spec), parent);
    case ControlKind::kEdit: {
        if (spec.Has(dlg::kMultiLine)) {
            auto* edit = new QPlainTextEdit(parent);
            edit->setReadOnly(spec.Has(dlg::kReadOnly));
            // The bar is either permanent or absent, never shown on demand.
            edit->setVerticalScrollBarPolicy(spec.Has(dlg::kVScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Lines run on only with kHScroll; otherwise they wrap at the widget's edge.
            edit->setLineWrapMode(spec.Has(dlg::kHScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            return edit;
        }
        auto* edit = new QLineEdit(parent);
        edit->setReadOnly(spec.Has(dlg::kReadOnly));
        if (spec.Has(dlg::kNumber)) {
            // Typing a sign or a letter is refused, but empty text and any length are accepted:
            // 99999999999 passes here and then fails in Dialog::ItemInt.
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        }
        return edit;
    }
    case ControlKind::kComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(spec.Has(dlg::kDropDown));
        return combo;
    }
    case ControlKind::kListBox: {
        auto* list = new QListWidget(parent);
        // MultiSelection toggles an item at each click, while the list view's ExtendedSelection
        // below needs Ctrl or Shift to add items.
        list->setSelectionMode(spec.Has(dlg::kMultiSelect) ? QAbstractItemView::MultiSelection
                                                            : QAbstractItemView::SingleSelection);
        return list;
    }
    case ControlKind::kListView: {
        auto* view = new QTreeWidget(parent);
        // A tree widget without branch marks serves as a flat list; its column header appears only
        // with kReport.
        view->setRootIsDecorated(false);
        view->setHeaderHidden(!spec.Has(dlg::kReport));
        view->setSelectionMode(spec.Has(dlg::kMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                            : QAbstractItemView::SingleSelection);
        return view;
    }
    case ControlKind::kTree: {
        auto* tree = new QTreeWidget(parent);
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(spec.Has(dlg::kLinesAtRoot));
        return tree;
    }
    case ControlKind::kButton: {
        auto* button = new QPushButton(Text(spec), parent);
        button->setDefault(spec.Has(dlg::kDefault));
        return button;
    }
    case ControlKind::kCheckBox:
        return new QCheckBox(Text(spec), parent);
    case ControlKind::kRadio:
        return new QRadioButton(Text(spec), parent);
    case ControlKind::kUpDown:
        // Being a scroll bar, it lowers its value when the upper arrow is pressed.
        return new QScrollBar(Qt::Vertical, parent);
    case ControlKind::kSlider: {
        auto* slider = new QSlider(spec.Has(dlg::kVertical) ? Qt::Vertical : Qt::Horizontal, parent);
        if (spec.Has(dlg::kAutoTicks)) {
            slider->setTickPosition(QSlider::TicksBelow);
        }
        return slider;
    }
    case ControlKind::kRichEdit: {
        auto* edit = new QTextEdit(parent);
        edit->setReadOnly(spec.Has(dlg::kReadOnly));
        return edit;
    }
    case ControlKind::kCustom:
        return new QWidget(parent);
    // The layout places neither kind, so Build does not meet the null returned for them.
    case ControlKind::kGroupEnd:
    case ControlKind::kColumnBreak:
        break;
    }
    return nullptr;
}

std::vector<QWidget*> DialogBuilder::Build(QWidget* host, const DialogTemplate& dialog, const ControlFactory& factory)
{
    // Measured once with the host's present font, so the font must be set before Build; the size
    // is then fixed.
    DialogLayoutResult layout = DialogLayout::ForFont(host->font()).Lay(dialog);
    host->setWindowTitle(QString::fromUtf8(dialog.caption));
    host->setFixedSize(layout.size);

    std::vector<QWidget*> controls(dialog.controls.size(), nullptr);
    std::vector<QLabel*> labels(dialog.controls.size(), nullptr);
    QButtonGroup* radios = nullptr;
    for (const PlacedControl& placed : layout.controls) {
        // A negative index marks a label made for the control at `labelOf`. The layout lists it
        // just before that control, so it is already in `labels` when the control is made. These
        // labels are not part of the returned vector.
        if (placed.index < 0) {
            auto* label = new QLabel(QString::fromUtf8(dialog.controls[placed.labelOf].text), host);
            label->setWordWrap(true);
            label->setGeometry(placed.rect);
            labels[placed.labelOf] = label;
            continue;
        }
        const ControlSpec& spec = dialog.controls[placed.index];
        QWidget* w = factory ? factory(spec, host) : nullptr;
        if (!w) {
            w = MakeDefaultControl(spec, host);
        }
        SetControlId(w, spec.id);
        w->setGeometry(placed.rect);
        w->setEnabled(!spec.Has(dlg::kDisabled));
        if (spec.Has(dlg::kHidden)) {
            w->hide();
        }
        if (spec.Has(dlg::kNoTabStop)) {
            // Takes the control out of the Tab order but still lets a click focus it.
            w->setFocusPolicy(Qt::ClickFocus);
        }
        if (QLabel* label = labels[placed.index]) {
            // The buddy link sends the label's mnemonic key to the control.
            label->setBuddy(w);
            label->setEnabled(w->isEnabled());
        }
        if (auto* radio = qobject_cast<QAbstractButton*>(w); radio && spec.kind == ControlKind::kRadio) {
            // The radio buttons share the host as parent, so without groups Qt would let only one
            // of them all be checked. A run of radios shares a group until kGroupStart or another
            // placed control: A, B, an edit, C, D gives {A, B} and {C, D}. Labels, skipped above,
            // do not end a run, nor do kGroupEnd and kColumnBreak, which are not placed.
            if (!radios || spec.Has(dlg::kGroupStart)) {
                radios = new QButtonGroup(host);
            }
            radios->addButton(radio);
        } else {
            radios = nullptr;
        }
        controls[placed.index] = w;
    }
    return controls;
}

} // namespace platform
